#pragma once

#include "platform/reactive/Property.h"
#include "platform/time/DateTime.h"

namespace Trelk::Core::inline Utils {

/// The milliseconds left to a finish time. Setting the value starts it counting down to its minimum.
class FloatCountDownReactiveProperty : public Property<float> {
public:
    /// `interval` is the tick's period in milliseconds. With `alwaysMinValueReached`, being set to the minimum
    /// counts as reaching it, so a countdown that runs out then reports twice.
    FloatCountDownReactiveProperty(float minValue, float interval, bool alwaysMinValueReached);
    FloatCountDownReactiveProperty(float initialValue, float minValue, float interval, bool alwaysMinValueReached);

    /// A countdown that is at its minimum calls the subscriber at once.
    Subscription SubscribeOnReachedMinValue(const LifetimeToken& owner, const std::function<void()>& subscriber) const;

    /// Stops the tick for good and drops every subscriber, of the value and of the minimum.
    void Dispose();

private:
    void Store(const float& value) override;
    void Tick();

    float _minValue;
    float _interval;
    bool _alwaysMinValueReached;
    DateTime _finishedAt;
    Event<> _onReachedMinValueEvent;
    Subscription _timer;
    Lifetime _life;
};

} // namespace Trelk::Core::inline Utils
