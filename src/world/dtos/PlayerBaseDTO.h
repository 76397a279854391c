#pragma once

#include "state/dtos/ResourceDTO.h"
#include "state/models/BuildingType.h"

namespace Trelk::Core::inline DTOs {

/// One building of an account. Its type stays a text, so that an unknown one can be skipped.
struct BuildingDTO {
    std::string Type;
    int Level = 0;
};
BOOST_DESCRIBE_STRUCT(BuildingDTO, (), (Type, Level))

/// The buildings of an account.
struct PlayerBaseDTO {
    std::vector<BuildingDTO> PlayerBase;
};
BOOST_DESCRIBE_STRUCT(PlayerBaseDTO, (), (PlayerBase))

/// A building that must stand at some level before another can be upgraded.
struct BuildingRequirementDTO {
    BuildingType Type{};
    int Level = 0;
};
BOOST_DESCRIBE_STRUCT(BuildingRequirementDTO, (), (Type, Level))

/// What it takes to bring a building to one level.
struct BuildingLevelDTO {
    BuildingType Type{};
    int Level = 0;
    int RequiredAccountLevel = 0;
    std::vector<ResourceDTO> UpgradeCost;
    std::vector<BuildingRequirementDTO> RequiredBuildings;
};
BOOST_DESCRIBE_STRUCT(BuildingLevelDTO, (), (Type, Level, RequiredAccountLevel, UpgradeCost, RequiredBuildings))

/// Every level of every building.
struct PlayerBaseDefinitionDTO {
    std::vector<BuildingLevelDTO> BuildingLevels;
};
BOOST_DESCRIBE_STRUCT(PlayerBaseDefinitionDTO, (), (BuildingLevels))

} // namespace Trelk::Core::inline DTOs
