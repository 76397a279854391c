#pragma once

#include "platform/async/Task.h"

namespace Trelk::Core::inline Models {
class AccountQuestsModel;
class QuestModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Clients {
class QuestsClient;
}

namespace Trelk::Core::inline Controllers {

class AnalyticsController;

/// Claims quests. Points, rank and equipment are never changed here: they arrive with the fetched state.
class QuestsController : public Owner {
public:
    QuestsController(QuestsClient& client, AccountQuestsModel& quests, AnalyticsController& analytics);

    /// False when the quest is not ready or the claim failed; the transport shows its own errors.
    Task<bool> ClaimQuest(std::shared_ptr<QuestModel> quest);
    Task<> FetchQuests();

private:
    Task<> Claim(std::shared_ptr<QuestModel> quest);

    QuestsClient& _client;
    AccountQuestsModel& _quests;
    AnalyticsController& _analytics;
};

} // namespace Trelk::Core::inline Controllers
