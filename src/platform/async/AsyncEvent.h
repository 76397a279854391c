#pragma once

#include "platform/async/Task.h"

namespace Trelk {

/// An event whose subscribers start tasks.
template <class... Args>
class AsyncEvent {
public:
    Subscription Subscribe(const LifetimeToken& owner, const std::function<Task<>(const Args&...)>& callback) const {
        return _event.Subscribe(owner, [callback](Task<>* last, const Args&... args) { *last = callback(args...); });
    }

    /// Calls every subscriber in order and returns the task of the last one only.
    Task<> Raise(const Args&... args) const {
        Task<> last;
        _event.Raise(&last, args...);
        return last;
    }

private:
    Event<Task<>*, Args...> _event;
};

} // namespace Trelk
