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
    _rewardedAdButton->Initialize(placement, std::nullopt);
    _maxBatteryText.SetText(FormatNumber(_accountModel.MaxPower()));
    _accountModel.Power.Subscribe(Life(), [this](float power) {
        _currentBatteryText.SetText(FormatNumber(power));
        _fillBatteryText.SetText(Format("+{0}", _batteryController.GetBatteryFillValue()));
    });
}

void BatteryFillModalView::OnAdWatched() {
    _batteryController.OnBatteryFillAdWatched();
    Destroy();
}

} // namespace Trelk::Core::inline Views
