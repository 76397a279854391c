/*
 * Counts milliseconds down against the clock. Store fixes the finish time of a new value and
 * starts or stops the timer. The timer runs Tick, which sets the value to what is left and, once
 * that is down to the minimum, raises the event for it.
 */
#include "app/utils/FloatCountDownReactiveProperty.h"

#include "platform/async/Frame.h"
#include "platform/time/Clock.h"

namespace Trelk::Core::inline Utils {

FloatCountDownReactiveProperty::FloatCountDownReactiveProperty(float minValue, float interval,
                                                               bool alwaysMinValueReached)
    : FloatCountDownReactiveProperty(0, minValue, interval, alwaysMinValueReached) {}

FloatCountDownReactiveProperty::FloatCountDownReactiveProperty(float initialValue, float minValue, float interval,
                                                               bool alwaysMinValueReached)
    : _minValue(minValue), _interval(interval), _alwaysMinValueReached(alwaysMinValueReached) {
    FloatCountDownReactiveProperty::Store(initialValue);
}

Subscription FloatCountDownReactiveProperty::SubscribeOnReachedMinValue(const LifetimeToken& owner,
                                                                        const std::function<void()>& subscriber) const {
    auto subscription = _onReachedMinValueEvent.Subscribe(owner, subscriber);
    // Only the new subscriber is called; the event is not raised, so earlier ones hear nothing.
    if (Value() <= _minValue) {
        subscriber();
    }
    return subscription;
}

void FloatCountDownReactiveProperty::Dispose() {
    _life.End();
    EndSubscriptions();
    _onReachedMinValueEvent.UnsubscribeAll();
}

void FloatCountDownReactiveProperty::Store(const float& value) {
    Property::Store(value);
    // The finish time stands for zero, not for the minimum: 5000 with a minimum of 1000 has run
    // out after about 4 seconds.
    _finishedAt = Clock::UtcNow().AddMilliseconds(value);
    if (value <= _minValue) {
        _timer.Dispose();
        if (_alwaysMinValueReached) {
            _onReachedMinValueEvent.Raise();
        }
    } else if (!_timer.IsActive()) {
        _timer = Every(Seconds(_interval / 1000), _life, [this] { Tick(); });
    }
}

void FloatCountDownReactiveProperty::Tick() {
    // Read from the clock, so a late tick still gives the true remainder.
    const auto remaining = static_cast<float>((_finishedAt - Clock::UtcNow()).TotalMilliseconds());
    const bool hasRunOut = remaining <= _minValue;
    // Set can run a subscriber that disposes this countdown, so a local copy of the token is asked
    // afterwards.
    const LifetimeToken life = _life;
    Set(std::max(remaining, _minValue));
    if (hasRunOut && life.IsAlive()) {
        _onReachedMinValueEvent.Raise();
    }
}

} // namespace Trelk::Core::inline Utils
