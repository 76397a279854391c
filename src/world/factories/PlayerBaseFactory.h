#pragma once

#include "town/views/plots/PlotUISlotView.h"
#include "world/views/buildings/BuildingUIView.h"

namespace Trelk::Core::inline Factories {

/// The overlay template of each kind of building.
struct BuildingUiPrefabs {
    const Template& GetBuildingUiPrefab(BuildingType type) const {
        const auto own = ByType.find(type);
        return own == ByType.end() ? DefaultUIPrefab : own->second;
    }

    Template DefaultUIPrefab;
    std::map<BuildingType, Template> ByType;
};

/// Makes the overlays of the base's buildings.
class PlayerBaseFactory {
public:
    PlayerBaseFactory(BuildingUiPrefabs buildingUiPrefabs, Container& container)
        : _buildingUiPrefabs(std::move(buildingUiPrefabs)), _container(container) {}

    /// Hosts the overlay in the slot; the caller initialises it.
    Ref<BaseBuildingUIView> CreateBuildingUI(const AbstractBuildingReactiveView& buildingView,
                                             PlotUISlotView& slot) const {
        const auto overlay = _buildingUiPrefabs.GetBuildingUiPrefab(buildingView.GetBuildingType())
                                 .Instantiate<BaseBuildingUIView>(_container, slot.GetNode());
        slot.SetUI(overlay);
        return overlay;
    }

private:
    BuildingUiPrefabs _buildingUiPrefabs;
    Container& _container;
};

} // namespace Trelk::Core::inline Factories
