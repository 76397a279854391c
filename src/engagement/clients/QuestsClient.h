#pragma once

#include "platform/async/Task.h"
#include "platform/json/Json.h"

namespace Trelk::Core::inline Models {
class AccountQuestsModel;
class GameFeaturesModel;
class GameLinksModel;
class QuestModel;
struct EquipmentDefinitionModel;
template <class T>
class IRepository;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Utils {
class ITimer;
}

namespace Trelk::Core::inline Clients {

class IGraphQLClient;

/// Fetches the account's quests, keeps them fresh while the quests feature is on, and claims them.
class QuestsClient : public Owner {
public:
    static inline const std::string QuestsFeatureName = "QUESTS";
    static constexpr int64_t QuestsProgressesPollingInterval = 30000;
    static inline const std::string PollInitialQuestsProgressTaskID = "PollInitialQuestsProgressTaskID";
    static inline const std::string PollQuestsProgressTaskID = "PollQuestsProgress";

    QuestsClient(AccountQuestsModel& quests, ITimer& timer, GameFeaturesModel& features, IGraphQLClient& graphQL,
                 IRepository<EquipmentDefinitionModel>& equipmentDefinitions, GameLinksModel& links);
    ~QuestsClient() override;

    Task<> FetchQuests();
    Task<Json> FetchQuestsProgress();
    void UpdateFromResponse(const Json& account);
    /// Raises when the quest is not ready, or when the server refuses, with its reason.
    Task<> CompleteQuest(std::shared_ptr<QuestModel> quest);
    Task<> FetchPendrelLinks();
    void FetchEquipmentDefinitions();
    void StartQuestsProgressPolling(int64_t interval);
    Task<> PollQuestsProgresses(int64_t interval);
    void StopQuestsProgressPolling();
    static std::string QuestsProgressQueryFragments();

private:
    void StartFeature();
    Task<> StoreEquipmentDefinitions();

    AccountQuestsModel& _quests;
    ITimer& _timer;
    GameFeaturesModel& _features;
    IGraphQLClient& _graphQL;
    IRepository<EquipmentDefinitionModel>& _equipmentDefinitions;
    GameLinksModel& _links;
};

} // namespace Trelk::Core::inline Clients
