/*
 * Drives QuestsClient by hand, with scripted answers in place of a server and a timer that only
 * stores what it is asked to run. Quests owns the models the client fills, so a test builds the
 * client, hands it an answer directly or through a stored poll, and reads the result from those
 * same models. Quest and Account build the JSON that goes in. The cases cover when polling starts,
 * how answers are counted and merged, and how a refused claim reports its reason.
 */
#include "engagement/clients/QuestsClient.h"
#include "app/models/GameFeaturesModel.h"
#include "app/models/GameLinksModel.h"
#include "app/utils/Timer.h"
#include "backend/models/Repository.h"
#include "engagement/models/AccountQuestsModel.h"
#include "engagement/models/EquipmentModels.h"
#include "platform/async/Task.h"
#include "support/LoggedErrors.h"
#include "support/ScriptedGraphQL.h"

#include <gmock/gmock.h>
#include <map>

namespace Trelk::Core {
namespace {

/// Holds the tasks it is given, with their delays, until the test runs them.
class HeldTimer : public ITimer {
public:
    using ITimer::ScheduleTaskIn;
    // Tasks are keyed by name, so scheduling under a name already held replaces both its delay and
    // its callback. The lifetime token is ignored: a task leaves the map only through AbortTask.
    void ScheduleTaskIn(const LifetimeToken&, const std::string& taskId, int64_t milliseconds,
                        std::function<void()> callback) override {
        Tasks[taskId] = {milliseconds, std::move(callback)};
    }
    // Aborting a name that is not held does nothing, as erase accepts a missing key.
    void AbortTask(const std::string& taskId) override { Tasks.erase(taskId); }

    /// Each task's delay, by name.
    std::map<std::string, int64_t> Delays() const {
        // Callbacks cannot be compared, so the delays are copied out alone to be matched against
        // an expected map.
        std::map<std::string, int64_t> delays;
        for (const auto& [id, task] : Tasks) {
            delays[id] = task.first;
        }
        return delays;
    }

    // Left public so that a test can run a callback itself and check that nothing was scheduled.
    std::map<std::string, std::pair<int64_t, std::function<void()>>> Tasks;
};

/// One quest's record as the server sends it.
std::string Quest(std::string_view id, std::string_view status, std::string_view tab, bool foreshadowed = false,
                  std::string_view category = "GAME") {
    // Doubled braces come out as single ones in the JSON. The id fills both the id and the name,
    // and the values follow the order of the text, not that of the parameters: category comes
    // before tab.
    return fmt::format(R"({{"status": "{}", "progress": "1", "isForeshadowed": {}, "multiplierBonus": 0,
        "quest": {{"id": "{}", "name": "{}", "reward": 10, "target": 1, "category": "{}", "tab": "{}",
        "period": "ONCE"}}}})",
                       status, foreshadowed, id, id, category, tab);
}

/// The account's part of a quests answer.
Json Account(const std::vector<std::string>& quests, int rank = 1, int subRank = 1) {
    // Each record is already JSON text, so the list is joined as text, with a comma before every
    // record but the first; no quests give an empty array, not a missing one.
    std::string list;
    for (const auto& quest : quests) {
        list += (list.empty() ? "" : ",") + quest;
    }
    // Points, multiplier and equipment are the same in every answer; only the quests and the rank
    // vary. The rank number is passed twice, as its id and in its name, so rank 2 reads "Rank 2".
    return Json::Parse(fmt::format(R"({{"questProgresses": [{}], "questPoints": "40", "loyaltyMultiplier": 1,
        "rank": {{"rankId": {}, "name": "Rank {}", "subRank": {}}}, "equipment": [{{"slot": "HEAD", "level": 2, "definitionId": "cap"}},
        {{"slot": "FEET", "level": 1, "definitionId": "boots"}}], "hasEquipmentUpgrades": true}})",
                                   list, rank, rank, subRank));
}

// The client is declared last, so it is destroyed first, while the models, timer and server it was
// built on still exist.
struct Quests {
    // Every call builds a new client and destroys the one before, so a test calls this once and
    // keeps the reference if it needs the client again.
    QuestsClient& Client() { return client.emplace(quests, timer, features, graphQL, definitions, links); }

    AccountQuestsModel quests;
    HeldTimer timer;
    GameFeaturesModel features;
    Testing::ScriptedGraphQL graphQL;
    Repository<EquipmentDefinitionModel> definitions;
    GameLinksModel links;
    std::optional<QuestsClient> client;
};

