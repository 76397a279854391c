#pragma once

#include "platform/reactive/Event.h"

#include <typeindex>
#include <unordered_map>

namespace Trelk {

/// Carries events between features that do not know each other. One bus serves every scene.
class SignalBus {
public:
    /// Whether firing a signal that nobody listens to is worth a warning.
    enum class Subscriber { Expected, Optional };

    /// Using a signal that was never declared raises. Declaring it again changes nothing.
    template <class Signal>
    void Declare(Subscriber subscriber = Subscriber::Expected) {
        _channels[typeid(Signal)].Listeners = subscriber;
    }

    /// `callback` takes the signal, or nothing.
    template <class Signal, class Callback>
    Subscription Subscribe(const LifetimeToken& owner, Callback callback) {
        return ChannelOf(typeid(Signal)).Fired.Subscribe(owner, [callback](const void* signal) mutable {
            Detail::Notify(callback, *static_cast<const Signal*>(signal));
        });
    }

    template <class Signal>
    void Fire(const Signal& signal = {}) {
        Send(typeid(Signal), &signal);
    }

    /// Fires the signal only if it has been declared.
    template <class Signal>
    void TryFire(const Signal& signal = {}) {
        if (_channels.contains(typeid(Signal))) {
            Fire(signal);
        }
    }

private:
    struct Channel {
        Event<const void*> Fired;
        Subscriber Listeners = Subscriber::Expected;
    };

    const Channel& ChannelOf(const std::type_info& type) const;
    void Send(const std::type_info& type, const void* signal) const;

    std::unordered_map<std::type_index, Channel> _channels;
};

} // namespace Trelk
