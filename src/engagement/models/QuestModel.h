#pragma once

#include "engagement/dtos/QuestDTOs.h"
#include "platform/reactive/Property.h"

namespace Trelk::Core::inline Models {

BOOST_DEFINE_ENUM_CLASS(QuestStatus, READY_TO_CLAIM, IN_PROGRESS, CLAIMED, PROCESSING, FAILED)
/// The tab of the quests page; the value is the index of its button.
BOOST_DEFINE_ENUM_CLASS(QuestTab, ONCE, SOCIAL, DAILY, WEEKLY, SPECIAL)
BOOST_DEFINE_ENUM_CLASS(QuestPeriod, ONCE, DAILY, WEEKLY, SPECIAL)

/// When a timed quest runs, in the time provider's clock.
struct LiveOpConfig {
    DateTime StartAt;
    DateTime EndAt;

    bool operator==(const LiveOpConfig&) const = default;
};

/// One quest and the player's progress in it. Fresh answers are merged into the model that views hold.
class QuestModel {
public:
    explicit QuestModel(const QuestWithProgressDto& record);

    bool operator==(const QuestModel& other) const { return Id == other.Id; }
    void UpdateFrom(const QuestModel& other);

    bool IsReadyToClaim() const { return Status.Value() == QuestStatus::READY_TO_CLAIM; }
    int TotalOxtalPoints() const { return OxtalPoint + MultiplierBonusOxtalPoints.Value(); }
    /// The fill of the bar, from the previous step's target; 1 once the target is reached.
    float CalculateProgress() const;

    std::string Id;
    std::string Name;
    std::string Description;
    /// The reward, before the loyalty bonus.
    int OxtalPoint = 0;
    std::string Type;
    std::string Category;
    int Target = 0;
    QuestTab Tab = QuestTab::ONCE;
    std::string IngameLink;
    QuestPeriod Period = QuestPeriod::ONCE;
    Property<std::optional<Models::LiveOpConfig>> LiveOpConfig;
    bool IsGroupQuest = false;
    Property<QuestStatus> Status;
    Property<BigInteger> Progress;
    Property<float> Stars;
    std::optional<int> PreviousTarget;
    Property<int> MultiplierBonusOxtalPoints;
    Property<bool> IsClaiming{false};
    Property<bool> IsForeshadowed;
};

/// The player's quest rank and the one after it.
struct RankModel {
    explicit RankModel(const RankDTO& record)
        : RankId(record.RankId),
          Name(record.Name),
          SubRank(record.SubRank),
          NextRankId(record.NextRankId),
          NextRank(record.NextRank),
          NextSubRank(record.NextSubRank),
          NextRankRequiredPoints(record.NextRankRequiredPoints.value_or(0)) {}

    const int RankId;
    const std::string Name;
    const int SubRank;
    const std::optional<int> NextRankId;
    const std::string NextRank;
    const std::optional<int> NextSubRank;
    const int NextRankRequiredPoints;
};

} // namespace Trelk::Core::inline Models
