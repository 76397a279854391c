#include "state/controllers/BatteryController.h"

#include "platform/log/Log.h"
#include "services/clients/IAdMediation.h"
#include "services/models/AdsConfigurationModel.h"
#include "state/models/AccountModel.h"
#include "town/factories/TownModals.h"

namespace Trelk::Core::inline Controllers {

BatteryController::BatteryController(AccountModel& account, const IAdMediation& mediation,
                                     const AdsConfigurationModel& ads, ModalFactory& modals)
    : _account(account),
      _mediation(mediation),
      _fill(ads.GetAdConfiguration<BatteryFillModel>(RewardedAdType::BatteryFill)),
      _modals(modals) {
    account.Power.Changed().Subscribe(Life(), [this](float power) {
        if (power <= 0) {
            TryOpenBatteryFillModal(ZeroBatteryPlacement);
        }
    });
}

void BatteryController::TryOpenBatteryFillModal(const std::string& placement) {
    if (!_mediation.IsSupported() || _fill.MaxFillValue == 0 || IsBatteryFillModalOpen()) {
        return;
    }
    Log::Info("[ADS] Offering a battery fill at {}", placement);
    _fillModal = CreateBatteryFillModal(_modals, placement);
}

bool BatteryController::IsBatteryFillModalOpen() const {
    if (!_fillModal) {
        return false;
    }
    // The modal takes a few frames to appear, and a second request in between would stack another.
    return !_fillModal->IsCompleted() || (_fillModal->IsSucceeded() && _fillModal->Result().Exists());
}

float BatteryController::GetBatteryFillValue() const {
    return std::min(static_cast<float>(_fill.MaxFillValue), _account.MaxPower() - _account.Power.Value());
}

void BatteryController::OnBatteryFillAdWatched() {
    _account.IncreasePowerBy(_fill.MaxFillValue);
}

} // namespace Trelk::Core::inline Controllers
