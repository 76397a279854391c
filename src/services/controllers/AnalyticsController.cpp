/*
 * Turns changes in the game's models and signals into analytics events. The constructor sets up
 * the subscriptions, its own and those of the features, which report back through the controller.
 * TrackEvent sends an event with its parameters to the client, then hands the name alone to the
 * first-time funnel, which decides for itself whether to repeat it.
 */
#include "services/controllers/AnalyticsController.h"

#include "app/signals/Signals.h"
#include "services/controllers/FTUETracker.h"
#include "state/models/AccountModel.h"
#include "state/models/HalvoraModel.h"
#include "state/models/LandPlotRepository.h"
#include "state/models/MineModel.h"
#include "ui/models/PageModel.h"

// A callback on a model's own property refers to the model without holding it: it cannot be called once that is gone.
namespace Trelk::Core::inline Controllers {

AnalyticsController::AnalyticsController(IAnalyticsClient& client, AccountModel& account, PageModel& pages,
                                         SignalBus& signals, FTUETracker& funnel, HalvoraModel& town,
                                         const All<IAnalyticsWatcher>& features)
    : _client(client), _funnel(funnel) {
    // Levels are watched only once the account is initialized, so that a level set while it loads
    // is not reported as a level-up. First() keeps this from subscribing twice.
    WhenInitialized(account).First().Subscribe(Life(), [this, &account] { WatchLevels(account); });
    WatchMines(town);
    for (IAnalyticsWatcher* feature : features) {
        // The features receive the controller while its constructor still runs. Both members are
        // set by then, so a feature may send an event at once.
        feature->Watch(*this, Life());
    }
    WatchNavigation(pages);
    WatchSignals(signals);
}

void AnalyticsController::TrackEvent(const std::string& eventName) {
    _client.TrackEvent(eventName);
    _funnel.TrackEvent(eventName);
}

void AnalyticsController::TrackEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
    _client.TrackEvent(eventName, parameters);
    _funnel.TrackEvent(eventName);
}

void AnalyticsController::WatchLevels(AccountModel& account) {
    // The value sent is the index itself, which counts from 0: a change from index 0 to 1 goes out
    // as 1.
    account.LevelIndex.Changed().Subscribe(Life(),
                                           [this](int level) { TrackEvent("level_up", {{"reached_level", level}}); });
}

void AnalyticsController::WatchMines(HalvoraModel& town) {
    const auto describer = [](const MineModel& mine) -> Describer {
        return [&mine] { return std::vector{AnalyticsParameter("type", mine.Symbol())}; };
    };
    // Only this stream reports a build; the one below attaches the watchers. The describer is
    // copied into both callbacks because they outlive this method, and the trailing `()` calls it
    // on the spot.
    town.ObserveNewMines().Subscribe(Life(),
                                     [=, this](const auto& mine) { TrackEvent("mine_build", describer(*mine)()); });
    town.ObserveAllMines().Subscribe(
        Life(), [=, this](const auto& mine) { WatchProducer(*mine, "mine", describer(*mine), Life()); });
}

void AnalyticsController::WatchNavigation(PageModel& pages) {
    pages.CurrentPage.Changed().Subscribe(Life(), [this](Page page) {
        if (page == Page::RESEARCH) {
            TrackEvent("research_open");
        } else if (page == Page::HALVORA) {
            TrackEvent("research_close");
        }
    });
}

void AnalyticsController::WatchSignals(SignalBus& signals) {
    signals.Subscribe<ZibHutProductionClaimed>(Life(), [this](const ZibHutProductionClaimed& claim) {
        TrackEvent("zib_hut_claim", {{"symbol", claim.Symbol}, {"amount", claim.Amount}});
    });
    signals.Subscribe<MasterpieceSpendResourceSignal>(Life(), [this](const MasterpieceSpendResourceSignal& gift) {
        TrackEvent("masterpiece_contributed",
                   {{"masterpiece_id", gift.MasterpieceId}, {"granted_mp", gift.PointsEarned}});
    });
    // Goes to the funnel alone, so the client never gets an event of this name, only the funnel's
    // own event while that is enabled.
    signals.Subscribe<ResourceUnlockedModalClosedSignal>(Life(),
                                                         [this] { _funnel.TrackEvent("resource_unlocked_close"); });
}

} // namespace Trelk::Core::inline Controllers
