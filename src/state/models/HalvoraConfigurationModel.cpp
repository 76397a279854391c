/*
 * Answers lookups in the town's definitions and works out what a factory slot costs and which
 * level it needs. Factories and mines share one search by id, which raises when nothing matches,
 * while land plots are filtered by name, visibility or event. Building costs are found through the
 * area's symbol, and the kind of area then decides whether the slot index matters.
 */
#include "state/models/HalvoraConfigurationModel.h"

#include "state/dtos/Required.h"
#include "state/models/AreaModel.h"
#include "state/models/LandPlotDefinitionModel.h"

namespace Trelk::Core::inline Models {

namespace {

template <class Definition>
std::shared_ptr<Definition> WithId(const std::vector<std::shared_ptr<Definition>>& definitions, std::string_view id,
                                   Casing casing, std::string_view kind) {
    for (const auto& definition : definitions) {
        // The caller picks the casing: with `Casing::Exact`, "Mine_1" does not match "mine_1";
        // otherwise it does.
        if (casing == Casing::Exact ? definition->Id == id : EqualsIgnoreCase(definition->Id, id)) {
            return definition;
        }
    }
    throw std::runtime_error(fmt::format("No {} definition has the id {}", kind, id));
}

const FactoryBuildingCostModel* FindCosts(const std::vector<FactoryBuildingCostModel>& all, const AreaModel& area) {
    const auto& symbol = area.Symbol.Value();
    const auto found =
        std::ranges::find_if(all, [&](const auto& costs) { return EqualsIgnoreCase(costs.Symbol, symbol); });
    // An area without a symbol has no costs, whatever the list holds. The pointer leads into the
    // list itself, so it must not be kept across an `UpdateFrom`.
    return symbol.empty() || found == all.end() ? nullptr : &*found;
}

const FactoryBuildingCostModel& CostsOf(const std::vector<FactoryBuildingCostModel>& all, const AreaModel& area) {
    const auto* costs = FindCosts(all, area);
    return costs ? *costs : throw std::runtime_error("No factory building costs for symbol " + area.Symbol.Value());
}

} // namespace

FactoryBuildingCostModel::FactoryBuildingCostModel(const FactoryBuildingCostDTO& record)
    : Symbol(record.Symbol),
      FlexibleBuildingCost(MakeResource(Required(record.FlexibleBuildingCost, "flexibleBuildingCost"))) {
    for (const auto& slot : Required(record.FixedBuildingCosts, "fixedBuildingCosts")) {
        FixedBuildingCosts.push_back({slot.RequiredLevel, MakeResource(Required(slot.Cost, "cost"))});
    }
}

std::shared_ptr<LandPlotDefinitionModel>
HalvoraConfigurationModel::GetLandPlotDefinitionByName(std::string_view name) const {
    const auto found =
        std::ranges::find_if(LandPlotDefinitions, [&](const auto& plot) { return EqualsIgnoreCase(plot->Name, name); });
    return found == LandPlotDefinitions.end() ? nullptr : *found;
}

LandPlotDefinitionList HalvoraConfigurationModel::GetAlwaysVisibleLandPlotDefinitions() const {
    // The filter works on a copy of the list, so the configuration keeps all its plots; the
    // definitions themselves are shared with it.
    auto plots = LandPlotDefinitions;
    std::erase_if(plots, [](const auto& plot) { return !plot->IsAlwaysVisible; });
    return plots;
}

LandPlotDefinitionList HalvoraConfigurationModel::GetLandPlotDefinitionsByEventName(std::string_view eventName) const {
    auto plots = LandPlotDefinitions;
    std::erase_if(plots,
                  [&](const auto& plot) { return !plot->IsEvent() || !EqualsIgnoreCase(plot->EventName, eventName); });
    return plots;
}

std::shared_ptr<FactoryDefinitionModel> HalvoraConfigurationModel::GetFactoryDefinition(std::string_view id,
                                                                                        Casing casing) const {
    return WithId(FactoryDefinitionModels, id, casing, "factory");
}

std::shared_ptr<MineDefinitionModel> HalvoraConfigurationModel::GetMineDefinition(std::string_view id,
                                                                                  Casing casing) const {
    return WithId(MineDefinitionModels, id, casing, "mine");
}

bool HalvoraConfigurationModel::HasFactoryBuildingCosts(const AreaModel& area) const {
    return FindCosts(FactoryBuildingCosts, area) != nullptr;
}

std::shared_ptr<ResourceModel> HalvoraConfigurationModel::GetFactoryBuildCost(const AreaModel& area,
                                                                              int factoryIndex) const {
    const auto& costs = CostsOf(FactoryBuildingCosts, area);
    // A flexible area has one price for every slot and ignores the index. In a fixed area the
    // index counts from 0, and `at` raises beyond the last slot. The result is the configuration's
    // own object, so changing it would change the price for later callers.
    return area.IsFlexibleArea() ? costs.FlexibleBuildingCost : costs.FixedBuildingCosts.at(factoryIndex).Cost;
}

int HalvoraConfigurationModel::GetLevelForBuildingFactory(const AreaModel& area, int factoryIndex) const {
    // A flexible area is answered before any costs are looked up, so it gives 0 even for a symbol
    // that has none.
    return area.IsFlexibleArea()
               ? 0
               : CostsOf(FactoryBuildingCosts, area).FixedBuildingCosts.at(factoryIndex).RequiredLevel;
}

} // namespace Trelk::Core::inline Models
