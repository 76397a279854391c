#pragma once

#include "platform/engine/Component.h"

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Models {
class AccountModel;
class GameBalancingModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {
class BatteryController;
}

namespace Trelk::Core::inline Views {

class TooltipElement;

/// The HUD's battery: the power left and the time to the next refill. A tap offers to fill it.
class PowerView : public Component {
public:
    PowerView(SignalBus& signalBus, AccountModel& account, GameBalancingModel& balancing, BatteryController& battery);

    /// Once the account and the balancing have arrived.
    void Initialize();
    void OnPowerClicked();

private:
    void ShowPower(float power);

    SignalBus& _signalBus;
    AccountModel& _account;
    GameBalancingModel& _balancing;
    BatteryController& _battery;
    Child<Animator> _batteryAnimator{this, "batteryAnimator"};
    Child<Animator> _batteryFlashAnimator{this, "batteryFlashAnimator"};
    Child<Text> _powerAmountText{this, "powerAmountText"};
    Child<Text> _powerDeltaText{this, "powerDeltaText"};
    Child<Text> _reloadTimeText{this, "reloadTimeText"};
    Child<TooltipElement> _tooltip{this, "tooltip"};
    float _previousPower = 0;
};

} // namespace Trelk::Core::inline Views