// The quests are asked for at once when the features are in and name quests as on, and then every thirty seconds;
// while they are not in, or say quests are off, nothing is asked.
TEST(QuestsClient, TheQuestsAreAskedForOnceTheFeaturesSwitchThemOn) {
    // The first poll has a delay of 0 and the repeating one 30000 milliseconds, each under its own
    // task name.
    const std::map<std::string, int64_t> polling{{QuestsClient::PollInitialQuestsProgressTaskID, 0},
                                                 {QuestsClient::PollQuestsProgressTaskID, 30000}};
    for (const bool active : {true, false}) {
        Quests town;
        town.features.Upsert(std::make_shared<GameFeatureModel>(GameFeatureModel{"QUESTS", active}));
        // Three of the four definitions are each wrong in a single field: "tail" in its slot,
        // "crown" in its tier, "boots" in its set. That leaves "cap" as the one to be kept and
        // gives one logged error for each of the others.
        town.graphQL.Answer(R"({"equipmentDefinitions": [
            {"id": "cap", "slot": "HEAD", "tier": "RARE", "set": "WELDER"},
            {"id": "tail", "slot": "TAIL", "tier": "RARE", "set": "WELDER"},
            {"id": "crown", "slot": "HEAD", "tier": "ROYAL", "set": "WELDER"},
            {"id": "boots", "slot": "FEET", "tier": "RARE", "set": "PARTY"}]})");
        town.graphQL.Answer(R"({"pendrelLinks": {"mainPage": "", "equipmentPage": ""}})");
        // With quests off the definitions are never asked for, so no parse error can be expected.
        if (active) {
            Testing::ExpectLoggedError("Failed to parse equipment slot: TAIL");
            Testing::ExpectLoggedError("Failed to parse equipment tier: ROYAL");
            Testing::ExpectLoggedError("Failed to parse equipment set: PARTY");
        }
        // The client is built before the features are marked as in, which shows that it waits for
        // them instead of reading the flag once at the start.
        town.Client();
        EXPECT_TRUE(town.timer.Tasks.empty()) << "before the features are in";
        town.features.IsInitialized.Set(true);
        EXPECT_EQ(town.timer.Delays(), active ? polling : decltype(polling)()) << active;
        EXPECT_EQ(town.graphQL.Queries.size(), active ? 2U : 0U);
        EXPECT_EQ(town.definitions.GetAll().size(), active ? 1U : 0U) << "only the definition that reads whole is kept";
        if (!active) {
            continue;
        }
        // This answer is for the poll run on the next line; the two above are matched by the two
        // queries already counted.
        town.graphQL.Answer(
            fmt::format(R"({{"account": {}}})", Account({Quest("first", "READY_TO_CLAIM", "ONCE")}).ToString()));
        town.timer.Tasks.at(QuestsClient::PollQuestsProgressTaskID).second();
        EXPECT_EQ(town.quests.Quests.Count(), 1);
        EXPECT_EQ(town.timer.Delays().at(QuestsClient::PollQuestsProgressTaskID), 30000) << "the poll goes on";
    }
}

