/*
 * Repeats event names to the analytics client as steps of one `FTUE_user_action` event, as long as
 * the level index is 0.
 */
#include "services/controllers/FTUETracker.h"

#include "services/clients/IAnalyticsClient.h"
#include "state/models/AccountModel.h"

namespace Trelk::Core::inline Controllers {

FTUETracker::FTUETracker(AccountModel& account, IAnalyticsClient& client) : _client(client) {
    account.LevelIndex.Subscribe(Life(), [this](int levelIndex) { _enabled = levelIndex == 0; });
}

void FTUETracker::TrackEvent(const std::string& name) {
    if (_enabled) {
        const auto counted = _counts.find(name);
        // Names listed in `_counts` are numbered from 0: `mine_start_0`, then `mine_start_1`.
        // Others, such as `research_open`, go out as they are.
        const auto step = counted == _counts.end() ? name : fmt::format("{}_{}", name, counted->second++);
        _client.TrackEvent("FTUE_user_action", {{"event", step}});
    }
}

} // namespace Trelk::Core::inline Controllers
