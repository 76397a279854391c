#pragma once

#include "town/views/plots/PlotUIView.h"

namespace Trelk::Core::inline Models {
class AreaModel;
class FactoryModel;
class HalvoraContainer;
class MineDefinitionModel;
class MineModel;
class ZibHutModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Views {
class PlotUISlotView;
class PlotWorldView;
class ProduceBuildingView;
} // namespace Trelk::Core::inline Views

namespace Trelk::Core::inline Factories {

class PlotUIFactory;

/// Makes the buildings and ruins that stand on plots.
class FactoryBuildingFactory {
public:
    FactoryBuildingFactory(Container& container, const HalvoraContainer& halvoraContainer)
        : _container(container), _halvoraContainer(halvoraContainer) {}

    /// Raises for a resource without a building.
    Ref<ProduceBuildingView> CreateProduceBuilding(std::string_view symbol, PlotWorldView& plotWorldView) const;
    Node CreateRuin(std::string_view definitionModelId, const Node& parent) const;

private:
    Container& _container;
    const HalvoraContainer& _halvoraContainer;
};

/// The two halves of a producer or a ruin, for its plot and its slot to take.
struct PlotContent {
    Node Building;
    Ref<PlotUIView> Overlay;
};

/// Makes a producer or a ruin whole: first its building, then its overlay.
class FactoryFactory {
public:
    FactoryFactory(PlotUIFactory& plotUIFactory, FactoryBuildingFactory& buildingFactory)
        : _plotUIFactory(plotUIFactory), _buildingFactory(buildingFactory) {}

    PlotContent CreateFactory(const std::shared_ptr<AreaModel>& area, const std::shared_ptr<FactoryModel>& factory,
                              PlotWorldView& plot, PlotUISlotView& slot, int position) const;
    PlotContent CreateMine(const std::shared_ptr<AreaModel>& area, const std::shared_ptr<MineModel>& mine,
                           PlotWorldView& plot, PlotUISlotView& slot) const;
    PlotContent CreateHut(const std::shared_ptr<ZibHutModel>& zibHut, PlotWorldView& plot, PlotUISlotView& slot) const;

    PlotContent CreateFactoryRuin(const std::shared_ptr<AreaModel>& area, PlotWorldView& plot, PlotUISlotView& slot,
                                  int position) const;
    PlotContent CreateMineRuin(const MineDefinitionModel& definition, PlotWorldView& plot, PlotUISlotView& slot,
                               int position) const;
    PlotContent CreateForeshadowRuin(PlotWorldView& plot, PlotUISlotView& slot, int position, int unlockLevel) const;
    /// A ruin without an overlay.
    Node CreateFactoryRuinBuilding(std::string_view symbol, const Node& parent) const;

private:
    PlotUIFactory& _plotUIFactory;
    FactoryBuildingFactory& _buildingFactory;
};

} // namespace Trelk::Core::inline Factories
