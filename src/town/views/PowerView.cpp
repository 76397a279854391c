/*
 * Shows the account's power in text, as a charge fraction and as an animation clip, redrawn on
 * each change the account reports. Initialize makes the subscriptions, which last as long as the
 * view; a tap leads either to the tooltip or to the refill dialog, depending on whether power is
 * full.
 */
#include "town/views/PowerView.h"

#include "app/signals/Signals.h"
#include "app/utils/Utils.h"
#include "platform/di/SignalBus.h"
#include "platform/text/Format.h"
#include "state/controllers/BatteryController.h"
#include "state/models/AccountModel.h"
#include "state/models/GameBalancingModel.h"
#include "ui/views/dialogs/TooltipElement.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(PowerView, OnPowerClicked);

namespace {

// The fixed floor of 25 is tested before the shares of the maximum. With a maximum of 120, 30 is
// "low", 40 is "reduced" and 90 is "full"; with a maximum of 60, a third is only 20, so "low"
// can't occur.
const char* ChargeClip(float power, float maxPower) {
    constexpr float EmptyBelow = 25;
    if (power < EmptyBelow) {
        return "empty";
    }
    if (power < maxPower / 3) {
        return "low";
    }
    return power < maxPower * 0.75f ? "reduced" : "full";
}

} // namespace

PowerView::PowerView(SignalBus& signalBus, AccountModel& account, GameBalancingModel& balancing,
                     BatteryController& battery)
    : _signalBus(signalBus), _account(account), _balancing(balancing), _battery(battery) {}

void PowerView::Initialize() {
    // Taken before subscribing, so that the power already held doesn't count as an increase.
    _previousPower = _account.Power.Value();
    _account.Power.Subscribe(Life(), [this](float power) { ShowPower(power); });
    _account.MillisecondsUntilRefill.Subscribe(
        Life(), [this](float left) { _reloadTimeText.SetText(ToHumanReadableTime(left)); });
    _powerDeltaText.SetText(Format("+{0}", _balancing.Configuration.PowerPerRefill));
    _signalBus.Subscribe<NoPowerClickedSignal>(Life(), [this] { _batteryAnimator.Play("zoom"); });
}

void PowerView::ShowPower(float power) {
    const float maxPower = _account.MaxPower();
    _powerAmountText.SetText(FormatNumber(power));
    _powerDeltaText.SetActive(!_account.HasFullPower());
    _reloadTimeText.SetActive(!_account.HasFullPower());
    // A maximum of zero gives an empty charge instead of a division by zero.
    GetNode().Set("charge", maxPower > 0 ? power / maxPower : 0);
    _batteryAnimator.Play(ChargeClip(power, maxPower));
    // The exchange stores the new power whichever way it moved, so a rise after spending is
    // measured from the lower value.
    if (power > std::exchange(_previousPower, power)) {
        _batteryFlashAnimator.Play("PowerIncreased");
    }
}

void PowerView::OnPowerClicked() {
    if (_account.HasFullPower()) {
        _tooltip->ToggleTooltip();
    } else {
        _battery.TryOpenBatteryFillModal(BatteryController::BatteryTapPlacement);
    }
}

} // namespace Trelk::Core::inline Views
