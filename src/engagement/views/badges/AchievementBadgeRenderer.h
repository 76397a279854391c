/*
 * Declares a trophy picture that adds a tooltip and a wallet hint to the plain URL image. The
 * tooltip and the info object are optional in the template, and the code skips whichever is
 * absent.
 */
#pragma once

#include "engagement/models/AchievementBadgeModel.h"
#include "platform/numerics/Color.h"
#include "ui/views/IRenderer.h"
#include "ui/views/URLImageRenderer.h"
#include "ui/views/dialogs/TooltipElement.h"

namespace Trelk::Core::inline Models {
class AccountModel;
}

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Views {

/// A trophy: its picture, what it is for, and, without a wallet, the way to connect one.
class AchievementBadgeRenderer : public URLImageRenderer, public IRenderer<std::shared_ptr<AchievementBadgeModel>> {
public:
    static constexpr auto TooltipTrophyKey = "ui_trophy";
    // Takes the display name and the description as arguments.
    static constexpr auto TooltipTrophyDescriptionKey = "ui_trophy_description";
    // Takes the info URL as its argument.
    static constexpr auto TooltipTrophyMoreInfoKey = "ui_trophy_more_info";

    AchievementBadgeRenderer(ModalFactory& modals, AccountModel& account)
        : _modalFactory(modals), _accountModel(account) {}

    using URLImageRenderer::Render;
    void Render(const std::shared_ptr<AchievementBadgeModel>& model) override;
    Task<> OnBadgeClicked();
    Task<> OnInfoButtonClicked();

private:
    // An empty address shows the info object and dims the picture.
    void RefreshInfo(const std::string& walletAddress) const;

    OptionalChild<> _infoObject{this, "infoObject"};
    Setting<Color> _disabledImageColor{this, "disabledImageColor", Color{0.6f, 0.6f, 0.6f, 1}};
    OptionalChild<TooltipElement> _tooltipElement{this, "tooltipElement"};
    ModalFactory& _modalFactory;
    AccountModel& _accountModel;
    // Set by each Render and read by OnBadgeClicked, so a click follows the trophy rendered last.
    bool _hasDescription = false;
};

} // namespace Trelk::Core::inline Views
