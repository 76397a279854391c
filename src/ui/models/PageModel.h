#pragma once

#include "platform/reactive/Property.h"
#include "ui/models/Page.h"

#include <array>

namespace Trelk::Core::inline Models {

/// The one navigation state: every feature navigates by setting the current page.
class PageModel : public Owner {
public:
    static constexpr Page HomePage = Page::HALVORA;
    static constexpr std::array WorldPages{Page::HALVORA, Page::MASTERPIECE_MAP, Page::GLOBAL_WORLD_MAP,
                                           Page::FRIENDS_HALVORA};

    PageModel();

    static bool IsWorldPage(Page page);

    void GoHome();

    /// Goes to the world page that was left last, if there is one.
    void Return();

    Property<Page> CurrentPage{HomePage};

private:
    std::vector<Page> _worldPageHistory;
};

} // namespace Trelk::Core::inline Models
