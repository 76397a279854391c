/*
 * Runs one move at a time, from the node's present offset to the given one, and then calls back.
 */
#include "ui/views/layout/PositionTween.h"

#include "platform/engine/Tween.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(PositionTween);

void PositionTween::To(Vector2 position, std::function<void()> callback) {
    // A move still under way is cut off where it is, and its callback does not run.
    Stop();
    Move(position, std::move(callback));
}

Routine PositionTween::Move(Vector2 target, std::function<void()> callback) {
    const auto step = [node = GetNode(), start = GetNode().Offset(), target](float progress) {
        node.SetOffset(Vector2::Lerp(start, target, progress));
    };
    co_await Tween(RoutineLife(), Seconds(*Duration), Ease::Linear, step);
    if (callback) {
        callback();
    }
}

} // namespace Trelk::Core::inline Views
