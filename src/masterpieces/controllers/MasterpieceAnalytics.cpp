/*
 * Reports claimed rewards of past masterpieces as analytics events. Watch waits once for the
 * account to be initialized, then WatchRewards listens for ids added to the claimed list and looks
 * each one up in the history.
 */
#include "masterpieces/controllers/MasterpieceAnalytics.h"

#include "app/utils/ReactiveExtensionMethods.h"
#include "masterpieces/models/MasterpieceCollectionModel.h"
#include "platform/log/Log.h"
#include "services/controllers/AnalyticsController.h"
#include "state/models/AccountModel.h"

namespace Trelk::Core::inline Controllers {

void MasterpieceAnalytics::Watch(AnalyticsController& analytics, const LifetimeToken& life) {
    WhenInitialized(_account).First().Subscribe(life, [this, &analytics, life] { WatchRewards(analytics, life); });
}

void MasterpieceAnalytics::WatchRewards(AnalyticsController& analytics, const LifetimeToken& life) const {
    // The lambda refers to the history model itself, not to this object, and searches it at claim
    // time, so a masterpiece that entered the history after the subscription is found too.
    _account.ClaimedMasterpieceIds.Added.Subscribe(
        life, [&analytics, &history = _history](const ObservableList<int>::Entry& claimed) {
            const int id = claimed.Value;
            if (const auto masterpiece =
                    history.Masterpieces.Find([id](const auto& past) { return past->MasterpieceId.Value() == id; })) {
                // The stage index comes from the past masterpiece, so an id without one sends no
                // event.
                analytics.TrackEvent(
                    "masterpiece_reward_claimed",
                    {{"masterpiece_id", id}, {"stage_index", masterpiece->GetCurrentStageRewardModelIndex()}});
            } else {
                Log::Warning(
                    "Masterpiece with id {0} couldn't be found in the history. Unable to send analytics event.", id);
            }
        });
}

} // namespace Trelk::Core::inline Controllers
