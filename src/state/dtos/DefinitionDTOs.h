#pragma once

#include "platform/json/Records.h"
#include "state/dtos/ResourceDTO.h"

namespace Trelk::Core::inline DTOs {

/// What an area holds.
enum class AreaType { Unknown = -1, Factory, Mine, ZibHut };
BOOST_DESCRIBE_ENUM(AreaType, Unknown, Factory, Mine, ZibHut)

/// One level of a factory type; `Cost` is the price of reaching it.
struct FactoryLevelDefinitionDTO {
    std::optional<std::vector<ResourceDTO>> Cost;
    std::optional<std::vector<ResourceDTO>> Input;
    std::optional<ResourceDTO> Output;
    float MillisecondsPerCompletion = 0;
    std::optional<int> BatteryCost;
};
BOOST_DESCRIBE_STRUCT(FactoryLevelDefinitionDTO, (), (Cost, Input, Output, MillisecondsPerCompletion, BatteryCost))

/// A factory type.
struct FactoryDefinitionDTO {
    std::string Id;
    std::string DisplayName;
    int ExperiencePerOutput = 0;
    std::optional<std::vector<FactoryLevelDefinitionDTO>> Levels;
};
BOOST_DESCRIBE_STRUCT(FactoryDefinitionDTO, (), (Id, DisplayName, ExperiencePerOutput, Levels))

/// One level of a mine type; `Cost` is the price of reaching it.
struct MineLevelDefinitionDTO {
    std::optional<std::vector<ResourceDTO>> Cost;
    std::optional<ResourceDTO> Output;
    int MillisecondsPerCompletion = 0;
    bool AdAvailable = true;
};
BOOST_DESCRIBE_STRUCT(MineLevelDefinitionDTO, (), (Cost, Output, MillisecondsPerCompletion, AdAvailable))

/// A mine type.
struct MineDefinitionDTO {
    std::string Id;
    std::optional<std::vector<MineLevelDefinitionDTO>> Levels;
};
BOOST_DESCRIBE_STRUCT(MineDefinitionDTO, (), (Id, Levels))

/// The price of the factory in one slot of a fixed area.
struct FactorySlotCostDTO {
    int RequiredLevel = 0;
    std::optional<ResourceDTO> Cost;
};
BOOST_DESCRIBE_STRUCT(FactorySlotCostDTO, (), (RequiredLevel, Cost))

/// The prices of factories in the areas of one symbol.
struct FactoryBuildingCostDTO {
    std::string Symbol;
    std::optional<ResourceDTO> FlexibleBuildingCost;
    std::optional<std::vector<FactorySlotCostDTO>> FixedBuildingCosts;
};
BOOST_DESCRIBE_STRUCT(FactoryBuildingCostDTO, (), (Symbol, FlexibleBuildingCost, FixedBuildingCosts))

/// One area of a land plot; without a symbol the player chooses its product.
struct AreaDefinitionDTO {
    AreaType Type = AreaType::Factory;
    std::string Symbol;
    int FactorySlotsCount = 0;
    float RefundFactor = 0;
    std::optional<ResourceDTO> Cost;
    bool WorkerHut = true;
};
BOOST_DESCRIBE_STRUCT(AreaDefinitionDTO, (), (Type, Symbol, FactorySlotsCount, RefundFactor, Cost, WorkerHut))

/// What one slot of an area asks of the player.
struct AreaSlotDefinitionDTO {
    int RequiredLevel = 0;
    std::vector<ResourceDTO> Cost;
};
BOOST_DESCRIBE_STRUCT(AreaSlotDefinitionDTO, (), (RequiredLevel, Cost))

} // namespace Trelk::Core::inline DTOs
