#pragma once

#include "platform/reactive/Lifetime.h"

#include <type_traits>

namespace Trelk {

namespace Detail {

/// One subscriber of an event. Its callback is released when it ends, but never while it runs.
class Slot : public Tie {
public:
    void Call(const void* arguments);

private:
    void Ended() final;
    virtual void Invoke(const void* arguments) = 0;
    virtual void Release() = 0;

    int _running = 0;
};

/// The subscribers of an event, which may come, go or destroy the event while it is raised.
class Slots {
public:
    Slots() = default;
    ~Slots();
    Slots(const Slots&) = delete;
    Slots& operator=(const Slots&) = delete;

    Subscription Add(const LifetimeToken& owner, std::shared_ptr<Slot> slot);
    void Call(const void* arguments);
    bool Any() const;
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
    if constexpr (std::is_invocable_v<Callback&, const Args&...>) {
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
        return _slots.Add(owner, std::make_shared<Slot>([callback = std::move(callback)](const Args&... args) mutable {
                              Detail::Notify(callback, args...);
                          }));
    }

    void Raise(const Args&... args) const {
        const Arguments arguments(args...);
        _slots.Call(&arguments);
    }

    bool HasSubscribers() const { return _slots.Any(); }
    void UnsubscribeAll() { _slots.Clear(); }
    std::weak_ptr<const void> Presence() const { return _slots.Presence(); }

private:
    using Arguments = std::tuple<const Args&...>;

    class Slot final : public Detail::Slot {
    public:
        explicit Slot(std::function<void(const Args&...)> callback) : _callback(std::move(callback)) {}

    private:
        void Invoke(const void* arguments) override {
            std::apply(_callback, *static_cast<const Arguments*>(arguments));
        }
        void Release() override { _callback = nullptr; }

        std::function<void(const Args&...)> _callback;
    };

    mutable Detail::Slots _slots;
};

} // namespace Trelk
