/*
 * Copies a fetched ads configuration into four long-lived models and finds the model for an ad
 * type. Values are overwritten in place, so a reference from GetAdConfiguration stays valid and
 * shows the new numbers.
 */
#include "services/models/AdsConfigurationModel.h"

namespace Trelk::Core::inline Models {

void MineBoosterModel::UpdateFrom(const MineBoosterDTO& dto) {
    MinLevel = dto.MinLevel;
    BoostValue = dto.BoostValue;
    DailyLimit = dto.DailyLimit;
}

void BatteryFillModel::UpdateFrom(const BatteryFillDTO& dto) {
    MaxFillValue = dto.MaxFillValue;
    DailyLimit = dto.DailyLimit;
}

void ResearchTimeSkipModel::UpdateFrom(const ResearchTimeSkipDTO& dto) {
    SkipAmount = dto.SkipAmount;
    MinResearchDurationToSkip = dto.MinResearchDurationToSkip;
    DailyLimit = dto.DailyLimit;
}

void LandPlotBoosterDefinitionModel::UpdateFrom(const LandPlotBoosterDefinitionDTO& dto) {
    MinLevel = dto.MinLevel;
    BoostValue = dto.BoostValue;
    Duration = dto.Duration;
    DailyLimit = dto.DailyLimit;
}

void AdsConfigurationModel::UpdateFrom(const AdsConfigurationDTO& dto) {
    _mineBoost.UpdateFrom(dto.MineBoosterPlacement);
    _batteryFill.UpdateFrom(dto.BatteryFillPlacement);
    _researchTimeSkip.UpdateFrom(dto.ResearchTimeSkipPlacement);
    _landPlotBooster.UpdateFrom(dto.LandPlotBoosterPlacement);
    // Set last, so code that waits for it, such as RewardedAdButtonView::Bind, finds all four
    // models filled.
    IsInitialized.Set(true);
}

const IAdConfigurationModel& AdsConfigurationModel::ConfigurationOf(RewardedAdType type) const {
    // The order must follow the enumerators of RewardedAdType: BatteryFill is 1 and picks the
    // second entry. An index above 3 makes at() throw.
    const std::array<const IAdConfigurationModel*, 4> byType{&_mineBoost, &_batteryFill, &_researchTimeSkip,
                                                             &_landPlotBooster};
    return *byType.at(static_cast<std::size_t>(type));
}

} // namespace Trelk::Core::inline Models
