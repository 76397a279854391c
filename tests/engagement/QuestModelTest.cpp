#include "engagement/models/QuestModel.h"
#include "engagement/models/EquipmentModels.h"
#include "platform/json/Records.h"

#include <gmock/gmock.h>

namespace Trelk::Core {
namespace {

QuestWithProgressDto Record(std::string status, int progress, int target, std::optional<int> previous = {}) {
    QuestWithProgressDto record;
    record.Status = std::move(status);
    record.Progress = BigInteger(progress);
    record.Quest.Id = "quest";
    record.Quest.Target = target;
    record.Quest.PreviousTarget = previous;
    record.Quest.Tab = "ONCE";
    record.Quest.Period = "ONCE";
    record.Quest.StarsInProgress = 1.5f;
    record.Quest.StarsComplete = 3;
    return record;
}

// A quest's bar fills from the previous step's target, or from nothing, to its own, and stays full beyond it; a step
// with nothing to do (a target of nothing, or one equal to the step before) shows a full bar.
TEST(QuestProgress, TheBarFillsFromThePreviousTargetAndStaysFullBeyondItsOwn) {
    const struct {
        int Progress, Target;
        std::optional<int> Previous;
        float Fill;
    } cases[] = {
        {0, 10, {}, 0},  {1, 10, {}, 0.1f}, {5, 10, {}, 0.5f},  {9, 10, {}, 0.9f},       {10, 10, {}, 1},
        {12, 10, {}, 1}, {10, 40, 10, 0},   {25, 40, 10, 0.5f}, {39, 40, 10, 29.f / 30}, {40, 40, 10, 1},
        {55, 40, 10, 1}, {1, 2, 1, 0},      {2, 2, 1, 1},       {0, 0, {}, 1},           {10, 10, 10, 1},
    };
    for (const auto& [progress, target, previous, fill] : cases) {
        EXPECT_FLOAT_EQ(QuestModel(Record("IN_PROGRESS", progress, target, previous)).CalculateProgress(), fill)
            << progress << " of " << target << " from " << previous.value_or(0);
    }
}

// A record is read whole: a group's stars by its state, a timed quest's window from its start for its hours, and a
// fresh answer merged into the model that the page holds ends a claim only once the claimed step is gone.
TEST(QuestProgress, ARecordIsReadAndMergedWhole) {
    auto grouped = Record("IN_PROGRESS", 5, 10);
    grouped.Quest.GroupId = "mud";
    grouped.MultiplierBonus = 3;
    grouped.Quest.Reward = 40;
    grouped.Quest.LiveOpConfig = LiveOpConfigDto{DateTime::FromUnixMilliseconds(1'000'000), 2};
    const QuestModel quest(grouped);
    EXPECT_TRUE(quest.IsGroupQuest);
    EXPECT_FALSE(QuestModel(Record("IN_PROGRESS", 5, 10)).IsGroupQuest);
    EXPECT_FLOAT_EQ(quest.Stars.Value(), 1.5f);
    EXPECT_FLOAT_EQ(QuestModel(Record("CLAIMED", 10, 10)).Stars.Value(), 3);
    auto starless = Record("IN_PROGRESS", 5, 10);
    starless.Quest.StarsInProgress.reset();
    EXPECT_FLOAT_EQ(QuestModel(starless).Stars.Value(), 0);
    EXPECT_EQ(quest.TotalOxtalPoints(), 43);
    ASSERT_TRUE(quest.LiveOpConfig.Value());
    EXPECT_EQ(quest.LiveOpConfig.Value()->StartAt, DateTime::FromUnixMilliseconds(1'000'000));
    EXPECT_EQ(quest.LiveOpConfig.Value()->EndAt, DateTime::FromUnixMilliseconds(1'000'000) + TimeSpan::FromHours(2));

    const struct {
        std::string Status;
        int Target;
        bool Claiming;
    } answers[] = {
        {"READY_TO_CLAIM", 10, true}, // the same step, not yet claimed
        {"PROCESSING", 10, true},
        {"IN_PROGRESS", 40, false}, // the group's next step
        {"CLAIMED", 10, false},
    };
    for (const auto& [status, target, claiming] : answers) {
        QuestModel held(Record("READY_TO_CLAIM", 10, 10));
        held.IsClaiming.Set(true);
        auto fresh = Record(status, 10, target);
        fresh.MultiplierBonus = 2;
        held.UpdateFrom(QuestModel(fresh));
        EXPECT_EQ(held.IsClaiming.Value(), claiming) << status << " " << target;
        EXPECT_EQ(held.Target, target);
        EXPECT_EQ(EnumName(held.Status.Value()), status);
        EXPECT_EQ(held.MultiplierBonusOxtalPoints.Value(), 2);
    }
}

// A number that the server leaves out or sends as null reads as nothing: no points, a step with nothing to do, a
// window of no length, the first rank and sub-rank, a piece at level 0.
TEST(QuestProgress, ANumberLeftOutReadsAsNothing) {
    const QuestModel quest(FromJson<QuestWithProgressDto>(Json::Parse(R"({"status": "IN_PROGRESS", "progress": "0",
        "multiplierBonus": null, "quest": {"id": "quest", "reward": null, "tab": "ONCE", "period": "ONCE",
        "liveOpConfig": {"startAt": "2030-01-01T00:00:00Z"}}})")));
    EXPECT_EQ(quest.TotalOxtalPoints(), 0);
    EXPECT_FLOAT_EQ(quest.CalculateProgress(), 1);
    ASSERT_TRUE(quest.LiveOpConfig.Value());
    EXPECT_EQ(quest.LiveOpConfig.Value()->EndAt, quest.LiveOpConfig.Value()->StartAt);

    const RankModel rank(FromJson<RankDTO>(Json::Parse(R"({"name": "Copper", "subRank": null})")));
    EXPECT_EQ(rank.RankId, 0);
    EXPECT_EQ(rank.SubRank, 0);
    EXPECT_EQ(EquipmentModel(FromJson<EquipmentDTO>(Json::Parse(R"({"slot": "HEAD"})"))).Level.Value(), 0);
}

} // namespace
} // namespace Trelk::Core
