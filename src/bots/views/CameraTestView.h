#pragma once

#include "platform/engine/Component.h"

namespace Trelk {
class Camera;
class Device;
} // namespace Trelk

namespace Trelk::Core::inline Signals {
struct ScreenSizeChangedSignal;
}

namespace Trelk::Core::inline Views {

/// A map camera on its own, for test scenes: one-finger panning that glides on, pinch or wheel zoom between limits,
/// an optional box that the view may not leave, a correction for wide screens and the UI scale at the present zoom.
class CameraTestView : public Component {
public:
    explicit CameraTestView(Device& device) : _device(device) {}

    void MoveCameraSafe(Vector3 worldPosition);
    void SetCameraBounds(Bounds bounds);
    void ClearCameraBounds() { _bounds.reset(); }
    void HandleScreenSizeChanged(Vector2 screenSize);
    void HandleScreenSizeChanged(const ScreenSizeChangedSignal& signal);
    float GetCraftMapUISize() const;
    void ResetInitialState();

    Vector3 InitialPosition();
    Quaternion InitialRotation();
    Camera& GetCamera();
    Vector3 Velocity() const { return _velocity; }

private:
    void Awake() override;
    void Update() override;

    void HandlePan();
    void HandleZoom();
    void Glide();
    /// The stand-in for the editor's drawing: the view's corners on the ground and the bounds, over the scene.
    void DrawGizmos();
    Vector3 WorldPointUnderTap();

    Device& _device;
    Setting<Vector2> _zoomCorrectionAspect{this, "zoomCorrectionAspect", {2, 1}};
    Setting<Vector3> _cameraStartPosition{this, "cameraStartPosition", {}};
    Setting<Vector3> _cameraStartRotation{this, "cameraStartRotation", {}};
    Setting<float> _drag{this, "drag", 0.1f};
    Setting<float> _minOrthographicSize{this, "minOrthographicSize", 0};
    Setting<float> _maxOrthographicSize{this, "maxOrthographicSize", 0};
    Setting<float> _minUISize{this, "minUISize", 1};
    Setting<float> _maxUISize{this, "maxUISize", 0};
    OptionalChild<> _gizmos{this, "gizmos"};

    std::optional<Vector3> _initialPosition;
    std::optional<Quaternion> _initialRotation;
    Ref<Camera> _camera;
    bool _isDragging = false;
    bool _wasTapping = false;
    std::optional<Vector3> _tapStart;
    float _initialCameraSize = 0;
    std::optional<Bounds> _bounds;
    float _lastPinchDistance = 0;
    Vector3 _potentialVelocity;
    Vector3 _velocity;
    Vector2 _screenSize;
};

} // namespace Trelk::Core::inline Views

namespace Trelk::Core::inline Views {

/// Advances the input facade once a frame in a test scene, as the town's camera does in the game. It must come
/// before the components that read the facade.
class TestSceneInput : public Component {
private:
    void Update() override;
};

} // namespace Trelk::Core::inline Views

namespace Trelk::Core::inline Views {

/// The camera test scene: gives its camera the bounds of the ground once everything has started.
class CameraTestScene : public Component {
private:
    void Start() override;

    Child<CameraTestView> _view{this, "view"};
    Setting<Vector3> _boundsCenter{this, "boundsCenter", {}};
    Setting<Vector3> _boundsSize{this, "boundsSize"};
};

} // namespace Trelk::Core::inline Views
