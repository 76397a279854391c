#pragma once

#include "platform/reactive/Lifetime.h"

#include <type_traits>

namespace Trelk {

namespace Detail {

/// A subscriber's callback without its type. Every subscription in the game makes one, so it is written to compile
/// fast: `std::function` here would double the time of a build.
struct Receiver {
    void* Callback;
    void (*Invoke)(void* callback, const void* const* arguments);
    void (*Destroy)(void* callback);
};

/// The subscribers of an event, which may come, go or destroy the event while it is raised.
class Slots {
public:
    Slots() = default;
    ~Slots();
    Slots(const Slots&) = delete;
    Slots& operator=(const Slots&) = delete;

    Subscription Add(const LifetimeToken& owner, Receiver receiver);
    void Call(const void* const* arguments);
    bool Any() const;
    int Count() const;
    void Clear();

    /// Expires with the subscribers' list.
    std::weak_ptr<const void> Presence();

private:
    struct List;
    List& Items();

    std::shared_ptr<List> _list;
};

/// Calls a callback with the arguments, or without them when it takes none.
template <class Callback, class... Args>
void Notify(Callback& callback, const Args&... args) {
    if constexpr (requires { callback(args...); }) {
        callback(args...);
    } else {
        callback();
    }
}

} // namespace Detail

/// Something that happens. Subscribers are called in order; what one throws reaches the caller of Raise.
template <class... Args>
class Event {
public:
    /// `callback` takes the event's arguments, or none.
    template <class Callback>
    Subscription Subscribe(const LifetimeToken& owner, Callback callback) const {
        return _slots.Add(owner, ReceiverOf(new Callback(std::move(callback)), std::index_sequence_for<Args...>()));
    }

    void Raise(const Args&... args) const {
        const void* const arguments[] = {std::addressof(args)..., nullptr};
        _slots.Call(arguments);
    }

    bool HasSubscribers() const { return _slots.Any(); }
    int SubscriberCount() const { return _slots.Count(); }
    void UnsubscribeAll() { _slots.Clear(); }
    std::weak_ptr<const void> Presence() const { return _slots.Presence(); }

private:
    template <class Callback, std::size_t... Index>
    static Detail::Receiver ReceiverOf(Callback* owned, std::index_sequence<Index...>) {
        return {
            owned,
            [](void* callback, [[maybe_unused]] const void* const* arguments) {
                Detail::Notify(*static_cast<Callback*>(callback), *static_cast<const Args*>(arguments[Index])...);
            },
            [](void* callback) { delete static_cast<Callback*>(callback); },
        };
    }

    mutable Detail::Slots _slots;
};

} // namespace Trelk
