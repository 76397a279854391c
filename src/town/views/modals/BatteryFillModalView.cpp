#include "town/views/modals/BatteryFillModalView.h"

#include "platform/text/Format.h"
#include "services/views/RewardedAdButtonView.h"
#include "state/controllers/BatteryController.h"
#include "state/models/AccountModel.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(BatteryFillModalView, OnAdWatched, Close);

BatteryFillModalView::BatteryFillModalView(AccountModel& accountModel, BatteryController& batteryController)
    : _accountModel(accountModel), _batteryController(batteryController) {}

void BatteryFillModalView::Initialize(const std::string& placement) {
    // The offer made when the battery runs empty comes by itself, maybe under a tap meant for the town.
    GetNode().Set("unasked", placement == BatteryController::ZeroBatteryPlacement);
    _rewardedAdButton->Initialize(placement, std::nullopt);
    // The battery as it stood when the offer was made, written as the player's language writes a plain number.
    const Culture& culture = Culture::Current();
    _currentBatteryText.SetText(FormatNumber(_accountModel.Power.Value(), {}, culture));
    _maxBatteryText.SetText(FormatNumber(_accountModel.MaxPower(), {}, culture));
    _fillBatteryText.SetText("+" + FormatNumber(_batteryController.GetBatteryFillValue(), {}, culture));
}

void BatteryFillModalView::OnAdWatched() {
    _batteryController.OnBatteryFillAdWatched();
    Destroy();
}

} // namespace Trelk::Core::inline Views
