#pragma once

#include "state/dtos/DefinitionDTOs.h"
#include "state/models/ProducerDefinitions.h"

namespace Trelk::Core::inline Models {

class AreaModel;
class LandPlotDefinitionModel;

/// The price of the factory in one slot of a fixed area, and the level from which the slot is open.
class FactorySlotCostModel {
public:
    int RequiredLevel = 0;
    std::shared_ptr<ResourceModel> Cost;
};

/// The prices of factories in the areas of one symbol.
class FactoryBuildingCostModel {
public:
    /// Raises when a cost is missing.
    explicit FactoryBuildingCostModel(const FactoryBuildingCostDTO& record);

    std::string Symbol;
    std::shared_ptr<ResourceModel> FlexibleBuildingCost;
    std::vector<FactorySlotCostModel> FixedBuildingCosts;
};

using LandPlotDefinitionList = std::vector<std::shared_ptr<LandPlotDefinitionModel>>;

/// The definitions that the town is built from. Names and symbols are compared ignoring case.
struct HalvoraConfigurationModel {
    static constexpr std::string_view HalvoraConfigurationId = "HalvoraConfigurationId";

    std::string Id() const { return std::string(HalvoraConfigurationId); }
    void UpdateFrom(const HalvoraConfigurationModel& other) { *this = other; }

    bool HasLandPlotDefinition(std::string_view name) const { return GetLandPlotDefinitionByName(name) != nullptr; }
    /// Null when there is none.
    std::shared_ptr<LandPlotDefinitionModel> GetLandPlotDefinitionByName(std::string_view name) const;
    LandPlotDefinitionList GetAlwaysVisibleLandPlotDefinitions() const;
    LandPlotDefinitionList GetLandPlotDefinitionsByEventName(std::string_view eventName) const;

    /// These two raise when there is none.
    std::shared_ptr<FactoryDefinitionModel> GetFactoryDefinition(std::string_view id, Casing casing) const;
    std::shared_ptr<MineDefinitionModel> GetMineDefinition(std::string_view id, Casing casing) const;

    bool HasFactoryBuildingCosts(const AreaModel& area) const;
    /// These two raise for a product without building costs, and for a slot that a fixed area does not have.
    std::shared_ptr<ResourceModel> GetFactoryBuildCost(const AreaModel& area, int factoryIndex) const;
    int GetLevelForBuildingFactory(const AreaModel& area, int factoryIndex) const;

    std::vector<std::shared_ptr<FactoryDefinitionModel>> FactoryDefinitionModels;
    std::vector<std::shared_ptr<MineDefinitionModel>> MineDefinitionModels;
    LandPlotDefinitionList LandPlotDefinitions;
    std::vector<FactoryBuildingCostModel> FactoryBuildingCosts;
};

} // namespace Trelk::Core::inline Models
