/*
 * Drives components through their life by flags and lifetimes kept on the component itself.
 * FollowActivity weighs the node's activity and the component's own switch, then calls Enable or
 * Disable. Wake has to come first, as components that are not awake are passed over there.
 */
#include "platform/engine/LifeCycle.h"

namespace Trelk {

void LifeCycle::Attach(Component& component, const Node& node) {
    component._node = node;
}

std::span<Field* const> LifeCycle::FieldsOf(const Component& component) {
    return component._fields;
}

void LifeCycle::Wake(Component& component) {
    if (!component._destroyed) {
        Guarded([&] { component.Awake(); });
        // Set after Awake, so a FollowActivity that Awake itself sets off does not enable the
        // component halfway through.
        component._awake = true;
    }
}

void LifeCycle::FollowActivity(Component& component) {
    if (!component._awake || component._destroyed) {
        return;
    }
    const bool active = component._node.IsActiveInHierarchy();
    if (!active) {
        component._routines.End();
    } else if (!component._routines.IsAlive()) {
        component._routines.Reset();
    }
    if (active && component._enabled) {
        Enable(component);
    } else {
        Disable(component);
    }
}

void LifeCycle::Enable(Component& component) {
    if (std::exchange(component._running, true)) {
        return;
    }
    // Taken before OnEnable: if that disables the component again, Disable resets the lifetime,
    // and the dead token stops the start below.
    const LifetimeToken enabled = component._whileEnabled;
    Guarded([&] { component.OnEnable(); });
    if (!enabled.IsAlive()) {
        return;
    }
    if (component._started) {
        StartUpdating(component);
        return;
    }
    Frame::Post(enabled, [&component, enabled] {
        // Set before Start runs, so a later enable goes straight to the updates.
        component._started = true;
        Guarded([&] { component.Start(); });
        if (enabled.IsAlive()) {
            StartUpdating(component);
        }
    });
}

void LifeCycle::StartUpdating(Component& component) {
    const auto& enabled = component._whileEnabled;
    component._update = Frame::On(Frame::Phase::Update, enabled, [&component] { component.Update(); });
    component._lateUpdate = Frame::On(Frame::Phase::LateUpdate, enabled, [&component] { component.LateUpdate(); });
}

void LifeCycle::Disable(Component& component) {
    if (std::exchange(component._running, false)) {
        component._whileEnabled.Reset();
        Guarded([&] { component.OnDisable(); });
    }
}

void LifeCycle::Destroy(Component& component) {
    if (component._destroyed) {
        return;
    }
    // Cleared first, so a FollowActivity set off by OnDisable or OnDestroy cannot enable the
    // component again; _destroyed is set only at the end.
    component._enabled = false;
    Disable(component);
    if (component._awake) {
        Guarded([&] { component.OnDestroy(); });
    }
    component._routines.End();
    component._whileEnabled.End();
    component.EndLife();
    component._destroyed = true;
}

} // namespace Trelk
