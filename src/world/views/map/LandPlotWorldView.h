#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Models {
class LandPlotModel;
}

namespace Trelk::Core::inline Views {

class AbstractBuildingReactiveView;
class AreaView;

/// Marks a place of a land plot at which a swipe stops.
class LandPlotCameraAnchor : public Component {};

/// A land plot in the world: its areas, its buildings, and the clouds that cover it while it is locked.
class LandPlotWorldView : public Component {
public:
    /// Call it once the plot stands in its place.
    void Initialize(std::shared_ptr<LandPlotModel> landPlotModel);

    const std::shared_ptr<LandPlotModel>& LandPlot() const { return _landPlotModel; }
    const std::vector<Ref<AreaView>>& AreaViews() const { return _areaViews; }
    const std::vector<Ref<AbstractBuildingReactiveView>>& PlayerBaseViews() const { return _playerBaseViews; }
    bool HasPlayerBaseBuildings() const { return _baseBuildingsParent.Exists(); }
    /// Never empty: a plot without anchors is its own stop.
    const std::vector<Vector3>& CameraAnchors() const { return _cameraAnchors; }
    Node UIHook() const { return _uiHook; }

private:
    Child<> _areasParent{this, "areasParent"};
    Child<> _lockedCover{this, "lockedCover"};
    OptionalChild<> _baseBuildingsParent{this, "baseBuildingsParent"};
    Child<> _uiHook{this, "uiHook"};

    std::shared_ptr<LandPlotModel> _landPlotModel;
    std::vector<Ref<AreaView>> _areaViews;
    std::vector<Ref<AbstractBuildingReactiveView>> _playerBaseViews;
    std::vector<Vector3> _cameraAnchors;
};

} // namespace Trelk::Core::inline Views
