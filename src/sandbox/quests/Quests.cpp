/*
 * Runs quests, the ranks that their points lead to, and the equipment that shows a rank. Gameplay
 * events pass through Count, which adds progress to the record of each matching quest;
 * CompleteQuest then turns a finished quest into points. Rank and equipment are not stored but
 * worked out from the points. Reads go through StandingOf, which combines the content of a quest
 * with the player's record and the current period. SetUp gives ready-made accounts their points
 * and finished quests.
 */
#include "sandbox/core/Feature.h"
#include "sandbox/research/Research.h"

#include <cmath>

namespace Trelk::Sandbox {
namespace {

constexpr std::array Tabs{"ONCE", "SOCIAL", "DAILY", "WEEKLY", "SPECIAL"};
constexpr std::array Periods{"ONCE", "DAILY", "WEEKLY", "SPECIAL"};
constexpr std::array Slots{"HEAD", "EYES", "FEET", "CHEST", "HAND_LEFT", "HAND_RIGHT"};
// The order matters: Equipment picks a set by rank index, and Definitions derives the tier from
// the position. Moving a set changes both.
constexpr std::array Sets{"DIRTY",     "WASHED", "FASHION", "WELDER", "SPACE",
                          "ASTRONAUT", "CYBER",  "PLASMA",  "COSMIC", "VANGUARD"};
constexpr std::array Tiers{"COMMON", "UNCOMMON", "RARE", "EPIC", "LEGENDARY", "MYTHIC"};
constexpr auto NotFulfilled = "Quest is not fulfilled";

/// A task of the content. A quest with steps is a group: one entry that moves from step to step.
struct QuestEntry {
    std::string Id;
    std::string Name;
    std::string Description;
    int Reward = 0;
    /// The kind of gameplay event that counts, and the resource or building it must concern; empty for any.
    std::string Kind;
    std::string Subject;
    // Used by quests without steps; a group takes its targets from Steps.
    int Target = 1;
    // Running totals, not amounts per step, because claiming a step does not reset the progress.
    // With steps 10 and 50, a player who claims at 10 needs 40 more.
    std::vector<int> Steps;
    std::string Tab;
    std::string Period;
    std::string Category = "GAME";
    std::string IngameLink;
    /// A timed quest, in hours from the first launch.
    std::optional<double> StartsAfterHours;
    std::optional<double> LastsHours;
    /// Shown, but locked and not counted, below this rank.
    int RequiredRank = 0;
};
BOOST_DESCRIBE_STRUCT(QuestEntry, (),
                      (Id, Name, Description, Reward, Kind, Subject, Target, Steps, Tab, Period, Category, IngameLink,
                       StartsAfterHours, LastsHours, RequiredRank))

struct RankEntry {
    std::string Name;
    int SubRank = 1;
    // Total points, not points since the rank before.
    int RequiredPoints = 0;
};
BOOST_DESCRIBE_STRUCT(RankEntry, (), (Name, SubRank, RequiredPoints))

struct QuestContent {
    static constexpr auto File = "quests.json";

    double LoyaltyMultiplier = 1;
    std::vector<RankEntry> Ranks;
    std::vector<QuestEntry> Quests;

