/*
 * Turns touches into taps, swipes and pinches. Queries about taps read the current touches, while
 * a swipe is judged at release and stored until it is read. The fake input swaps the touch source
 * for a small array, and the mouse input feeds that array from the button before the shared update
 * looks at it.
 */
#include "app/utils/TrelkTouchInput.h"

#include "platform/time/Clock.h"

namespace Trelk::Core::inline Utils {
namespace {

/// How much of a swipe's length must lie along the x axis.
constexpr float LeastHorizontalShare = 0.6f;

} // namespace

int TrelkTouchInput::TouchCount() const {
    return static_cast<int>(Input::Touches().size());
}

Touch TrelkTouchInput::GetTouch(int index) const {
    return Input::Touches().at(index);
}

Vector3 TrelkTouchInput::TapPosition() const {
    if (TouchCount() != 1) {
        throw std::logic_error("Tried to get TapPosition when there was not exactly one touch. Try using "
                               "HasStartedTapping(), HasFinishedTapping() or IsTapping() first.");
    }
    return Vector3::From(GetTouch(0).Position);
}

float TrelkTouchInput::GetPinchMagnitude() const {
    return TouchCount() >= 2 ? Vector2::Distance(GetTouch(0).Position, GetTouch(1).Position) : 0;
}

void TrelkTouchInput::Update() {
    // The time and place of the press are stored here because `Release` needs both to judge the
    // gesture.
    if (HasStartedTapping()) {
        _pressedAt = Clock::UtcNow();
        _lastSwipeStartPositionValue = GetTouch(0).Position;
    } else if (HasFinishedTapping()) {
        Release(GetTouch(0).Position);
    }
}

bool TrelkTouchInput::IsOneTouch(TouchPhase phase) const {
    return TouchCount() == 1 && GetTouch(0).Phase == phase;
}

bool TrelkTouchInput::IsPinch(TouchPhase phase) const {
    return TouchCount() >= 2 && (GetTouch(0).Phase == phase || GetTouch(1).Phase == phase);
}

// With limits of 150 ms and 100 pixels, a 90 ms press that moves 30 pixels is a tap. One that
// moves by (-120, 50) has a length of 130 and an x share of 0.92, so it is stored as a left swipe.
void TrelkTouchInput::Release(Vector2 position) {
    // Whole milliseconds are compared, so 150.9 still passes a limit of 150.
    const bool wasQuick = std::floor((Clock::UtcNow() - _pressedAt).TotalMilliseconds()) <= _maxSwipeTimeInMs;
    const Vector2 travel = position - _lastSwipeStartPositionValue;
    if (wasQuick && travel.Magnitude() <= _minSwipeLength) {
        OnTap.Raise();
    }
    if (std::abs(travel.Normalized().X) <= LeastHorizontalShare) {
        _lastSwipeDirection = SwipeDirection::None;
    } else if (wasQuick && travel.Magnitude() >= _minSwipeLength) {
        _lastSwipeDirection = travel.X < 0 ? SwipeDirection::Left : SwipeDirection::Right;
    }
}

void TrelkFakeTouchInput::Update() {
    // The base update has to see the ended touch before it is dropped, or the release would go
    // unnoticed.
    TrelkTouchInput::Update();
    ClearSwipes();
}

void TrelkFakeTouchInput::AddTouch(Vector2 position, int fingerId) {
    UpdateTouch(position, TouchPhase::Began, fingerId);
    ++_touchCount;
}

void TrelkFakeTouchInput::UpdateTouch(Vector2 position, TouchPhase phase, int fingerId) {
    if (IsFinger(fingerId)) {
        _touches[fingerId] = {position, phase, fingerId};
    }
}

void TrelkFakeTouchInput::RemoveTouch(int fingerId) {
    if (_touchCount > 0 && IsFinger(fingerId)) {
        _touches[fingerId].Phase = TouchPhase::Ended;
        // The touch count stays as it is here and falls at the end of the next update.
        ++_touchesToRemove;
    }
}

bool TrelkMouseInput::HasStartedPinchZoom() {
    if (_hasStartedPinchZoom || Input::WheelDelta() == 0) {
        return false;
    }
    _hasStartedPinchZoom = true;
    _magnitude = Input::WheelDelta();
    return true;
}

bool TrelkMouseInput::IsPinchZooming() {
    if (!_hasStartedPinchZoom || Input::WheelDelta() == 0) {
        return false;
    }
    _magnitude += Input::WheelDelta();
    return true;
}

// A wheel has no release, so the pinch ends at the first call that finds it still.
bool TrelkMouseInput::HasFinishedPinchZooming() {
    if (!_hasStartedPinchZoom || IsPinchZooming()) {
        return false;
    }
    _hasStartedPinchZoom = false;
    _magnitude = 0;
    return true;
}

ITrelkInput::SwipeDirection TrelkMouseInput::GetSwipe() {
    // An arrow names the side to go to, and a finger moves the opposite way to get there, so the
    // directions are crossed.
    if (Input::WasPressed(Key::LeftArrow)) {
        return SwipeDirection::Right;
    }
    return Input::WasPressed(Key::RightArrow) ? SwipeDirection::Left : ConsumeLastSwipe();
}

void TrelkMouseInput::Update() {
    // Comparing with the previous frame gives the phase: up then down begins a touch, down twice
    // moves it even if the pointer rests, and down then up ends it.
    const bool isDown = Input::IsMouseHeld();
    if (isDown && _wasMouseDown) {
        UpdateTouchPosition(Input::MousePosition(), 0);
    } else if (isDown) {
        AddTouch(Input::MousePosition(), 0);
    } else if (_wasMouseDown) {
        RemoveTouch(0);
    }
    _wasMouseDown = isDown;
    // Comes last so that the gesture logic sees the phase set above.
    TrelkFakeTouchInput::Update();
}

} // namespace Trelk::Core::inline Utils
