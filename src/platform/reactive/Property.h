#pragma once

#include "platform/reactive/Stream.h"

#include <concepts>

namespace Trelk {

/// An observable value. A subscriber gets the current value at once and then every change; setting an equal
/// value tells nobody. Hand out a `const Property&` to let others watch but not set.
template <class T>
class Property {
public:
    Property() = default;
    Property(T initial) : _value(std::move(initial)) {}
    virtual ~Property() = default;

    const T& Value() const { return _value; }

    void Set(T value) {
        if (!Same(_value, value)) {
            SetAndForceNotify(std::move(value));
        }
    }

    void SetAndForceNotify(T value) {
        Store(value);
        _changed.Raise(value);
    }

    /// `callback` takes the value, or nothing.
    template <class Callback>
    Subscription Subscribe(const LifetimeToken& owner, Callback callback) const {
        if (owner.IsAlive()) {
            Detail::Notify(callback, T(_value));
        }
        return _changed.Subscribe(owner, std::move(callback));
    }

    /// The changes alone, without the current value.
    const Event<T>& Changed() const { return _changed; }

    /// The current value and the changes, for use with a stream's operators.
    Stream<T> Observe() const {
        return Stream<T>([this, presence = _changed.Presence()](const LifetimeToken& owner, auto observer) {
            if (!presence.expired()) {
                this->Subscribe(owner, std::move(observer));
            }
        });
    }

protected:
    /// Ends every subscription to the value: nobody hears of it again.
    void EndSubscriptions() { _changed.UnsubscribeAll(); }

    /// Runs for each new value, before the subscribers hear of it.
    virtual void Store(const T& value) { _value = value; }

    /// Values without an equality always count as changed; pointers compare by identity.
    virtual bool Same([[maybe_unused]] const T& held, [[maybe_unused]] const T& fresh) const {
        if constexpr (std::equality_comparable<T>) {
            return held == fresh;
        } else {
            return false;
        }
    }

private:
    T _value{};
    Event<T> _changed;
};

/// A property holding a shared model that compares by the model's own `operator==`.
template <class Model>
class ModelProperty : public Property<std::shared_ptr<Model>> {
    bool Same(const std::shared_ptr<Model>& held, const std::shared_ptr<Model>& fresh) const override {
        return held == fresh || (held && fresh && *held == *fresh);
    }
};

/// Calls `callback` once now, and again whenever one of the properties changes.
template <class Callback, class... Values>
void Watch(const LifetimeToken& owner, Callback callback, const Property<Values>&... properties) {
    callback();
    (properties.Changed().Subscribe(owner, callback), ...);
}

} // namespace Trelk
