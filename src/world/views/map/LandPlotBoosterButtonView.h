#pragma once

#include "platform/engine/Component.h"
#include "platform/time/DateTime.h"

namespace Trelk::Core::inline Models {
class AdsConfigurationModel;
class BoosterModel;
class LandPlotModel;
class PageModel;
class TimeProvider;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {
class LandPlotController;
}

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Views {

class LandPlotsUIView;
class ProgressBar;
class RewardedAdButtonView;

/// Offers to speed up the focused land plot for an ad, and counts that plot's booster down.
class LandPlotBoosterButtonView : public Component {
public:
    /// After the ad: waits until the server has granted the booster, then starts it.
    Task<> VerifyLandplotBooster(std::string landPlotId);

    /// "2h 5m", "1m 1s" or "9s".
    static std::string FormatTimeLeft(TimeSpan timeLeft);

private:
    void Start() override;
    void Update() override;

    void FollowLandPlot(std::shared_ptr<LandPlotModel> landPlot);
    void FollowBooster();
    /// Shows the button on the town page for an unlocked focused plot while boosts are offered; says whether it is
    /// shown.
    bool UpdateVisibility() const;
    void ShowBooster(const std::shared_ptr<BoosterModel>& booster);

    Injected<AdsConfigurationModel> _adsConfiguration;
    Injected<TimeProvider> _timeProvider;
    Injected<PageModel> _pageModel;
    Injected<LandPlotController> _landPlotController;
    Injected<ModalFactory> _modalFactory;

    Child<RewardedAdButtonView> _landPlotBoosterAdButton{this, "landPlotBoosterAdButton"};
    Child<> _boostedState{this, "boostedState"};
    Child<ProgressBar> _boosterProgress{this, "boosterProgress"};
    Child<LandPlotsUIView> _landPlotsUI{this, "landPlotsUI"};
    Child<> _canvas{this, "canvas"};

    std::shared_ptr<LandPlotModel> _focusedLandPlot;
    std::shared_ptr<BoosterModel> _currentBooster;
    Lifetime _landPlotBoosterSubscription{Life()};
};

} // namespace Trelk::Core::inline Views
