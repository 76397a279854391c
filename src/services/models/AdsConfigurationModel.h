#pragma once

#include "app/utils/ReactiveExtensionMethods.h"
#include "services/dtos/AdsDTOs.h"

namespace Trelk::Core::inline Models {

BOOST_DEFINE_ENUM_CLASS(RewardedAdType, MineBoost, BatteryFill, ResearchTimeSkip, LandPlotBooster)

/// The limits that every kind of rewarded ad has.
struct IAdConfigurationModel {
    virtual ~IAdConfigurationModel() = default;

    bool IsDailyLimitReached(int count) const { return DailyLimit != 0 && count >= DailyLimit; }

    /// The lowest level index with the offer.
    int MinLevel = 0;
    /// 0 is no limit.
    int DailyLimit = 0;
};

struct MineBoosterModel : IAdConfigurationModel {
    void UpdateFrom(const MineBoosterDTO& dto);

    /// The fraction by which a boosted run is shorter.
    float BoostValue = 0;
};

struct BatteryFillModel : IAdConfigurationModel {
    void UpdateFrom(const BatteryFillDTO& dto);

    int MaxFillValue = 0;
};

/// Its times are milliseconds.
struct ResearchTimeSkipModel : IAdConfigurationModel {
    void UpdateFrom(const ResearchTimeSkipDTO& dto);

    int SkipAmount = 0;
    int MinResearchDurationToSkip = 0;
};

struct LandPlotBoosterDefinitionModel : IAdConfigurationModel {
    void UpdateFrom(const LandPlotBoosterDefinitionDTO& dto);

    /// The offer exists while this is above 0.
    float BoostValue = 0;
    int Duration = 0;
};

/// What each rewarded ad gives. The four configurations exist from the start and are filled in place.
class AdsConfigurationModel : public IDefaultData {
public:
    void UpdateFrom(const AdsConfigurationDTO& dto);

    /// Raises when that type's configuration is not a `T`.
    template <class T = IAdConfigurationModel>
    const T& GetAdConfiguration(RewardedAdType type) const {
        return dynamic_cast<const T&>(ConfigurationOf(type));
    }

private:
    const IAdConfigurationModel& ConfigurationOf(RewardedAdType type) const;

    MineBoosterModel _mineBoost;
    BatteryFillModel _batteryFill;
    ResearchTimeSkipModel _researchTimeSkip;
    LandPlotBoosterDefinitionModel _landPlotBooster;
};

} // namespace Trelk::Core::inline Models
