/*
 * Shows the current power, the maximum and the amount an ad would add, then credits the fill and
 * closes once the ad has been watched.
 */
#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Models {
class AccountModel;
}

namespace Trelk::Core::inline Controllers {
class BatteryController;
}

namespace Trelk::Core::inline Views {

class RewardedAdButtonView;

/// Offers power for a rewarded ad.
class BatteryFillModalView : public Component {
public:
    BatteryFillModalView(AccountModel& accountModel, BatteryController& batteryController);

    // The numbers are written once, here, and do not follow later changes of power.
    void Initialize(const std::string& placement);
    // Credits the fill before destroying the modal; Close leaves without it.
    void OnAdWatched();
    void Close() { Destroy(); }

private:
    AccountModel& _accountModel;
    BatteryController& _batteryController;

    Child<Text> _currentBatteryText{this, "currentBatteryText"};
    Child<Text> _maxBatteryText{this, "maxBatteryText"};
    Child<Text> _fillBatteryText{this, "fillBatteryText"};
    Child<RewardedAdButtonView> _rewardedAdButton{this, "rewardedAdButton"};
};

} // namespace Trelk::Core::inline Views
