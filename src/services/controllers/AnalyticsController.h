#pragma once

#include "platform/reactive/Lifetime.h"
#include "services/clients/IAnalyticsClient.h"

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Models {
class AccountModel;
class HalvoraModel;
class LandPlotRepository;
class MasterpieceHistoryModel;
class PageModel;
class PlayerBaseModel;
class ResearchTreeModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {

class FTUETracker;

/// Watches the game and sends one analytics event for each thing the player does. Features add their own.
class AnalyticsController : public Owner {
public:
    AnalyticsController(IAnalyticsClient& client, AccountModel& account, PlayerBaseModel& playerBase,
                        ResearchTreeModel& researchTree, PageModel& pages, SignalBus& signals, FTUETracker& funnel,
                        MasterpieceHistoryModel& masterpieceHistory, HalvoraModel& town, LandPlotRepository& landPlots);

    void TrackEvent(const std::string& eventName);
    void TrackEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters);

private:
    /// Describes each event of a watched model, when that event is sent.
    using Describer = std::function<std::vector<AnalyticsParameter>()>;

    template <class Producer>
    void WatchProducer(const Producer& producer, const std::string& kind, const Describer& describe);
    void WatchLevels(AccountModel& account);
    void WatchBuildings(PlayerBaseModel& playerBase);
    void WatchMines(HalvoraModel& town);
    void WatchFactories(LandPlotRepository& landPlots);
    void WatchResearch(ResearchTreeModel& researchTree);
    void WatchNavigation(PageModel& pages);
    void WatchSignals(SignalBus& signals);
    void WatchMasterpieceRewards(AccountModel& account, MasterpieceHistoryModel& history);

    IAnalyticsClient& _client;
    FTUETracker& _funnel;
};

} // namespace Trelk::Core::inline Controllers
