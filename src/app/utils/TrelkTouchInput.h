#pragma once

#include "app/utils/TrelkInput.h"
#include "platform/engine/Input.h"
#include "platform/time/DateTime.h"

namespace Trelk::Core::inline Utils {

/// Reads gestures from the fingers on the screen.
class TrelkTouchInput : public ITrelkInput {
public:
    /// A press of at most that time is a tap if it moves at most that many pixels, and a swipe if at least.
    TrelkTouchInput(int maxSwipeTimeInMs, float minSwipeLength)
        : _maxSwipeTimeInMs(maxSwipeTimeInMs), _minSwipeLength(minSwipeLength) {}

    virtual int TouchCount() const;
    virtual Touch GetTouch(int index) const;

    bool HasStartedTapping() const override { return IsOneTouch(TouchPhase::Began); }
    bool IsHoldingTap() const override { return IsOneTouch(TouchPhase::Moved) || IsOneTouch(TouchPhase::Stationary); }
    bool HasFinishedTapping() const override { return IsOneTouch(TouchPhase::Ended); }
    Vector3 TapPosition() const override;
    bool HasStartedPinchZoom() override { return IsPinch(TouchPhase::Began); }
    bool IsPinchZooming() override { return IsPinch(TouchPhase::Moved); }
    bool HasFinishedPinchZooming() override { return IsPinch(TouchPhase::Ended); }
    float GetPinchMagnitude() const override;
    SwipeDirection GetSwipe() override { return ConsumeLastSwipe(); }
    void Update() override;

    SwipeDirection ConsumeLastSwipe() { return std::exchange(_lastSwipeDirection, SwipeDirection::None); }

private:
    bool IsOneTouch(TouchPhase phase) const;
    bool IsPinch(TouchPhase phase) const;
    void Release(Vector2 position);

    int _maxSwipeTimeInMs;
    float _minSwipeLength;
    SwipeDirection _lastSwipeDirection = SwipeDirection::None;
    DateTime _pressedAt;
    Vector2 _lastSwipeStartPositionValue;
};

/// Reads gestures from up to two simulated fingers, with the ids 0 and 1.
class TrelkFakeTouchInput : public TrelkTouchInput {
public:
    using TrelkTouchInput::TrelkTouchInput;

    int TouchCount() const override { return _touchCount; }
    Touch GetTouch(int index) const override { return IsFinger(index) ? _touches[index] : Touch(); }
    void Update() override;

    void AddTouch(Vector2 position, int fingerId);
    void UpdateTouch(Vector2 position, TouchPhase phase, int fingerId);
    void UpdateTouchPosition(Vector2 position, int fingerId) { UpdateTouch(position, TouchPhase::Moved, fingerId); }
    /// The touch stays, ended, until the next update is over.
    void RemoveTouch(int fingerId);

private:
    static bool IsFinger(int id) { return id == 0 || id == 1; }
    void ClearSwipes() { _touchCount -= std::exchange(_touchesToRemove, 0); }

    std::array<Touch, 2> _touches;
    int _touchCount = 0;
    int _touchesToRemove = 0;
};

/// The left button is a finger, the wheel pinches and the arrow keys swipe.
class TrelkMouseInput : public TrelkFakeTouchInput {
public:
    using TrelkFakeTouchInput::TrelkFakeTouchInput;

    bool HasStartedPinchZoom() override;
    /// Each call adds the frame's turn of the wheel to the magnitude, the one inside the next operation too.
    bool IsPinchZooming() override;
    bool HasFinishedPinchZooming() override;
    float GetPinchMagnitude() const override { return _magnitude; }
    SwipeDirection GetSwipe() override;
    void Update() override;

private:
    bool _wasMouseDown = false;
    bool _hasStartedPinchZoom = false;
    float _magnitude = 0;
};

} // namespace Trelk::Core::inline Utils
