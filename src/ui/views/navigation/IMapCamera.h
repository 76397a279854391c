#pragma once

#include "platform/world/Camera.h"
#include "ui/models/CameraViewType.h"

namespace Trelk::Core::inline Views {

/// What pages, trackers and map decorations need of the one camera that every map looks through.
class IMapCamera {
public:
    virtual ~IMapCamera() = default;

    /// Gates every gesture.
    bool PanEnabled = false;
    /// The index and the number of anchors.
    Event<int, int> OnSwipeToPosition;

    virtual Camera& GetCamera() const = 0;
    virtual void SetCameraType(CameraViewType type, bool restorePrevSetup, bool forceUpdate) = 0;
    /// Someone else's town is seen through the town's own setups: what the player last saw of their own town is set
    /// aside once the visit is shown, and put back before the visit is left, so that the way home ends where they were.
    virtual void SetOwnTownAside() = 0;
    virtual void PutBackOwnTown() = 0;
    /// The zoom at which a view of that type starts.
    virtual float GetInitialOrthographicSize(CameraViewType type) const = 0;
    /// The scale of overlays that stand on the map, at the present zoom.
    virtual float GetCraftMapUISize() const = 0;

    virtual void MoveCamera(Vector3 destination, bool animateCamera, bool respectBoundaries, bool updateSwipeIndex) = 0;
    virtual void MoveCameraToPlayerBase() = 0;
    virtual void MoveCameraToEventLandPlot() = 0;
    /// 0 goes to the first anchor; any other value one step that way.
    virtual void SwipeToDirection(int direction) = 0;
};

} // namespace Trelk::Core::inline Views
