#pragma once

#include "platform/reactive/Lifetime.h"

namespace Trelk::Core::inline Controllers {

class AnalyticsController;

/// A feature's share of the gameplay analytics: what it watches of its own models, and what it reports.
class IAnalyticsWatcher {
public:
    virtual ~IAnalyticsWatcher() = default;

    /// Subscribes for as long as `life` lasts.
    virtual void Watch(AnalyticsController& analytics, const LifetimeToken& life) = 0;
};

} // namespace Trelk::Core::inline Controllers
