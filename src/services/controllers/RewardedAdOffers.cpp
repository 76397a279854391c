/*
 * Answers whether ads are supported and how much the battery and mine ads give. The constructor
 * looks both configurations up once and keeps references, so each call reads the current value,
 * and the configuration must outlive this object.
 */
#include "services/controllers/RewardedAdOffers.h"

#include "services/clients/IAdMediation.h"
#include "services/models/AdsConfigurationModel.h"

namespace Trelk::Core::inline Controllers {

RewardedAdOffers::RewardedAdOffers(const IAdMediation& mediation, const AdsConfigurationModel& ads)
    : _mediation(mediation),
      _batteryFill(ads.GetAdConfiguration<BatteryFillModel>(RewardedAdType::BatteryFill)),
      _mineBoost(ads.GetAdConfiguration<MineBoosterModel>(RewardedAdType::MineBoost)) {}

bool RewardedAdOffers::IsSupported() const {
    return _mediation.IsSupported();
}

int RewardedAdOffers::BatteryFillValue() const {
    return _batteryFill.MaxFillValue;
}

float RewardedAdOffers::MineBoostValue() const {
    return _mineBoost.BoostValue;
}

} // namespace Trelk::Core::inline Controllers