    void Check(const ContentCheck& check) const {
        check.Unique(Quests, &QuestEntry::Id);
        check.That(!Ranks.empty() && Ranks.front().RequiredPoints == 0, "the first rank must need no points");
        // Strictly rising thresholds let RankIndexOf stop at the first rank that is out of reach,
        // and make sure that no rank is skipped over.
        for (size_t rank = 1; rank < Ranks.size(); ++rank) {
            check.At(Ranks[rank].Name)
                .That(Ranks[rank].RequiredPoints > Ranks[rank - 1].RequiredPoints,
                      "must need more points than the rank before");
        }
        for (const auto& quest : Quests) {
            const auto entry = check.At(quest.Id);
            // The constants are C strings, but comparing them with a std::string compares the
            // text.
            entry.That(std::ranges::count(Tabs, quest.Tab) == 1, "has an unknown tab");
            entry.That(std::ranges::count(Periods, quest.Period) == 1, "has an unknown period");
            entry.That(std::ranges::is_sorted(quest.Steps), "has steps that fall");
            // StartOf and IsRunning read the start and the length without checking both, so one
            // without the other must not get through.
            entry.That(quest.StartsAfterHours.has_value() == quest.LastsHours.has_value(),
                       "needs both a start and a length, or neither");
        }
    }
};
BOOST_DESCRIBE_STRUCT(QuestContent, (), (LoyaltyMultiplier, Ranks, Quests))

/// What the player has done towards one quest.
struct QuestRecord {
    std::string Id;
    double Progress = 0;
    /// The period that the progress belongs to; daily and weekly quests start afresh in the next.
    int ProgressPeriod = 0;
    // The period in which the quest was last claimed. Periods count from 0, so -1 means not
    // claimed yet. Groups track their claims in Step instead.
    int ClaimedPeriod = -1;
    /// The current step of a group.
    int Step = 0;
};
BOOST_DESCRIBE_STRUCT(QuestRecord, (), (Id, Progress, ProgressPeriod, ClaimedPeriod, Step))

struct QuestLog {
    static constexpr auto Collection = "quests";

    int64_t Points = 0;
    std::vector<QuestRecord> Records;
};
BOOST_DESCRIBE_STRUCT(QuestLog, (), (Points, Records))

const QuestContent& Content(const Context& player) {
    return player.Config<QuestContent>();
}

// Creates the record on first use, so merely viewing quests adds empty ones. Adding may move the
// vector's elements: a reference held from before must not be used after a call with a new id.
QuestRecord& RecordOf(const Context& player, const std::string& id) {
    auto& records = player.Own<QuestLog>().Records;
    if (auto* record = FindBy(records, &QuestRecord::Id, id)) {
        return *record;
    }
    return records.emplace_back(QuestRecord{.Id = id});
}

// Days are counted from the first launch rather than from midnight, so a daily quest renews at the
// hour of that launch. After 9.5 days the daily period is 9 and the weekly one 1. Other quests
// stay in period 0, so a claim on them holds for good.
int PeriodOf(const Context& player, const QuestEntry& quest) {
    const double days = (player.Now() - player.FirstLaunch()).TotalDays();
    if (quest.Period == "DAILY") {
        return static_cast<int>(std::floor(days));
    }
    return quest.Period == "WEEKLY" ? static_cast<int>(std::floor(days / 7)) : 0;
}

/// The index of the rank that the points reach.
int RankIndexOf(const Context& player, int64_t points) {
    const auto& ranks = Content(player).Ranks;
    int index = 0;
    // With thresholds 0, 100 and 300, 150 points give index 1 and exactly 300 give index 2. Points
    // beyond the last threshold stay at the last rank.
    while (index + 1 < std::ssize(ranks) && ranks[index + 1].RequiredPoints <= points) {
        ++index;
    }
    return index;
}

int CurrentRankIndex(const Context& player) {
    return RankIndexOf(player, player.Own<QuestLog>().Points);
}

bool IsForeshadowed(const Context& player, const QuestEntry& quest) {
    // RequiredRank counts from 1 and the index from 0, hence the + 1. At index 1 the player has
    // rank 2, so a quest that requires 3 is locked and one that requires 2 is open. A requirement
    // of 0 or 1 locks nothing.
    return CurrentRankIndex(player) + 1 < quest.RequiredRank;
}

DateTime StartOf(const Context& player, const QuestEntry& quest) {
    return player.FirstLaunch() + TimeSpan::FromHours(*quest.StartsAfterHours);
}

// The start is included and the end is not: starting after 24 hours and lasting 48, a quest runs
// from hour 24 to just before hour 72. Count uses this to decide what adds progress; CompleteQuest
// does not ask, so a quest finished in time can still be claimed later.
bool IsRunning(const Context& player, const QuestEntry& quest) {
    if (!quest.StartsAfterHours) {
        return true;
    }
    const DateTime start = StartOf(player, quest);
    return player.Now() >= start && player.Now() < start + TimeSpan::FromHours(*quest.LastsHours);
}

/// A quest as the player sees it now.
struct Standing {
    // Refers to the content instead of copying it, so a Standing must not outlive the content.
    const QuestEntry& Quest;
    int Target;
    std::optional<int> PreviousTarget;
    double Progress;
    bool IsClaimed;
    int Step;