// Each answer counts the quests ready to claim afresh, by tab and in all, leaving out the foreshadowed ones and
// those of other products; it keeps the quest models and the rank that views hold while they stay the same.
TEST(QuestsClient, EachAnswerCountsTheQuestsReadyToClaimByTab) {
    Quests town;
    auto& client = town.Client();
    // Only "once", "daily" and "daily-2" count: 1 + 2 = 3 in all. "weekly" is foreshadowed,
    // "weekly-2" is still in progress and "partner" has another category. The foreshadowed quest
    // stays in the list, which therefore holds five of the six.
    client.UpdateFromResponse(Account(
        {Quest("once", "READY_TO_CLAIM", "ONCE"), Quest("daily", "READY_TO_CLAIM", "DAILY"),
         Quest("daily-2", "READY_TO_CLAIM", "DAILY"), Quest("weekly", "READY_TO_CLAIM", "WEEKLY", true),
         Quest("weekly-2", "IN_PROGRESS", "WEEKLY"), Quest("partner", "READY_TO_CLAIM", "SPECIAL", false, "PARTNER")}));
    const auto& quests = town.quests;
    // The order is all, once, daily, weekly, special, social; the expected vectors below rely on
    // it.
    const auto counts = [&] {
        return std::vector{quests.UnclaimedQuests.Value(),        quests.UnclaimedOnceQuests.Value(),
                           quests.UnclaimedDailyQuests.Value(),   quests.UnclaimedWeeklyQuests.Value(),
                           quests.UnclaimedSpecialQuests.Value(), quests.UnclaimedSocialQuests.Value()};
    };
    EXPECT_EQ(counts(), (std::vector{3, 1, 2, 0, 0, 0}));
    ASSERT_EQ(quests.Quests.Count(), 5);
    // "daily" is second in this answer and in the next, so the same index can be used to compare
    // the model itself and not just its values.
    const auto daily = quests.Quests[1];
    const auto rank = quests.Rank.Value();
    ASSERT_TRUE(rank);

    // "once" is now claimed and three quests are gone, leaving one daily and one social: 2 in all.
    // The rank keeps id 1 but comes with sub-rank 2, to show that only a new id replaces the rank.
    client.UpdateFromResponse(Account({Quest("once", "CLAIMED", "ONCE"), Quest("daily", "READY_TO_CLAIM", "DAILY"),
                                       Quest("social", "READY_TO_CLAIM", "SOCIAL")},
                                      1, 2));
    EXPECT_EQ(counts(), (std::vector{2, 0, 1, 0, 0, 1}));
    ASSERT_EQ(quests.Quests.Count(), 3);
    EXPECT_EQ(quests.Quests[1], daily) << "the same quest keeps its model";
    EXPECT_EQ(quests.Rank.Value(), rank) << "the rank held changes nothing, not even its sub-rank";
    EXPECT_EQ(quests.Rank.Value()->SubRank, 1);

    // An empty list is still an answer: it brings every count back to 0, and the new rank id
    // replaces the rank held.
    client.UpdateFromResponse(Account({}, 2));
    EXPECT_EQ(counts(), (std::vector{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(quests.Rank.Value()->RankId, 2);
    // No definitions were loaded in this test, yet each piece still has its slot, level and
    // definition id; a slot the server did not name gives no model.
    const auto worn = quests.Equipments.Value();
    ASSERT_TRUE(worn);
    EXPECT_TRUE(worn->HasEquipmentUpgrades.Value());
    EXPECT_EQ(worn->GetEquipmentModel(EquipmentSlot::FEET)->Level.Value(), 1);
    EXPECT_EQ(worn->GetEquipmentModel(EquipmentSlot::HEAD)->DefinitionId, "cap");
    EXPECT_FALSE(worn->GetEquipmentModel(EquipmentSlot::EYES));

    // The points here would be 90 if they were read; they stay at 40 because the answer has no
    // list of quests. The second answer is a null value, which must be accepted as quietly.
    client.UpdateFromResponse(Json::Parse(R"({"questPoints": "90"})"));
    client.UpdateFromResponse(Json());
    EXPECT_EQ(quests.Rank.Value()->RankId, 2) << "an answer without quests changes nothing";
    EXPECT_EQ(quests.QuestPoints.Value(), BigInteger(40));
}

// A claim that the server refuses fails with the server's reason, whether it is text or a number.
TEST(QuestsClient, ARefusedClaimFailsWithTheServersReason) {
    // The error is raw JSON put into the answer as it stands, so text carries its own quotes,
    // while 42 and null do not. A null reason gives an empty message.
    const struct {
        const char* error;
        const char* reason;
    } cases[] = {{R"("Already claimed")", "Already claimed"}, {"42", "42"}, {"null", ""}};
    for (const auto& [error, reason] : cases) {
        Quests town;
        auto& client = town.Client();
        client.UpdateFromResponse(Account({Quest("once", "READY_TO_CLAIM", "ONCE")}));
        town.graphQL.Answer(fmt::format(R"({{"completeQuest": {{"success": false, "error": {}}}}})", error));
        // The claim is checked without waiting, since the scripted answer is there before the
        // call. The assertion must come first: front() needs at least one failure.
        const auto claim = client.CompleteQuest(town.quests.Quests[0]);
        ASSERT_TRUE(claim.IsFaulted()) << error;
        try {
            // Rethrowing is the way to reach the message inside an exception_ptr. A failure of a
            // type not derived from std::runtime_error would leave this handler and fail the test.
            std::rethrow_exception(claim.Failures().front());
        } catch (const std::runtime_error& failure) {
            EXPECT_STREQ(failure.what(), reason);
        }
    }
}

} // namespace
} // namespace Trelk::Core
