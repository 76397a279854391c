#pragma once

#include "platform/engine/Component.h"

namespace Trelk {

/// Takes components through their life: attached, awake, enabled, started, updated, disabled, destroyed.
/// What a component throws on the way is logged, and the others go on.
class LifeCycle {
public:
    static void Attach(Component& component, const Node& node);
    static std::span<Field* const> FieldsOf(const Component& component);
    static void Wake(Component& component);

    /// Enables or disables the component, as its node's activity and its own switch now ask.
    static void FollowActivity(Component& component);

    static void Disable(Component& component);
    static void Destroy(Component& component);

private:
    static void Enable(Component& component);
    static void StartUpdating(Component& component);
};

} // namespace Trelk
