/*
 * Answers questions about the screen, pointer and keys by asking the current Runtime on every
 * call: the size comes from its root, the rest from the state its Devices hold, so nothing is
 * cached here.
 */
#include "platform/engine/Input.h"

#include "platform/engine/qt/Runtime.h"

namespace Trelk {

Vector2 Screen::Size() {
    return Runtime::Current().Root().Size();
}

namespace Input {
namespace {

const InputDevices::State& Current() {
    return Runtime::Current().Devices().Current();
}

} // namespace

Vector2 MousePosition() {
    return Current().Mouse;
}

bool IsMouseHeld() {
    return Current().MouseHeld;
}

float WheelDelta() {
    return Current().Wheel;
}

bool WasPressed(Key key) {
    return std::ranges::find(Current().Keys, key) != Current().Keys.end();
}

const std::vector<Touch>& Touches() {
    return Current().Touches;
}

const Event<Vector2>& ClickFellThrough() {
    return Runtime::Current().Devices().ClickFellThrough;
}

} // namespace Input
} // namespace Trelk
