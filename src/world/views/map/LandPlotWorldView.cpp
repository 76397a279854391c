/*
 * Collects a plot's areas, base buildings and camera stops from its node tree when the plot is
 * initialized, and from then on shows the locked cover as the model's lock says.
 */
#include "world/views/map/LandPlotWorldView.h"

#include "platform/world/WorldNode.h"
#include "state/models/LandPlotModel.h"
#include "town/views/areas/AreaView.h"
#include "world/views/buildings/AbstractBuildingReactiveView.h"
#include "world/views/map/HalvoraMapView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(HalvoraMapView);
HALVORA_COMPONENT(LandPlotCameraAnchor);
HALVORA_COMPONENT(LandPlotWorldView);

void LandPlotWorldView::Initialize(std::shared_ptr<LandPlotModel> landPlotModel) {
    _landPlotModel = std::move(landPlotModel);
    _landPlotModel->IsLocked.Subscribe(Life(), [this](bool isLocked) { _lockedCover.SetActive(isLocked); });

    // The town may be hidden behind another page just now.
    _areaViews = _areasParent.GetComponentsInChildren<AreaView>(Inactive::Include);
    if (HasPlayerBaseBuildings()) {
        _playerBaseViews =
            _baseBuildingsParent.GetComponentsInChildren<AbstractBuildingReactiveView>(Inactive::Include);
        // Buildings without a centre hook are dropped here, so PlayerBaseViews does not list them.
        std::erase_if(_playerBaseViews, [](const auto& view) { return !view->BuildingCenterHook(); });
    }
    for (const auto& anchor : GetNode().GetComponentsInChildren<LandPlotCameraAnchor>(Inactive::Include)) {
        // The world positions are copied once: a plot that is moved afterwards leaves its stops
        // behind.
        _cameraAnchors.push_back(WorldNode(anchor.GetNode()).Position());
    }
    if (_cameraAnchors.empty()) {
        _cameraAnchors.push_back(WorldNode(GetNode()).Position());
    }
}

} // namespace Trelk::Core::inline Views
