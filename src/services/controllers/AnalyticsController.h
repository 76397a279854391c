#pragma once

#include "platform/di/Container.h"
#include "platform/reactive/Lifetime.h"
#include "services/clients/IAnalyticsClient.h"
#include "services/controllers/IAnalyticsWatcher.h"

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Models {
class AccountModel;
class HalvoraModel;
class PageModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {

class FTUETracker;

/// Watches the game and sends one analytics event for each thing the player does. Features add their own.
class AnalyticsController : public Owner {
public:
    AnalyticsController(IAnalyticsClient& client, AccountModel& account, PageModel& pages, SignalBus& signals,
                        FTUETracker& funnel, HalvoraModel& town, const All<IAnalyticsWatcher>& features);

    void TrackEvent(const std::string& eventName);
    void TrackEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters);

    /// Describes each event of a watched model, when that event is sent.
    using Describer = std::function<std::vector<AnalyticsParameter>()>;

    /// Reports the starts, claims and upgrades of a mine or a factory, as "<kind>_start" and so on.
    template <class Producer>
    void WatchProducer(const Producer& producer, const std::string& kind, const Describer& describe,
                       const LifetimeToken& life);

private:
    void WatchLevels(AccountModel& account);
    void WatchMines(HalvoraModel& town);
    void WatchNavigation(PageModel& pages);
    void WatchSignals(SignalBus& signals);

    IAnalyticsClient& _client;
    FTUETracker& _funnel;
};

template <class Producer>
void AnalyticsController::WatchProducer(const Producer& producer, const std::string& kind, const Describer& describe,
                                        const LifetimeToken& life) {
    const auto report = [&](const char* step) {
        return [this, name = kind + step, describe] { TrackEvent(name, describe()); };
    };
    producer.StartedAt.Changed().Subscribe(life, report("_start"));
    producer.ClaimedAt.Changed().Subscribe(life, report("_claim"));
    producer.Level.Changed().Subscribe(life, report("_upgrade"));
}

} // namespace Trelk::Core::inline Controllers
