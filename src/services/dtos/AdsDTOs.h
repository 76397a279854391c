/*
 * Plain records of the ad configuration, one for each placement, gathered in AdsConfigurationDTO.
 * The Boost.Describe line after each struct lets generic code find the fields by name. A field
 * that is added to a struct but not to that line stays invisible to such code.
 */
#pragma once

#include "platform/time/DateTime.h"

#include <boost/describe.hpp>

namespace Trelk::Core::inline DTOs {

struct MineBoosterDTO {
    int MinLevel = 0;
    float BoostValue = 0;
    int DailyLimit = 0;
};
// The empty parentheses are the list of base classes, and the fields follow.
BOOST_DESCRIBE_STRUCT(MineBoosterDTO, (), (MinLevel, BoostValue, DailyLimit))

struct BatteryFillDTO {
    int MaxFillValue = 0;
    int DailyLimit = 0;
};
BOOST_DESCRIBE_STRUCT(BatteryFillDTO, (), (MaxFillValue, DailyLimit))

struct ResearchTimeSkipDTO {
    int SkipAmount = 0;
    int MinResearchDurationToSkip = 0;
    int DailyLimit = 0;
};
BOOST_DESCRIBE_STRUCT(ResearchTimeSkipDTO, (), (SkipAmount, MinResearchDurationToSkip, DailyLimit))

struct LandPlotBoosterDefinitionDTO {
    int MinLevel = 0;
    float BoostValue = 0;
    int Duration = 0;
    int DailyLimit = 0;
};
BOOST_DESCRIBE_STRUCT(LandPlotBoosterDefinitionDTO, (), (MinLevel, BoostValue, Duration, DailyLimit))

struct AdsConfigurationDTO {
    MineBoosterDTO MineBoosterPlacement;
    BatteryFillDTO BatteryFillPlacement;
    ResearchTimeSkipDTO ResearchTimeSkipPlacement;
    LandPlotBoosterDefinitionDTO LandPlotBoosterPlacement;
};
// The nested records have descriptions of their own, so generic code can descend into them.
BOOST_DESCRIBE_STRUCT(AdsConfigurationDTO, (),
                      (MineBoosterPlacement, BatteryFillPlacement, ResearchTimeSkipPlacement, LandPlotBoosterPlacement))

} // namespace Trelk::Core::inline DTOs
