/*
 * Loads the account's quests, rank and equipment from the GraphQL backend into the models, and
 * claims finished quests. Once the features are initialized and quests are enabled, it fetches
 * everything once and then polls the progress. Each poll goes through FetchQuestsProgress to
 * UpdateFromResponse, which parses the whole account before it touches AccountQuestsModel. A
 * successful poll schedules the next one, so the chain lasts only as long as the fetches succeed.
 */
#include "engagement/clients/QuestsClient.h"

#include "app/models/GameFeaturesModel.h"
#include "app/models/GameLinksModel.h"
#include "app/utils/Timer.h"
#include "app/utils/Utils.h"
#include "backend/clients/Fragments.h"
#include "backend/clients/IGraphQLClient.h"
#include "engagement/models/AccountQuestsModel.h"
#include "state/dtos/Required.h"

#include <set>

namespace Trelk::Core::inline Clients {
namespace {

/// The categories of quests that are played in the game; the others belong to the partner's products.
const std::set<std::string> InGameCategories{"GAME", "ALL", "PENDREL"};

} // namespace

QuestsClient::QuestsClient(AccountQuestsModel& quests, ITimer& timer, GameFeaturesModel& features,
                           IGraphQLClient& graphQL, IRepository<EquipmentDefinitionModel>& equipmentDefinitions,
                           GameLinksModel& links)
    : _quests(quests),
      _timer(timer),
      _features(features),
      _graphQL(graphQL),
      _equipmentDefinitions(equipmentDefinitions),
      _links(links) {
    // Features can't be asked for before they are initialized, so the start hangs on this flag and
    // not on the constructor.
    _features.IsInitialized.Subscribe(Life(), [this](bool isInitialized) {
        if (isInitialized && _features.IsFeatureEnabled(QuestsFeatureName)) {
            StartFeature();
        }
    });
}

QuestsClient::~QuestsClient() {
    StopQuestsProgressPolling();
}

// The first fetch is a timer task of its own with delay 0, apart from the polling chain: if it
// fails, the error is logged and the first poll still comes after the interval.
void QuestsClient::StartFeature() {
    _timer.ScheduleTaskIn(Life(), PollInitialQuestsProgressTaskID, 0, [this] { LogExceptionIfFaulted(FetchQuests()); });
    FetchEquipmentDefinitions();
    LogExceptionIfFaulted(FetchPendrelLinks());
    StartQuestsProgressPolling(QuestsProgressesPollingInterval);
}

// These fields must cover what UpdateFromResponse reads from the account; rank and equipment come
// in through their fragments. A field dropped here would be missing when the answer is parsed.
std::string QuestsClient::QuestsProgressQueryFragments() {
    return "questProgresses { " + Fragments::QuestProgress + " } questPoints " + Fragments::RankFragment + " " +
           Fragments::EquipmentFragment + " loyaltyMultiplier hasEquipmentUpgrades";
}

Task<> QuestsClient::FetchQuests() {
    UpdateFromResponse(co_await FetchQuestsProgress());
}

Task<Json> QuestsClient::FetchQuestsProgress() {
    const Json answer =
        co_await _graphQL.FetchResilient("query { account { " + QuestsProgressQueryFragments() + " } }");
    if (!answer.Contains("account")) {
        throw std::runtime_error("The quests' answer has no account");
    }
    co_return answer["account"];
}

// Takes the account object itself, not the whole answer. An account without questProgresses is
// skipped silently, and the models keep their last state.
void QuestsClient::UpdateFromResponse(const Json& account) {
    if (!account.IsObject() || !account.Contains("questProgresses")) {
        return;
    }
    // Everything is read before anything changes: an answer that fails part way leaves the quests and their counts
    // as they were.
    const auto progresses = FromJson<std::vector<QuestWithProgressDto>>(account["questProgresses"]);
    const auto points = FromJson<BigInteger>(account.Get("questPoints"));
    std::vector<std::shared_ptr<QuestModel>> quests;
    for (const auto& progress : progresses) {
        if (InGameCategories.contains(progress.Quest.Category)) {
            quests.push_back(std::make_shared<QuestModel>(progress));
        }
    }
    const auto multiplier = RequiredRecord<float>(account, "loyaltyMultiplier");
    const auto rank = std::make_shared<RankModel>(RequiredRecord<RankDTO>(account, "rank"));
    auto equipments = std::make_shared<EquipmentCollectionModel>();
    std::vector<std::shared_ptr<EquipmentModel>> pieces;
    for (const auto& piece : RequiredRecord<std::vector<EquipmentDTO>>(account, "equipment")) {
        pieces.push_back(std::make_shared<EquipmentModel>(piece));
    }
    // A missing or null flag counts as no upgrades.
    const bool hasUpgrades = FromJson<std::optional<bool>>(account.Get("hasEquipmentUpgrades")).value_or(false);

    // Every claimable quest reports 1 below, so the counters have to start afresh with each
    // answer; otherwise three quests still waiting at the next poll would be counted a second
    // time. Foreshadowed quests are left out even when they are ready.
    _quests.ResetUnclaimedQuestsCounters();
    for (const auto& quest : quests) {
        if (quest->IsReadyToClaim() && !quest->IsForeshadowed.Value()) {
            _quests.UpdateNumberOfUnclaimedQuests(quest->Tab, 1);
        }
    }
    _quests.UpdateRank(rank);
    _quests.UpdateFrom(quests, points, multiplier);
    equipments->UpdateFrom(pieces);
    equipments->HasEquipmentUpgrades.Set(hasUpgrades);
    _quests.UpdateEquipment(equipments);
}

// The quest is held by value, so it outlives the wait for the server. A quest that isn't ready
// raises before anything is sent. Success changes no model here: the claimed state shows after the
// next UpdateFromResponse.
Task<> QuestsClient::CompleteQuest(std::shared_ptr<QuestModel> quest) {
    if (!quest->IsReadyToClaim()) {
        throw std::runtime_error("Quest is not fulfilled");
    }
    const Json answer = co_await _graphQL.Fetch(
        "mutation CompleteQuest($questId: String!) { completeQuest(questId: $questId) { success "
        "error } }",
        Json::Object({{"questId", quest->Id}}));
    const Json& result = answer["completeQuest"];
    if (!result["success"].AsBool()) {
        const Json& error = result["error"];
        // An error that is neither text nor a number, such as null, gives an exception with an
        // empty message.
        throw std::runtime_error(error.IsString() || error.IsNumber() ? error.AsString() : "");
    }
}

Task<> QuestsClient::FetchPendrelLinks() {
    _links.UpdateFrom(
        co_await _graphQL.FetchResilient("query FetchPendrelLinks { pendrelLinks { mainPage equipmentPage } }"));
}

void QuestsClient::FetchEquipmentDefinitions() {
    LogExceptionIfFaulted(StoreEquipmentDefinitions());
}

// Each record stands alone: one with an unknown slot, tier or set is logged and skipped, and the
// rest are still stored. The checks run in that order, so a record with several unknown values
// logs only the first.
Task<> QuestsClient::StoreEquipmentDefinitions() {
    const Json answer = co_await _graphQL.FetchResilient("query { equipmentDefinitions { " +
                                                         Fragments::EquipmentDefinitionFragment + " } }");
    for (const auto& record : RequiredRecord<std::vector<EquipmentDefinitionDTO>>(answer, "equipmentDefinitions")) {
        const auto slot = TryParseEnum<EquipmentSlot>(record.Slot);
        const auto tier = TryParseEnum<EquipmentTier>(record.Tier);
        const auto set = TryParseEnum<EquipmentSet>(record.Set);
        if (!slot) {
            Log::Error("Failed to parse equipment slot: {}", record.Slot);
        } else if (!tier) {
            Log::Error("Failed to parse equipment tier: {}", record.Tier);
        } else if (!set) {
            Log::Error("Failed to parse equipment set: {}", record.Set);
        } else {
            _equipmentDefinitions.Upsert(std::make_shared<EquipmentDefinitionModel>(
                EquipmentDefinitionModel{.Id = record.Id, .Slot = *slot, .Tier = *tier, .Set = *set}));
        }
    }
}

void QuestsClient::StartQuestsProgressPolling(int64_t interval) {
    _timer.ScheduleTaskIn(Life(), PollQuestsProgressTaskID, interval,
                          [this, interval] { LogExceptionIfFaulted(PollQuestsProgresses(interval)); });
}

// The next poll is scheduled only after this one has ended, so polls don't overlap. With an
// interval of 30000, a fetch that takes 2000 puts the next start 32000 after this one.
Task<> QuestsClient::PollQuestsProgresses(int64_t interval) {
    try {
        co_await FetchQuests();
    } catch (const std::exception&) {
        // The resilient transport has already tried again; polling ends until the next scene.
        Log::Error("Failed to fetch quests progress: {}", Describe(std::current_exception()));
        co_return;
    }
    StartQuestsProgressPolling(interval);
}

// Both tasks capture this client, and the initial one may still be pending, so both are aborted.
void QuestsClient::StopQuestsProgressPolling() {
    _timer.AbortTask(PollInitialQuestsProgressTaskID);
    _timer.AbortTask(PollQuestsProgressTaskID);
}

} // namespace Trelk::Core::inline Clients
