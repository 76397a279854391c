/*
 * Claims a quest on the server, refreshes the quest state and then reports the claim to analytics.
 * ClaimQuest guards the call and turns failures into false, while the private Claim runs the three
 * steps in order. The quest's IsClaiming property marks the time in between.
 */
#include "engagement/controllers/QuestsController.h"

#include "engagement/clients/QuestsClient.h"
#include "engagement/models/AccountQuestsModel.h"
#include "platform/log/Log.h"
#include "platform/text/Enum.h"
#include "services/controllers/AnalyticsController.h"

namespace Trelk::Core::inline Controllers {

QuestsController::QuestsController(QuestsClient& client, AccountQuestsModel& quests, AnalyticsController& analytics)
    : _client(client), _quests(quests), _analytics(analytics) {}

// The quest is taken by value, so the coroutine shares ownership and the quest stays alive across
// the awaits.
Task<bool> QuestsController::ClaimQuest(std::shared_ptr<QuestModel> quest) {
    if (!quest->IsReadyToClaim()) {
        Log::Error("Failed to claim quest {}: Quest is not fulfilled", quest->Id);
        co_return false;
    }
    // Set before the first await, so observers see the claim as soon as it begins. The catch block
    // takes it back, which lets the player try again.
    quest->IsClaiming.Set(true);
    try {
        co_await Claim(quest);
    } catch (const std::exception& error) {
        quest->IsClaiming.Set(false);
        Log::Warning("Failed to claim quest {}: {}", quest->Id, error.what());
        co_return false;
    }
    // A quest that the server still processes stays claiming until an answer shows it claimed.
    co_return true;
}

// The order matters: the fetch follows the completion so that it can bring the new totals, and the
// event reads points and multiplier after that. An exception in any step skips the rest and
// reaches ClaimQuest.
Task<> QuestsController::Claim(std::shared_ptr<QuestModel> quest) {
    co_await _client.CompleteQuest(quest);
    co_await FetchQuests();
    _analytics.TrackEvent("complete_quest",
                          {{"quest_id", quest->Id},
                           {"quest_name", quest->Name},
                           {"quest_reward", quest->OxtalPoint},
                           {"quest_type", quest->Type},
                           {"quest_tab", EnumName(quest->Tab)},
                           {"quest_period", EnumName(quest->Period)},
                           {"account_quest_points", _quests.QuestPoints.Value().ToInt64()},
                           {"account_quest_multiplier", static_cast<double>(_quests.LoyaltyMultiplier.Value())}});
}

Task<> QuestsController::FetchQuests() {
    return _client.FetchQuests();
}

} // namespace Trelk::Core::inline Controllers
