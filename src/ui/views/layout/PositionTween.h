#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// Moves its node at an even speed to an offset in its parent.
class PositionTween : public Component {
public:
    void To(Vector2 position, std::function<void()> callback = {});
    void Stop() { StopRoutines(); }

    Setting<float> Duration{this, "duration"};

private:
    Routine Move(Vector2 target, std::function<void()> callback);
};

} // namespace Trelk::Core::inline Views
