#pragma once

#include "platform/engine/Node.h"

namespace Trelk {

enum class Key { LeftArrow, RightArrow, UpArrow, DownArrow, Escape, Return, Backspace, Tab, F12 };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen.
struct Touch {
    Vector2 Position;
    TouchPhase Phase = TouchPhase::Began;
    int FingerId = 0;
};

/// The window in logical pixels: at least 540 x 960, and wider or taller as its shape asks.
namespace Screen {

Vector2 Size();

} // namespace Screen

/// Pointer and keys as they stand in this frame. Positions are in screen space, y up.
///
/// The interface gets the same events directly. There, moving a pressed pointer past the drag threshold always
/// cancels the click, whether or not anything under it drags.
namespace Input {

constexpr float DragThreshold = 10;

Vector2 MousePosition();
/// The left button. A click shorter than a frame still shows for one frame.
bool IsMouseHeld();
/// How far the wheel rolled this frame, positive away from the player; 0 when a scroll view took it. A notch rolls
/// out over several frames, as a pinch would.
float WheelDelta();
/// Whether the key went down this frame, outside a text field.
bool WasPressed(Key key);
const std::vector<Touch>& Touches();

/// A press was released, without a drag, where nothing takes clicks; with the screen position of the release.
/// A mouse may move, press and release between two frames, so this frame's pointer position can be an older one.
const Event<Vector2>& ClickFellThrough();

/// Notices the frame in which the pointer goes down over an area, whatever takes the press there. Ask it every frame.
class PressWatch {
public:
    bool BeganOver(const Rect& area) {
        const bool held = IsMouseHeld();
        const bool began = held && !_wasHeld && area.Contains(MousePosition());
        _wasHeld = held;
        return began;
    }

private:
    bool _wasHeld = false;
};

} // namespace Input
} // namespace Trelk
