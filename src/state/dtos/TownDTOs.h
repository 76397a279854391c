#pragma once

#include "state/dtos/BoosterDTO.h"
#include "state/dtos/DefinitionDTOs.h"

namespace Trelk::Core::inline DTOs {

/// A creature's card.
struct ZibMetaDTO {
    std::string DisplayName;
    std::string ImageUrl;
    std::string Rarity;
    bool IsOneOfOne = false;
};
BOOST_DESCRIBE_STRUCT(ZibMetaDTO, (), (DisplayName, ImageUrl, Rarity, IsOneOfOne))

/// A creature.
struct ZibDTO {
    std::optional<ResourceDTO> Production;
    std::optional<ResourceDTO> ClaimableResources;
    std::optional<double> Capacity;
    std::optional<ZibMetaDTO> Meta;
};
BOOST_DESCRIBE_STRUCT(ZibDTO, (), (Production, ClaimableResources, Capacity, Meta))

/// The cycle that all creatures share.
struct ZibProductionCycleDTO {
    DateTime StartedAt;
    float MillisecondsPerCompletion = 0;
};
BOOST_DESCRIBE_STRUCT(ZibProductionCycleDTO, (), (StartedAt, MillisecondsPerCompletion))

/// A mine and its current run. Of its definition only the id is sent.
struct MineDTO {
    std::string Id;
    int Level = 0;
    std::optional<int> CurrentRunLevel;
    std::optional<MineDefinitionDTO> Definition;
    std::optional<DateTime> StartedAt;
    std::optional<DateTime> ClaimedAt;
    int UnclaimedUnitsBeforeCurrentRun = 0;
    std::optional<float> BoostValue;
    std::optional<bool> BoostedNextRun;
};
BOOST_DESCRIBE_STRUCT(MineDTO, (),
                      (Id, Level, CurrentRunLevel, Definition, StartedAt, ClaimedAt, UnclaimedUnitsBeforeCurrentRun,
                       BoostValue, BoostedNextRun))

/// The producers outside the land plots. A list that is missing is empty; one that is null is an error.
struct HalvoraDTO {
    std::optional<ZibProductionCycleDTO> ZibProductionCycle;
    std::optional<std::vector<ZibDTO>> Zibs{std::in_place};
    std::optional<std::vector<MineDTO>> Mines{std::in_place};
};
BOOST_DESCRIBE_STRUCT(HalvoraDTO, (), (ZibProductionCycle, Zibs, Mines))

/// A factory. Of its definition only the id is sent.
struct FactoryDTO {
    std::string Id;
    int Level = 0;
    std::optional<FactoryDefinitionDTO> Definition;
};
BOOST_DESCRIBE_STRUCT(FactoryDTO, (), (Id, Level, Definition))

/// A factory's current run.
struct FactoryCraftingStateDTO {
    std::optional<int> CurrentRunLevel;
    std::optional<DateTime> StartedAt;
    std::optional<DateTime> ClaimedAt;
    int UnclaimedUnitsBeforeCurrentRun = 0;
    float CurrentTimeReduction = 0;
};
BOOST_DESCRIBE_STRUCT(FactoryCraftingStateDTO, (),
                      (CurrentRunLevel, StartedAt, ClaimedAt, UnclaimedUnitsBeforeCurrentRun, CurrentTimeReduction))

/// A factory with its run and the boosters on it.
struct CraftingFactoryDTO {
    std::optional<FactoryDTO> Factory;
    std::optional<FactoryCraftingStateDTO> Crafting;
    std::optional<std::vector<BoosterDTO>> Boosters;
};
BOOST_DESCRIBE_STRUCT(CraftingFactoryDTO, (), (Factory, Crafting, Boosters))

/// An area of a land plot.
struct AreaDTO {
    std::string Symbol;
    std::optional<std::string> Id;
    /// By slot; an empty entry is an empty slot.
    std::optional<std::vector<std::optional<CraftingFactoryDTO>>> Factories;
    int BoosterAmount = 0;
    int EventBoosterAmount = 0;
    std::string LandPlotId;
    int LandPlotPosition = 0;
    /// Not on the wire: the land plot's converter fills it in.
    std::string LandPlotName;
};
BOOST_DESCRIBE_STRUCT(AreaDTO, (),
                      (Symbol, Id, Factories, BoosterAmount, EventBoosterAmount, LandPlotId, LandPlotPosition))

} // namespace Trelk::Core::inline DTOs
