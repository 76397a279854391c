#pragma once

#include "sandbox/core/Content.h"

namespace Trelk::Sandbox {

/// The limits and the reward of one kind of ad. Each kind uses its own few of the reward's fields.
struct AdPlacement {
    int MinLevel = 0;
    /// 0 for no limit.
    int DailyLimit = 0;
    float BoostValue = 0;
    int MaxFillValue = 0;
    // In milliseconds.
    int SkipAmount = 0;
    int MinResearchDurationToSkip = 0;
    int Duration = 0;
};
BOOST_DESCRIBE_STRUCT(AdPlacement, (),
                      (MinLevel, DailyLimit, BoostValue, MaxFillValue, SkipAmount, MinResearchDurationToSkip, Duration))

struct AdContent {
    static constexpr auto File = "ads.json";

    AdPlacement MineBoosterPlacement;
    AdPlacement BatteryFillPlacement;
    AdPlacement ResearchTimeSkipPlacement;
    AdPlacement LandPlotBoosterPlacement;

    void Check(const ContentCheck& check) const;
};
BOOST_DESCRIBE_STRUCT(AdContent, (),
                      (MineBoosterPlacement, BatteryFillPlacement, ResearchTimeSkipPlacement, LandPlotBoosterPlacement))

} // namespace Trelk::Sandbox