    // Compares the exact progress: 9.7 of 10 is not ready.
    bool IsReady() const { return !IsClaimed && Progress >= Target; }
};

Standing StandingOf(const Context& player, const QuestEntry& quest) {
    const QuestRecord& record = RecordOf(player, quest.Id);
    const int period = PeriodOf(player, quest);
    // Progress from an earlier period reads as 0 here, although the record keeps the old number
    // until Count next touches it. Progress left unclaimed when a daily or weekly period ends is
    // therefore lost.
    const double progress = record.ProgressPeriod == period ? record.Progress : 0;
    if (quest.Steps.empty()) {
        return {quest, quest.Target, std::nullopt, progress, record.ClaimedPeriod == period, 0};
    }
    const int steps = static_cast<int>(quest.Steps.size());
    // Once all steps are claimed, Step equals the number of steps and would point past the end.
    // With steps 10 and 50 and Step 2, the group shows the last step, with target 50 and previous
    // target 10, and counts as claimed.
    const int step = std::min(record.Step, steps - 1);
    return {quest,    quest.Steps[step],    step > 0 ? std::optional(quest.Steps[step - 1]) : std::nullopt,
            progress, record.Step >= steps, step};
}

int BonusOf(const Context& player, const QuestEntry& quest) {
    // Just the extra on top of the reward. The small addend offsets rounding: with a multiplier of
    // 1.2 and a reward of 100 the product comes out slightly below 20, and would be floored to 19
    // without it.
    return static_cast<int>(std::floor(quest.Reward * (Content(player).LoyaltyMultiplier - 1) + 1e-9));
}

Json QuestValue(const Context& player, const Standing& standing) {
    const QuestEntry& quest = standing.Quest;
    auto value = Json::Object({{"id", quest.Id},
                               {"name", quest.Name},
                               {"description", quest.Description},
                               {"reward", quest.Reward},
                               {"type", quest.Kind},
                               {"target", standing.Target},
                               {"groupId", quest.Steps.empty() ? "" : quest.Id},
                               {"period", quest.Period},
                               {"previousTarget", standing.PreviousTarget ? Json(*standing.PreviousTarget) : Json()},
                               {"category", quest.Category},
                               {"tab", quest.Tab},
                               {"ingameLink", quest.IngameLink}});
    // A group's stars are its steps: those done, and those done once this one is claimed.
    value["starsInProgress"] = quest.Steps.empty() ? Json() : Json(standing.Step + (standing.IsClaimed ? 1 : 0));
    // For a group of three with one step claimed, starsInProgress is 1 and starsComplete 2. When
    // all are claimed, both are 3.
    value["starsComplete"] = quest.Steps.empty() ? Json() : Json(standing.Step + 1);
    value["liveOpConfig"] =
        quest.StartsAfterHours
            ? Json::Object({{"startAt", ToJson(StartOf(player, quest))}, {"duration", *quest.LastsHours}})
            : Json();
    return value;
}

std::string StatusOf(const Standing& standing) {
    // Does not take the rank into account: a locked quest is marked by isForeshadowed alone.
    return standing.IsClaimed ? "CLAIMED" : standing.IsReady() ? "READY_TO_CLAIM" : "IN_PROGRESS";
}

Json Progresses(const Context& player) {
    auto progresses = Json::Array();
    for (const auto& quest : Content(player).Quests) {
        const Standing standing = StandingOf(player, quest);
        progresses.Add(Json::Object({{"status", StatusOf(standing)},
                                     {"progress", static_cast<int64_t>(standing.Progress)},
                                     {"quest", QuestValue(player, standing)},
                                     {"multiplierBonus", BonusOf(player, quest)},
                                     {"isForeshadowed", IsForeshadowed(player, quest)}}));
    }
    return progresses;
}

Json RankValue(const Context& player) {
    const auto& ranks = Content(player).Ranks;
    const int index = CurrentRankIndex(player);
    const bool hasNext = index + 1 < std::ssize(ranks);
    // Reads the next rank when there is one and gives null at the last rank, so the index never
    // runs past the end. The next rank's name is an empty string there instead.
    const auto next = [&](auto read) { return hasNext ? Json(read(ranks[index + 1])) : Json(); };
    return Json::Object({{"rankId", index + 1},
                         {"name", ranks[index].Name},
                         {"subRank", ranks[index].SubRank},
                         {"nextRankId", hasNext ? Json(index + 2) : Json()},
                         {"nextRank", hasNext ? ranks[index + 1].Name : ""},
                         {"nextSubRank", next([](const RankEntry& rank) { return rank.SubRank; })},
                         {"nextRankRequiredPoints", next([](const RankEntry& rank) { return rank.RequiredPoints; })}});
}

/// Each rank dresses the avatar in the next set; the sub-rank is the level of every piece.
Json Equipment(const Context& player) {
    const int index = CurrentRankIndex(player);
    const auto& rank = Content(player).Ranks[index];
    auto pieces = Json::Array();
    for (const char* slot : Slots) {
        // Ranks beyond the number of sets keep the last one: with ten sets, a rank index of 12
        // still gives index 9.
        const std::string set = Sets[std::min<size_t>(index, Sets.size() - 1)];
        pieces.Add(
            Json::Object({{"slot", slot}, {"level", rank.SubRank}, {"definitionId", std::string(slot) + "_" + set}}));
    }
    return pieces;
}

// Tells whether claiming what is ready now would lift the player to a new rank. With 90 points, a
// threshold of 100 and a ready quest worth 10, it would. A group adds one reward, even if its
// progress already covers several steps.
bool HasEquipmentUpgrades(const Context& player) {
    int64_t reachable = player.Own<QuestLog>().Points;
    for (const auto& quest : Content(player).Quests) {
        // The same conditions as in CompleteQuest; if they drifted apart, upgrades would be
        // promised that cannot be claimed.
        if (StandingOf(player, quest).IsReady() && !IsForeshadowed(player, quest)) {
            reachable += quest.Reward + BonusOf(player, quest);
        }
    }
    return RankIndexOf(player, reachable) > CurrentRankIndex(player);
}

Json Definitions() {
    auto definitions = Json::Array();
    for (size_t set = 0; set < Sets.size(); ++set) {
        for (const char* slot : Slots) {
            definitions.Add(Json::Object({{"id", std::string(slot) + "_" + Sets[set]},
                                          {"slot", slot},
                                          {"tier", Tiers[set * Tiers.size() / Sets.size()]},
                                          {"set", Sets[set]}}));
        }
    }
    return definitions;
}

// Failures come back as a result with `success` false instead of being thrown. A successful call
// claims one step of a group, so a player whose progress covers several steps calls it once for
// each.
Json CompleteQuest(const Call& call) {
    const auto id = call.Argument<std::string>("questId");
    const auto* quest = FindBy(Content(call).Quests, &QuestEntry::Id, id);
    if (quest == nullptr) {
        return Json::Object({{"success", false}, {"error", fmt::format("There is no quest {}", id)}});
    }
    const Standing standing = StandingOf(call, *quest);
    if (!standing.IsReady() || IsForeshadowed(call, *quest)) {
        return Json::Object({{"success", false}, {"error", NotFulfilled}});
    }
    QuestRecord& record = RecordOf(call, id);
    if (quest->Steps.empty()) {
        // Blocks a second claim in the same period. When the period moves on, the numbers differ
        // and a daily or weekly quest is open again.
        record.ClaimedPeriod = PeriodOf(call, *quest);
    } else {
        ++record.Step;
    }
    // A group pays its full reward for every step.
    call.Own<QuestLog>().Points += quest->Reward + BonusOf(call, *quest);
    return Json::Object({{"success", true}, {"error", Json()}});
}

void Count(const Context& player, const GameplayEvent& event) {
    for (const auto& quest : Content(player).Quests) {
        // An event is dropped for locked quests and for those outside their time, not saved up:
        // progress starts with what happens after the rank is reached.
        if (quest.Kind != event.Kind || (!quest.Subject.empty() && quest.Subject != event.Subject) ||
            IsForeshadowed(player, quest) || !IsRunning(player, quest)) {
            continue;
        }
        QuestRecord& record = RecordOf(player, quest.Id);
        const int period = PeriodOf(player, quest);
        if (record.ProgressPeriod != period) {
            // The first event of a new period clears the progress. ClaimedPeriod and Step are
            // carried over, so a group keeps the steps it has claimed.
            record = QuestRecord{
                .Id = quest.Id, .ProgressPeriod = period, .ClaimedPeriod = record.ClaimedPeriod, .Step = record.Step};
        }
        // StandingOf looks up the same record again. As that exists by now, nothing is added and
        // `record` stays valid.
        if (!StandingOf(player, quest).IsClaimed) {
            record.Progress += event.Amount;
        }
    }
}

/// Whether a ready-made account, being as far as it is, has long since done a quest that comes once.
bool HasDone(const Context& player, const Preset& preset, const QuestEntry& quest,
             const std::set<std::string>& researched) {
    // Quests that repeat would otherwise begin already claimed, and locked ones would be finished
    // before the rank that opens them.
    if (!preset.IsDeveloped || quest.Period != "ONCE" || quest.Category != "GAME" || IsForeshadowed(player, quest)) {
        return false;
    }
    // The subject stands for a resource or building that the account must have researched before
    // it could have done anything with it.
    if (!quest.Subject.empty() && !researched.contains(quest.Subject)) {
        return false;
    }
    // Levels are indexed from 0, so reaching index 10 takes 10 gains: a target of 10 counts as
    // done there, one of 11 does not.
    return quest.Kind != "LEVEL_GAINED" || quest.Target <= preset.LevelIndex;
}

/// A ready-made account has climbed its ranks and claimed the quests that it has outgrown; what comes daily or
/// weekly starts afresh, as it would for any player.
void SetUp(const Context& player, const Preset& preset) {
    auto& log = player.Own<QuestLog>();
    // Must come before the loop: HasDone asks for the rank, which is worked out from these points.
    // The quests marked below add nothing to them.
    log.Points = preset.QuestPoints;
    const auto researched = ResearchedBy(player, preset);
    for (const auto& quest : Content(player).Quests) {
        if (HasDone(player, preset, quest, researched)) {
            QuestRecord& record = RecordOf(player, quest.Id);
            record.Progress = quest.Steps.empty() ? quest.Target : quest.Steps.back();
            // HasDone lets through quests of period ONCE, for which PeriodOf gives 0, so this
            // marks them as claimed for good.
            record.ClaimedPeriod = 0;
            // For a group this is one past the last step, which StandingOf reads as fully claimed.
            // Without steps it is 0.
            record.Step = static_cast<int>(quest.Steps.size());
        }
    }
}

void Install(Registry& registry) {
    registry.Load<QuestContent>();
    registry.OnAccountCreated(SetUp);
    registry.Field("Account", "questProgresses", [](const Call& call) { return Progresses(call); });
    registry.Field("Account", "questPoints", [](const Call& call) { return call.Own<QuestLog>().Points; });
    registry.Field("Account", "rank", [](const Call& call) { return RankValue(call); });
    registry.Field("Account", "equipment", [](const Call& call) { return Equipment(call); });
    registry.Field("Account", "loyaltyMultiplier", [](const Call& call) { return Content(call).LoyaltyMultiplier; });
    registry.Field("Account", "hasEquipmentUpgrades", [](const Call& call) { return HasEquipmentUpgrades(call); });
    registry.Query("equipmentDefinitions", [](const Call&) { return Definitions(); });
    registry.Mutation("completeQuest", CompleteQuest);
    registry.OnGameplay(Count);
}

const Feature Quests(Install);

} // namespace
} // namespace Trelk::Sandbox
