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
    if (_mediation.IsSupported() && _fill.MaxFillValue != 0) {
        Log::Info("[ADS] Offering a battery fill at {}", placement);
        CreateBatteryFillModal(_modals, placement);
    }
}

float BatteryController::GetBatteryFillValue() const {
    return std::min(static_cast<float>(_fill.MaxFillValue), _account.MaxPower() - _account.Power.Value());
}

void BatteryController::OnBatteryFillAdWatched() {
    _account.IncreasePowerBy(_fill.MaxFillValue);
}

} // namespace Trelk::Core::inline Controllers
