#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Models {
class PageModel;
}

namespace Trelk::Core::inline Views {

class PageView;

/// The two bars at the foot of the screen, and the arrows that step between land plots.
class BottomNavigationView : public Component {
public:
    explicit BottomNavigationView(PageModel& pageModel) : _pageModel(pageModel) {}

    void Show(const PageView& pageView) const;
    void Hide() const;
    void Return();

private:
    void SetShown(bool world, bool feature, bool arrows) const;

    PageModel& _pageModel;
    Child<> _worldBottomNav{this, "worldBottomNav"};
    Child<> _featureBottomNav{this, "featureBottomNav"};
    Children<> _arrowButtons{this, "arrowButtons"};
};

} // namespace Trelk::Core::inline Views
