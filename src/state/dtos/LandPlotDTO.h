#pragma once

#include "state/dtos/TownDTOs.h"

namespace Trelk::Core::inline DTOs {

/// A configured land plot.
struct LandPlotDefinitionDTO {
    std::string Name;
    int UnlockLevel = 0;
    bool AlwaysVisible = false;
    std::string EventName;
    std::vector<AreaDefinitionDTO> Areas;
};
BOOST_DESCRIBE_STRUCT(LandPlotDefinitionDTO, (), (Name, UnlockLevel, AlwaysVisible, EventName, Areas))

/// A plot that an account has unlocked, with the areas built on it.
struct LandPlotDTO {
    std::optional<std::string> Id;
    std::string Name;
    std::vector<AreaDTO> Areas;
    std::optional<BoosterDTO> Booster;
};
BOOST_DESCRIBE_STRUCT(LandPlotDTO, (), (Id, Name, Areas, Booster))

} // namespace Trelk::Core::inline DTOs
