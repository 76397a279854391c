#pragma once

#include "platform/reactive/Event.h"

#include <optional>
#include <utility>

namespace Trelk {

/// The value of a stream that only says that something happened.
struct Unit {
    bool operator==(const Unit&) const = default;
};

/// Two consecutive values of a stream.
template <class T>
struct Pair {
    T Previous;
    T Current;
};

/// A recipe for values over time. Nothing runs until it is subscribed, and each subscriber runs its own copy.
template <class T>
class Stream {
public:
    using Observer = std::function<void(const T&)>;
    using Source = std::function<void(const LifetimeToken&, Observer)>;

    explicit Stream(Source source) : _source(std::move(source)) {}

    /// What an event reports; nothing once the event is gone.
    template <class... Args>
    Stream(const Event<Args...>& event)
        : _source([&event, presence = event.Presence()](const LifetimeToken& owner, Observer observer) {
              if (!presence.expired()) {
                  event.Subscribe(owner, [observer](const Args&... args) { observer(T{args...}); });
              }
          }) {}

    /// `callback` takes the value, or nothing.
    template <class Callback>
    Subscription Subscribe(const LifetimeToken& owner, Callback callback) const {
        const auto tie = std::make_shared<Detail::Tie>();
        owner.Attach(tie);
        const LifetimeToken token(tie);
        _source(token, token.Guard([callback = std::move(callback)](const T& value) mutable {
            Detail::Notify(callback, value);
        }));
        return Subscription(tie);
    }

    template <class Predicate>
    Stream Where(Predicate predicate) const {
        return Through<T>([predicate](const T& value, const Observer& next) mutable {
            if (predicate(value)) {
                next(value);
            }
        });
    }

    template <class Selector, class Result = std::decay_t<std::invoke_result_t<Selector&, const T&>>>
    Stream<Result> Select(Selector selector) const {
        return Through<Result>([selector](const T& value, const auto& next) { next(std::invoke(selector, value)); });
    }

    Stream<Unit> AsUnit() const {
        return Select([](const T&) { return Unit{}; });
    }

    Stream Skip(int count) const {
        return Where([count](const T&) mutable { return count == 0 || count-- == 0; });
    }

    Stream DistinctUntilChanged() const {
        return Where([last = std::optional<T>()](const T& value) mutable {
            return std::exchange(last, std::optional<T>(value)) != std::optional<T>(value);
        });
    }

    Stream<Pair<T>> Pairwise() const {
        return Through<Pair<T>>([last = std::optional<T>()](const T& value, const auto& next) mutable {
            if (const auto previous = std::exchange(last, std::optional<T>(value))) {
                next(Pair<T>{*previous, value});
            }
        });
    }

    Stream StartWith(T first) const {
        return Stream([source = _source, first](const LifetimeToken& owner, Observer observer) {
            observer(first);
            source(owner, observer);
        });
    }

    /// The first value only; the subscription ends with it.
    Stream First() const {
        return Stream([source = _source](const LifetimeToken& owner, Observer observer) {
            const auto tie = std::make_shared<Detail::Tie>();
            owner.Attach(tie);
            source(LifetimeToken(tie), [tie, observer](const T& value) {
                if (tie->IsAlive()) {
                    tie->End();
                    observer(value);
                }
            });
        });
    }

    /// The values of both streams, this one subscribed first.
    Stream Merge(Stream other) const {
        return Stream([source = _source, other](const LifetimeToken& owner, Observer observer) {
            const auto shared = [observer = std::make_shared<Observer>(std::move(observer))](const T& value) {
                (*observer)(value);
            };
            source(owner, shared);
            other._source(owner, shared);
        });
    }

private:
    /// Passes each value to a step that may hand values on. A step's state is its subscriber's own.
    template <class Result, class Step>
    Stream<Result> Through(Step step) const {
        using Next = typename Stream<Result>::Observer;
        return Stream<Result>([source = _source, step](const LifetimeToken& owner, Next next) {
            source(owner, [step = Step(step), next = std::move(next)](const T& value) mutable { step(value, next); });
        });
    }

    Source _source;
};

} // namespace Trelk
