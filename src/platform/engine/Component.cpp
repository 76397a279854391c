/*
 * Keeps the registry that maps names to component types, and implements the parts of components
 * and their weak references that need no template. HALVORA_COMPONENT fills the registry during
 * static initialisation, and Named reads it.
 */
#include "platform/engine/Component.h"

#include "platform/engine/LifeCycle.h"

namespace Trelk {
namespace {

std::unordered_map<std::string_view, ComponentType>& Types() {
    // Created at the first call, so registrations in other source files work in whatever order
    // their statics are initialised.
    static std::unordered_map<std::string_view, ComponentType> types;
    return types;
}

} // namespace

const ComponentType& ComponentType::Named(std::string_view name) {
    const auto found = Types().find(name);
    if (found == Types().end()) {
        throw TemplateError(fmt::format("no component is registered as \"{}\"", name));
    }
    return found->second;
}

bool ComponentType::Register(ComponentType type) {
    const auto name = type.Name;
    if (!Types().emplace(name, std::move(type)).second) {
        // Thrown from a static initialiser, this ends the program.
        throw std::logic_error(fmt::format("Two components are registered as \"{}\"", name));
    }
    return true;
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    LifeCycle::FollowActivity(*this);
}

void Component::StopRoutines() {
    if (_routines.IsAlive()) {
        _routines.Reset();
    }
}

Node Component::Instantiate(const Template& source, const Node& parent) const {
    return source.Instantiate(*_services, parent);
}

namespace Detail {

bool ComponentRef::Exists() const {
    // Both checks are needed: a running task can keep the object in memory after its node was
    // destroyed.
    const auto component = _component.lock();
    return component && !component->IsDestroyed();
}

Node ComponentRef::GetNode() const {
    return Exists() ? _component.lock()->GetNode() : Node();
}

void ComponentRef::Track(Component& component) {
    _component = component.weak_from_this();
}

void ComponentRef::RequireAlive() const {
    if (!Exists()) {
        throw MissingReferenceException("The component does not exist, or has been destroyed");
    }
}

} // namespace Detail
} // namespace Trelk
