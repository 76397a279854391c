/*
 * Drives the orthographic town camera from stored setups, one for each view type. SetCameraType
 * switches between setups and remembers the view it leaves; the craft map and the event map count
 * as one town, and MoveCamera changes from one to the other when the destination crosses a limit
 * in X. Each frame, Update reads the input: a swipe steps through the world anchors, a drag pans,
 * a pinch zooms and a released drag glides on. Pan, zoom and glide go through MoveCameraSafe,
 * which applies the current bounds, while swipes between anchors ignore them.
 */
#include "town/views/CameraView.h"

#include "app/utils/TrelkInput.h"
#include "platform/engine/Tween.h"
#include "platform/text/Enum.h"
#include "town/utils/CameraExtensions.h"

namespace Trelk::Core::inline Views {
namespace {

/// Town positions left of this belong to the event map.
constexpr float MinHalvoraPositionX = -1;
constexpr float MinZForLandPlotCamera = 5;
constexpr Vector3 PlayerBasePosition{0, 0, -5};

/// Ground distance per unit of screen height under the tilted camera.
constexpr float GroundStretch = 1.4142135f;
// Fingers closing by 50 units enlarge the orthographic size by 1.5.
constexpr float ZoomPerPinchUnit = 0.03f;
/// Velocities are distances per frame at this rate.
constexpr float ReferenceFrameRate = 60;
/// A fling glides on until its squared speed is below the smallest float there is.
constexpr float RestingSpeedSquared = std::numeric_limits<float>::denorm_min();

bool IsTownMember(CameraViewType type) {
    return type == CameraViewType::CraftMap || type == CameraViewType::EventMap;
}

} // namespace

HALVORA_COMPONENT(CameraView);

// Saved views are keyed by type and lookups take the first match, so a second setup of one type
// could not be reached. A missing setup for another type shows up later, as the throw in
// GetCameraSetupByType.
void CameraView::Awake() {
    std::set<CameraViewType> types;
    for (const auto& setup : *_cameraSetups) {
        if (!types.insert(setup.Type).second) {
            throw std::invalid_argument(fmt::format("There are two camera setups for {}", setup.Type));
        }
    }
    if (!types.contains(CameraViewType::CraftMap)) {
        throw std::runtime_error("No camera setup(s) found");
    }
}

// The result refers into the setup list, and _currentCameraSetup keeps its address, so the list
// must not be resized while a setup is current.
const CameraSetup& CameraView::GetCameraSetupByType(CameraViewType type) const {
    const auto found = std::ranges::find(*_cameraSetups, type, &CameraSetup::Type);
    if (found == _cameraSetups->end()) {
        throw std::runtime_error(fmt::format("Camera setup for {0} is not found", type));
    }
    return *found;
}

void CameraView::SetCameraType(CameraViewType type, bool restorePrevSetup, bool forceUpdate) {
    if (_currentCameraSetup) {
        if (!forceUpdate && _currentCameraSetup->Type == type) {
            return;
        }
        // After PutBackOwnTown the view being left belongs to another town, and saving it would
        // overwrite the restored one. The flag is spent on this one switch.
        if (!std::exchange(_forgetsLeftView, false)) {
            SaveCameraStateForType(*_currentCameraSetup);
        }
    }
    // CraftMap stands for the whole town here: if the town was last on the event map, asking for
    // CraftMap leads back there.
    const CameraSetup& setup = GetCameraSetupByType(type == CameraViewType::CraftMap ? _halvoraCameraType : type);
    const auto saved = _cameraTransformHistoryByType.find(setup.Type);
    const CameraTransformState state = restorePrevSetup && saved != _cameraTransformHistoryByType.end()
                                           ? saved->second
                                           : CameraTransformState{setup.InitialPosition, setup.InitialOrthographicSize,
                                                                  Quaternion::Euler(setup.Rotation), setup.Bounds};

    // A move or a fling begun on one map must not carry on over the next.
    if (_currentCameraSetup != &setup) {
        _move.Cancel();
        _velocity = {};
    }
    _camera->SetPosition(state.Position);
    _camera->SetOrthographicSize(state.OrthographicSize);
    _camera->SetRotation(state.Rotation);
    _boundsCollider = state.Bounds;
    // Comes last, so listeners to the type change find the camera already placed.
    MakeCurrent(setup);
}

// Copies the town's current member and its saved views, leaving the history as it is. A view not
// yet saved is not included, and a second call replaces the first copy.
void CameraView::SetOwnTownAside() {
    OwnTown town{.Member = _halvoraCameraType, .States = {}};
    for (const CameraViewType member : {CameraViewType::CraftMap, CameraViewType::EventMap}) {
        if (const auto saved = _cameraTransformHistoryByType.find(member);
            saved != _cameraTransformHistoryByType.end()) {
            town.States.insert(*saved);
        }
    }
    _ownTown = std::move(town);
}

void CameraView::PutBackOwnTown() {
    if (!_ownTown) {
        return;
    }
    for (const CameraViewType member : {CameraViewType::CraftMap, CameraViewType::EventMap}) {
        // merge leaves existing keys untouched, so the other town's views have to go first or they
        // would win over the own ones.
        _cameraTransformHistoryByType.erase(member);
    }
    _cameraTransformHistoryByType.merge(_ownTown->States);
    _halvoraCameraType = _ownTown->Member;
    _ownTown.reset();
    _forgetsLeftView = true;
}

void CameraView::MakeCurrent(const CameraSetup& setup) {
    if (std::exchange(_currentCameraSetup, &setup) != &setup) {
        OnCameraViewTypeChanged.Raise(setup.Type);
    }
}

void CameraView::SaveCameraStateForType(const CameraSetup& setup) {
    _cameraTransformHistoryByType[setup.Type] = {_camera->Position(), _camera->OrthographicSize(), _camera->Rotation(),
                                                 setup.Bounds};
}

float CameraView::GetCraftMapUISize() const {
    if (!_currentCameraSetup) {
        return 1;
    }
    // With a base scale of 1, an initial size of 10 and a present size of 20 the result is 0.5:
    // the UI shrinks as the view widens.
    return _currentCameraSetup->BaseUIScale * _currentCameraSetup->InitialOrthographicSize /
           _camera->OrthographicSize();
}

void CameraView::UpdateHalvoraCameraType(Vector3 destination) {
    if (!_currentCameraSetup || !IsTownMember(_currentCameraSetup->Type)) {
        return;
    }
    const auto wanted = destination.X < MinHalvoraPositionX ? CameraViewType::EventMap : CameraViewType::CraftMap;
    if (wanted != _currentCameraSetup->Type) {
        _halvoraCameraType = wanted;
        const CameraSetup& setup = GetCameraSetupByType(wanted);
        // Rotation, size and bounds switch at once, but the position is left to MoveCamera, which
        // may glide there.
        _camera->SetRotation(Quaternion::Euler(setup.Rotation));
        _camera->SetOrthographicSize(setup.InitialOrthographicSize);
        _boundsCollider = setup.Bounds;
        MakeCurrent(setup);
    }
    SaveCameraStateForType(*_currentCameraSetup);
}

void CameraView::MoveCamera(Vector3 destination, bool animateCamera, bool respectBoundaries, bool updateSwipeIndex) {
    // Comes before the move, because it may change the bounds that Place clamps to.
    UpdateHalvoraCameraType(destination);
    if (updateSwipeIndex && !_worldCameraAnchors.empty()) {
        SetSwipePositionIndex(GetClosestCameraAnchorIndexToPosition(destination.X, _worldCameraAnchors));
    }
    _move.Cancel();
    if (!animateCamera) {
        Place(destination, respectBoundaries);
        return;
    }
    const Seconds duration(*_focusAnimationDuration);
    _move =
        Tween(Life(), duration, *_focusAnimationCurve,
              [this, start = _camera->Position(), begun = Frame::Time(), duration, destination,
               respectBoundaries](float progress) {
                  // The frame that ends the move leaves the camera where the frame before placed it.
                  if (Frame::Time() - begun >= duration.count()) {
                      return;
                  }
                  // The clamp keeps a curve that overshoots from carrying the camera past either
                  // end.
                  Place(Vector3::LerpUnclamped(start, destination, std::clamp(progress, 0.f, 1.f)), respectBoundaries);
              });
}

void CameraView::Place(Vector3 position, bool respectBoundaries) {
    if (respectBoundaries) {
        MoveCameraSafe(position);
    } else {
        _camera->SetPosition(position);
    }
}

void CameraView::MoveCameraSafe(Vector3 position) {
    if (_boundsCollider) {
        CameraExtensions::ClampViewToBounds(*_camera, position, _boundsCollider.GroundBounds());
    } else {
        _camera->SetPosition(position);
    }
}

void CameraView::MoveCameraToPlayerBase() {
    MoveCamera(PlayerBasePosition, true, true, true);
}

void CameraView::MoveCameraToEventLandPlot() {
    if (!_worldCameraAnchors.empty()) {
        SetSwipePositionIndex(0);
        MoveCamera({_worldCameraAnchors.front().X, _worldCameraAnchors.front().Y, 0}, true, false, true);
    }
}

void CameraView::SetWorldCameraAnchors(std::vector<Vector3> anchors) {
    _worldCameraAnchors = std::move(anchors);
    // With no anchors the index becomes -1 and MoveToIndex refuses it, so the camera stays put.
    SetSwipePositionIndex(GetClosestCameraAnchorIndexToPosition(_camera->Position().X, _worldCameraAnchors));
    MoveToIndex(_swipePositionIndex);
}

int CameraView::GetClosestCameraAnchorIndexToPosition(float x, const std::vector<Vector3>& anchors) {
    // For x = 4 and anchors at 0 and 10 the first wins, 4 against 6; on a tie the lower index is
    // taken.
    const auto closest = std::ranges::min_element(anchors, {}, [x](Vector3 anchor) { return std::abs(anchor.X - x); });
    return anchors.empty() ? -1 : static_cast<int>(closest - anchors.begin());
}

void CameraView::SetSwipePositionIndex(int index) {
    _swipePositionIndex = index;
    OnSwipeToPosition.Raise(index, static_cast<int>(_worldCameraAnchors.size()));
}

void CameraView::SwipeToDirection(int direction) {
    if (direction != 0) {
        ProcessSwipe(direction > 0 ? 1 : -1);
    } else if (!_worldCameraAnchors.empty()) {
        SwipeToIndex(0);
    }
}

bool CameraView::ProcessSwipe(int direction) {
    return MoveToIndex(_swipePositionIndex + direction);
}

bool CameraView::MoveToIndex(int index) {
    // Cleared before the range check, so a swipe beyond the last anchor also drops the speed
    // gathered by the finger.
    _potentialVelocity = {};
    if (index < 0 || index >= std::ssize(_worldCameraAnchors)) {
        return false;
    }
    SwipeToIndex(index);
    _velocity = {};
    _touch.reset();
    return true;
}

void CameraView::SwipeToIndex(int index) {
    SetSwipePositionIndex(index);
    // MoveCamera sets the index again from the anchor's X, so of anchors sharing an X the lowest
    // index is taken.
    MoveCamera(GetIndexPosition(index), true, false, true);
}

Vector3 CameraView::GetIndexPosition(int index) const {
    const Vector3 anchor = _worldCameraAnchors.at(index);
    return {anchor.X, anchor.Y, std::max(_camera->Position().Z, MinZForLandPlotCamera)};
}

void CameraView::Update() {
    TrelkInput::Update();
    if (!PanEnabled || !_currentCameraSetup) {
        // What was swiped over a modal must not move the map when the modal closes.
        TrelkInput::GetSwipe();
        _touch.reset();
        return;
    }
    if (!CheckSwipe()) {
        CheckPan();
    }
    if (_currentCameraSetup->IsZoomEnabled) {
        CheckZoom();
    }
    ApplyInertia();
}

bool CameraView::CheckSwipe() {
    if (!_currentCameraSetup->IsSwipeEnabled) {
        return false;
    }
    const int swipe = static_cast<int>(TrelkInput::GetSwipe());
    if (swipe < -1 || swipe > 1) {
        throw std::out_of_range(fmt::format("swipe: {}", swipe));
    }
    if (swipe == 0) {
        return false;
    }
    ProcessSwipe(swipe);
    // True even when there was no anchor to go to, so the same gesture does not also pan in this
    // frame.
    return true;
}

void CameraView::CheckPan() {
    if (!_move.IsCompleted()) {
        return;
    }
    if (!TrelkInput::IsTapping()) {
        if (std::exchange(_isDragging, false)) {
            _velocity = _potentialVelocity;
        }
        _touch.reset();
        return;
    }
    const Vector2 finger = TrelkInput::TapPosition().XY();
    const Vector3 tapPosition = _camera->ScreenToWorldPoint(finger);
    if (!_touch) {
        _touch = Touch{tapPosition, finger, _camera->Position()};
        // A new touch stops a map that is still gliding.
        _velocity = _potentialVelocity = {};
    } else if (_currentCameraSetup->IsHorizontalPanEnabled || _isDragging ||
               (tapPosition - _touch->InitialTapPosition).SqrMagnitude() >= *_panLengthToStartTouchFactor) {
        // Without horizontal pan the finger has to travel some way first. The threshold is
        // compared with a squared length, so 4 means a distance of 2.
        Pan();
    }
}

Vector3 CameraView::DragOffset() const {
    // Both points are converted with the present camera, so its own movement since the touch began
    // cancels out. Start minus present makes the ground follow the finger: a finger moving right
    // sends the camera left.
    const Vector3 travel = _camera->ScreenToWorldPoint(_touch->InitialScreenPosition) -
                           _camera->ScreenToWorldPoint(TrelkInput::TapPosition().XY());
    return {Vector3::Dot(travel, _camera->Right()), 0, Vector3::Dot(travel, _camera->Up()) * GroundStretch};
}

void CameraView::Pan() {
    Vector3 offset = DragOffset();
    if (!_currentCameraSetup->IsHorizontalPanEnabled) {
        offset.X = 0;
    }
    // A running average that gives the newest step a third of the weight: from rest, two steps of
    // 3 give 1 and then 1.67.
    _potentialVelocity = (offset - std::exchange(_touch->LastOffset, offset) + 2 * _potentialVelocity) / 3;
    _isDragging |= offset.SqrMagnitude() > *_panLengthToStartTouchFactor;
    if (_isDragging) {
        // Measured from where the camera stood when the touch began, so a clamped frame leaves no
        // error behind.
        MoveCameraSafe(_touch->InitialCameraPosition + offset);
    }
}

void CameraView::CheckZoom() {
    if (TrelkInput::HasStartedPinchZoom()) {
        // The first frame of a pinch just notes the distance; comparing it with an earlier pinch
        // would make the zoom jump.
        _lastPinchMagnitude = TrelkInput::GetPinchMagnitude();
    } else if (TrelkInput::IsPinchZooming()) {
        const float magnitude = TrelkInput::GetPinchMagnitude();
        const float previous = std::exchange(_lastPinchMagnitude, magnitude);
        const float size =
            _camera->OrthographicSize() + (magnitude == 0 ? 0 : (previous - magnitude) * ZoomPerPinchUnit);
        _camera->SetOrthographicSize(
            std::clamp(size, _currentCameraSetup->MinOrthographicSize, _currentCameraSetup->MaxOrthographicSize));
        // A widened view may stick out of the bounds, so the same position is clamped again.
        MoveCameraSafe(_camera->Position());
    }
    if (TrelkInput::HasFinishedPinchZooming()) {
        // A finger that stays down begins a new touch; otherwise the pan would jump by its
        // distance from the old start.
        _touch.reset();
    }
}

void CameraView::ApplyInertia() {
    if (_velocity.SqrMagnitude() < RestingSpeedSquared) {
        return;
    }
    MoveCameraSafe(_camera->Position() + _velocity * (Frame::DeltaTime() * ReferenceFrameRate));
    // At 60 frames a second or more the divisor is 1; at 30 it is 2, so a drag of 0.1 leaves 0.45
    // of the speed.
    _velocity *= (1 - *_drag) / std::max(Frame::SmoothDeltaTime() * ReferenceFrameRate, 1.f);
}

} // namespace Trelk::Core::inline Views
