#pragma once

#include "platform/numerics/Vector.h"
#include "platform/reactive/Event.h"

namespace Trelk::Core::inline Utils {

/// Taps, holds, pinch zooms and horizontal swipes, as they stand in this frame.
class ITrelkInput {
public:
    /// The way the finger moved.
    enum class SwipeDirection { None = 0, Left = 1, Right = -1 };

    virtual ~ITrelkInput() = default;

    Event<> OnTap;

    virtual bool HasStartedTapping() const = 0;
    virtual bool IsHoldingTap() const = 0;
    virtual bool HasFinishedTapping() const = 0;
    /// In screen space. Raises unless there is exactly one touch.
    virtual Vector3 TapPosition() const = 0;
    virtual bool HasStartedPinchZoom() = 0;
    virtual bool IsPinchZooming() = 0;
    virtual bool HasFinishedPinchZooming() = 0;
    virtual float GetPinchMagnitude() const = 0;
    /// Reading a swipe uses it up.
    virtual SwipeDirection GetSwipe() = 0;
    virtual void Update() = 0;
};

/// The gestures of the running application. Nothing happens unless someone calls `Update` once a frame: the map
/// camera does.
namespace TrelkInput {

/// Chooses fingers or the mouse until the application quits. Without a choice it is the mouse.
void UsePlatform(bool isMobile);
ITrelkInput& CurrentInput();
/// The taps of an input set this way do not reach `OnTap`.
void SetInput(std::unique_ptr<ITrelkInput> input);

const Event<>& OnTap();
void InvokeTap();

inline bool HasStartedTapping() {
    return CurrentInput().HasStartedTapping();
}
inline bool IsTapping() {
    return CurrentInput().IsHoldingTap();
}
inline bool HasFinishedTapping() {
    return CurrentInput().HasFinishedTapping();
}
inline Vector3 TapPosition() {
    return CurrentInput().TapPosition();
}
inline bool HasStartedPinchZoom() {
    return CurrentInput().HasStartedPinchZoom();
}
inline bool IsPinchZooming() {
    return CurrentInput().IsPinchZooming();
}
inline bool HasFinishedPinchZooming() {
    return CurrentInput().HasFinishedPinchZooming();
}
inline float GetPinchMagnitude() {
    return CurrentInput().GetPinchMagnitude();
}
inline ITrelkInput::SwipeDirection GetSwipe() {
    return CurrentInput().GetSwipe();
}
inline void Update() {
    CurrentInput().Update();
}

} // namespace TrelkInput
} // namespace Trelk::Core::inline Utils
