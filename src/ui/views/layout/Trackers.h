#pragma once

#include "platform/engine/Component.h"
#include "platform/world/Camera.h"

namespace Trelk::Core::inline Views {

class IMapCamera;

/// Keeps its node over an object of the map.
class WorldTrackerUI : public Component {
public:
    explicit WorldTrackerUI(IMapCamera& camera) : _camera(camera) {}

    /// Without one the node stays where it is.
    Node Target;
    /// In the world, and used only with `UseOffset`.
    Setting<Vector3> Offset{this, "offset", {}};
    Setting<bool> UseOffset{this, "useOffset", false};

private:
    void Awake() override;
    void LateUpdate() override;

    IMapCamera& _camera;
    OptionalChild<> _initialTarget{this, "target"};
    /// What the camera showed when the node, undrawn, last followed its target.
    Camera::View _viewFollowed;
    int _framesToLook = 0;
};

/// Lets its node grow and shrink with the map's zoom.
class ZoomTrackerUI : public Component {
public:
    explicit ZoomTrackerUI(IMapCamera& camera) : _camera(camera) {}

private:
    void LateUpdate() override;

    IMapCamera& _camera;
};

} // namespace Trelk::Core::inline Views
