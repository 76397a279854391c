/*
 * Drives a test camera from the shared input facade. Once a frame Update corrects the zoom for a
 * changed screen, then pans, zooms, glides and draws the outlines, in that order. Panning leaves a
 * velocity behind for Glide when the finger lifts, and a finished pinch drops the pan's anchor.
 * Pan, pinch and glide move the camera through MoveCameraSafe, which keeps the view inside the
 * bounds once SetCameraBounds has given some.
 */
#include "bots/views/CameraTestView.h"

#include "app/signals/Signals.h"
#include "app/utils/TrelkInput.h"
#include "platform/engine/Input.h"
#include "platform/kits/Device.h"
#include "platform/world/Camera.h"
#include "town/utils/CameraExtensions.h"

namespace Trelk::Core::inline Views {
namespace {

constexpr float ZoomPerUnit = 0.03f;
/// A finger that has moved less than this, squared, from where it touched down has not begun to drag.
constexpr float DragStartSquared = 0.01f;
// Turns seconds into frames of a 60 Hz display: a frame of 1/30 s counts as 2.
constexpr float FramesPerSecond = 60;

} // namespace

HALVORA_COMPONENT(CameraTestView, ResetInitialState, ClearCameraBounds);
HALVORA_COMPONENT(TestSceneInput);
HALVORA_COMPONENT(CameraTestScene);

void CameraTestScene::Start() {
    _view->SetCameraBounds({*_boundsCenter, *_boundsSize});
}

void TestSceneInput::Update() {
    TrelkInput::Update();
}

void CameraTestView::Awake() {
    ResetInitialState();
}

// Reads the setting on first use and keeps it, so later resets return to the same place even if
// the setting changes.
Vector3 CameraTestView::InitialPosition() {
    if (!_initialPosition) {
        _initialPosition = *_cameraStartPosition;
    }
    return *_initialPosition;
}

Quaternion CameraTestView::InitialRotation() {
    if (!_initialRotation) {
        _initialRotation = Quaternion::Euler(*_cameraStartRotation);
    }
    return *_initialRotation;
}

Camera& CameraTestView::GetCamera() {
    if (!_camera) {
        _camera = GetNode().Require<Camera>();
    }
    return *_camera;
}

void CameraTestView::Update() {
    // A test scene has no screen-size signal of its own.
    if (const Vector2 size = Screen::Size(); _bounds && !(size == _screenSize)) {
        // Reached only with bounds set, because SetCameraBounds also records the base size that
        // the correction starts from.
        _screenSize = size;
        HandleScreenSizeChanged(size);
    }
    HandlePan();
    HandleZoom();
    Glide();
    DrawGizmos();
}

Vector3 CameraTestView::WorldPointUnderTap() {
    const Vector3 tap = TrelkInput::TapPosition();
    return GetCamera().ScreenToWorldPoint({tap.X, tap.Y});
}

void CameraTestView::HandlePan() {
    // The mouse's facade drops an ended touch within its own update, so an end is also a hold that stopped.
    const bool isTapping = TrelkInput::IsTapping();
    const bool tapEnded = TrelkInput::HasFinishedTapping() || (std::exchange(_wasTapping, isTapping) && !isTapping);
    if (TrelkInput::HasStartedTapping()) {
        _tapStart = WorldPointUnderTap();
        // A new touch stops a glide that is still running.
        _velocity = _potentialVelocity = {};
    }
    if (!_tapStart) {
        return;
    }
    if (tapEnded && _isDragging) {
        _tapStart.reset();
        _isDragging = false;
        // The smoothed drag speed becomes the glide's speed. A tap that never became a drag leaves
        // the velocity at zero.
        _velocity = _potentialVelocity;
        return;
    }
    if (!isTapping || TrelkInput::IsPinchZooming() || TrelkInput::HasFinishedPinchZooming()) {
        return;
    }
    // Moving the camera by this offset brings the grabbed world point back under the finger, so
    // the anchor itself stays fixed for the whole drag.
    const Vector3 offset = *_tapStart - WorldPointUnderTap();
    // Weights the past twice as much as the present, to even out jitter: with offsets of 3 and 3
    // after rest, the result is 1 and then about 1.67.
    _potentialVelocity = (offset + _potentialVelocity * 2) / 3;
    // The threshold matters only for starting: 0.01 squared units is a distance of 0.1. Once
    // dragging, smaller offsets move the camera too.
    if (offset.SqrMagnitude() > DragStartSquared) {
        _isDragging = true;
    } else if (!_isDragging) {
        return;
    }
    MoveCameraSafe(GetCamera().Position() + offset);
}

void CameraTestView::HandleZoom() {
    Camera& camera = GetCamera();
    // The minimum size must not exceed the maximum, as std::clamp requires.
    const auto clamp = [this](float size) { return std::clamp(size, *_minOrthographicSize, *_maxOrthographicSize); };
    if (!_device.IsMobile()) {
        camera.SetOrthographicSize(clamp(camera.OrthographicSize() - ZoomPerUnit * Input::WheelDelta()));
        return;
    }
    if (TrelkInput::HasStartedPinchZoom()) {
        _lastPinchDistance = TrelkInput::GetPinchMagnitude();
    } else if (TrelkInput::IsPinchZooming()) {
        const float distance = TrelkInput::GetPinchMagnitude();
        // Spreading the fingers makes the difference negative and so zooms in: from 100 to 200 the
        // size shrinks by 3. A distance of zero changes nothing.
        const float delta = distance == 0 ? 0 : (_lastPinchDistance - distance) * ZoomPerUnit;
        _lastPinchDistance = distance;
        camera.SetOrthographicSize(clamp(camera.OrthographicSize() + delta));
        // A larger size shows more ground, so the position is clamped again for the new view.
        MoveCameraSafe(camera.Position());
    }
    if (TrelkInput::HasFinishedPinchZooming()) {
        // Without an anchor HandlePan does nothing until a new tap starts, so a finger left down
        // after the pinch cannot make the view jump.
        _tapStart.reset();
    }
}

void CameraTestView::Glide() {
    if (_velocity.SqrMagnitude() < std::numeric_limits<float>::min()) {
        return;
    }
    // The velocity is in world units per 60 Hz frame, hence the scaling by the frame's length.
    MoveCameraSafe(GetCamera().Position() + _velocity * (Frame::DeltaTime() * FramesPerSecond));
    // With a drag of 0.1, a velocity of 1 falls to 0.9 at 60 frames a second. At 30 the divisor is
    // 2 and it falls to 0.45; faster frames keep the divisor at 1.
    _velocity = _velocity * (1 - *_drag) / std::max(Frame::SmoothDeltaTime() * FramesPerSecond, 1.0f);
}

void CameraTestView::MoveCameraSafe(Vector3 worldPosition) {
    if (_bounds) {
        CameraExtensions::ClampViewToBounds(GetCamera(), worldPosition, *_bounds);
    } else {
        GetCamera().SetPosition(worldPosition);
    }
}

void CameraTestView::SetCameraBounds(Bounds bounds) {
    _bounds = bounds;
    // The size at this moment becomes the base for later screen corrections. The position is set
    // last, because the clamping works on the camera with its corrected size.
    _initialCameraSize = GetCamera().OrthographicSize();
    _screenSize = Screen::Size();
    HandleScreenSizeChanged(_screenSize);
    MoveCameraSafe(InitialPosition());
}

// Needs the base size from SetCameraBounds, and replaces the present zoom. With a reference of 2:1
// and a base of 6, a 2400 by 1000 screen gives a ratio of 1.2 and a size of 5; a narrower screen
// keeps 6.
void CameraTestView::HandleScreenSizeChanged(Vector2 screenSize) {
    const float ratio = (screenSize.X / screenSize.Y) / (_zoomCorrectionAspect->X / _zoomCorrectionAspect->Y);
    GetCamera().SetOrthographicSize(std::min(_initialCameraSize / ratio, _initialCameraSize));
}

void CameraTestView::HandleScreenSizeChanged(const ScreenSizeChangedSignal& signal) {
    HandleScreenSizeChanged(Vector2{static_cast<float>(signal.ScreenSize.X), static_cast<float>(signal.ScreenSize.Y)});
}

// Runs against the zoom: the smallest camera size gives the largest UI size. With camera limits 4
// and 8 and UI sizes 1 to 2, a camera size of 5 gives 1.75. Before the camera is first looked up,
// the minimum size is assumed.
float CameraTestView::GetCraftMapUISize() const {
    const float span = *_maxOrthographicSize - *_minOrthographicSize;
    const float size = _camera ? _camera->OrthographicSize() : *_minOrthographicSize;
    const float t = span == 0 ? 0 : std::clamp((size - *_minOrthographicSize) / span, 0.0f, 1.0f);
    return *_maxUISize + t * (*_minUISize - *_maxUISize);
}

// Sets the position directly, past the bounds, and leaves the zoom as it is.
void CameraTestView::ResetInitialState() {
    GetCamera().SetPosition(InitialPosition());
    GetCamera().SetRotation(InitialRotation());
}

void CameraTestView::DrawGizmos() {
    if (!_gizmos) {
        return;
    }
    Value::List outline;
    if (_bounds) {
        Camera& camera = GetCamera();
        const auto corners = CameraExtensions::GetProjectionCorners(camera, camera.Position());
        // The first corner comes again at the end to close the outline, which is sent as a flat
        // list of alternating x and y.
        for (const Vector3 corner :
             {corners.TopRight, corners.BottomRight, corners.BottomLeft, corners.TopLeft, corners.TopRight}) {
            const Vector2 point = camera.WorldToScreenPoint(corner);
            outline.insert(outline.end(), {Value(point.X), Value(point.Y)});
        }
        Value::List box;
        const Vector3 low = _bounds->Min();
        const Vector3 high = _bounds->Max();
        for (const Vector3 corner : {Vector3{high.X, 0, high.Z}, Vector3{high.X, 0, low.Z}, Vector3{low.X, 0, low.Z},
                                     Vector3{low.X, 0, high.Z}, Vector3{high.X, 0, high.Z}}) {
            const Vector2 point = camera.WorldToScreenPoint(corner);
            box.insert(box.end(), {Value(point.X), Value(point.Y)});
        }
        _gizmos->Set("bounds", box);
    }
    _gizmos->Set("view", outline);
}

} // namespace Trelk::Core::inline Views
