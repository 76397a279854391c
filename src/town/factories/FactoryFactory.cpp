/*
 * Puts together what stands on a plot: a building or ruin in the world, and the UI that goes with
 * it. The methods that return a `PlotContent` make the world object first, because the UI factory
 * takes it as an argument. `FactoryBuildingFactory` looks prefabs up by key and instantiates them
 * under the plot's visual parent, while `FactoryFactory` chooses the key and the matching UI.
 */
#include "town/factories/FactoryFactory.h"

#include "state/models/AreaModel.h"
#include "state/models/FactoryModel.h"
#include "state/models/MineModel.h"
#include "town/factories/PlotUIFactory.h"
#include "town/models/HalvoraContainer.h"
#include "town/views/belts/ProduceBuildingView.h"
#include "town/views/overlays/FactoryUIView.h"
#include "town/views/overlays/MineUIView.h"
#include "town/views/overlays/RuinUIViews.h"
#include "town/views/overlays/ZibHutUIView.h"
#include "town/views/plots/PlotWorldView.h"

namespace Trelk::Core::inline Factories {

Ref<ProduceBuildingView> FactoryBuildingFactory::CreateProduceBuilding(std::string_view symbol,
                                                                       PlotWorldView& plotWorldView) const {
    const Template prefab = _halvoraContainer.GetProduceBuildingPrefab(symbol);
    // Checked before anything is instantiated, so a missing prefab leaves no half-made building
    // behind, and the error names the symbol.
    if (!prefab) {
        throw TemplateError(fmt::format("{} has no building to place", symbol));
    }
    const auto building = prefab.Instantiate<ProduceBuildingView>(_container, plotWorldView.VisualParent());
    // Ties the building to its plot before any caller sees it, so the UI factory receives one that
    // is already initialised.
    building->Initialize(&plotWorldView);
    return building;
}

Node FactoryBuildingFactory::CreateRuin(std::string_view definitionModelId, const Node& parent) const {
    // A ruin is a bare node with no view of its own to initialise, unlike a produce building.
    return _halvoraContainer.GetRuinPrefab(definitionModelId).Instantiate(_container, parent);
}

PlotContent FactoryFactory::CreateFactory(const std::shared_ptr<AreaModel>& area,
                                          const std::shared_ptr<FactoryModel>& factory, PlotWorldView& plot,
                                          PlotUISlotView& slot, int position) const {
    const auto building = _buildingFactory.CreateProduceBuilding(factory->Symbol(), plot);
    // The UI factory gets the building's view, while the returned content takes its node.
    return {building.GetNode(), _plotUIFactory.CreateFactoryUI(area, factory, slot, *building, position)};
}

PlotContent FactoryFactory::CreateMine(const std::shared_ptr<AreaModel>& area, const std::shared_ptr<MineModel>& mine,
                                       PlotWorldView& plot, PlotUISlotView& slot) const {
    const auto building = _buildingFactory.CreateProduceBuilding(mine->Symbol(), plot);
    return {building.GetNode(), _plotUIFactory.CreateMineUI(area, mine, slot, *building)};
}

PlotContent FactoryFactory::CreateHut(const std::shared_ptr<ZibHutModel>& zibHut, PlotWorldView& plot,
                                      PlotUISlotView& slot) const {
    // Looks the building up by the plot's symbol, not by the hut's, which names the resource that
    // its creatures produce.
    const auto building = _buildingFactory.CreateProduceBuilding(plot.Symbol, plot);
    return {building.GetNode(), _plotUIFactory.CreateZibHutUI(zibHut, slot, *building)};
}

PlotContent FactoryFactory::CreateFactoryRuin(const std::shared_ptr<AreaModel>& area, PlotWorldView& plot,
                                              PlotUISlotView& slot, int position) const {
    // The area's symbol picks the ruin here, and the plot supplies only the parent node.
    const Node ruin = CreateFactoryRuinBuilding(area->Symbol.Value(), plot.VisualParent());
    return {ruin, _plotUIFactory.CreateFactoryRuinUI(area, plot, slot, ruin, position)};
}

PlotContent FactoryFactory::CreateMineRuin(const MineDefinitionModel& definition, PlotWorldView& plot,
                                           PlotUISlotView& slot, int position) const {
    // The definition's id picks the ruin, while the plot's symbol goes to the UI, so the two keys
    // must not be swapped.
    const Node ruin = _buildingFactory.CreateRuin(definition.Id, plot.VisualParent());
    return {ruin, _plotUIFactory.CreateMineRuinUI(plot, slot, ruin, position, plot.Symbol)};
}

PlotContent FactoryFactory::CreateForeshadowRuin(PlotWorldView& plot, PlotUISlotView& slot, int position,
                                                 int unlockLevel) const {
    // No area is passed in for this kind of ruin, so the plot's own symbol picks the prefab. The
    // unlock level affects only the UI call.
    const Node ruin = CreateFactoryRuinBuilding(plot.Symbol, plot.VisualParent());
    return {ruin, _plotUIFactory.CreateForeshadowRuinUI(slot, ruin, position, unlockLevel)};
}

Node FactoryFactory::CreateFactoryRuinBuilding(std::string_view symbol, const Node& parent) const {
    // Passes the symbol where `CreateRuin` expects a definition id, so factory ruins must be
    // registered under their symbols.
    return _buildingFactory.CreateRuin(symbol, parent);
}

} // namespace Trelk::Core::inline Factories
