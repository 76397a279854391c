#include "engagement/models/QuestModel.h"

#include "platform/text/Enum.h"

namespace Trelk::Core::inline Models {

QuestModel::QuestModel(const QuestWithProgressDto& record)
    : Id(record.Quest.Id),
      Name(record.Quest.Name),
      Description(record.Quest.Description),
      OxtalPoint(record.Quest.Reward),
      Type(record.Quest.Type),
      Category(record.Quest.Category),
      Target(record.Quest.Target),
      Tab(ParseEnum<QuestTab>(record.Quest.Tab)),
      IngameLink(record.Quest.IngameLink),
      Period(ParseEnum<QuestPeriod>(record.Quest.Period)),
      IsGroupQuest(!record.Quest.GroupId.empty()),
      Status(ParseEnum<QuestStatus>(record.Status)),
      Progress(record.Progress),
      PreviousTarget(record.Quest.PreviousTarget),
      MultiplierBonusOxtalPoints(record.MultiplierBonus),
      IsForeshadowed(record.IsForeshadowed) {
    if (const auto& window = record.Quest.LiveOpConfig) {
        LiveOpConfig.Set(
            Models::LiveOpConfig{window->StartAt, window->StartAt + TimeSpan::FromHours(window->Duration)});
    }
    const auto stars =
        Status.Value() == QuestStatus::CLAIMED ? record.Quest.StarsComplete : record.Quest.StarsInProgress;
    Stars.Set(stars.value_or(0));
}

void QuestModel::UpdateFrom(const QuestModel& other) {
    if (&other == this) {
        return;
    }
    Name = other.Name;
    Description = other.Description;
    OxtalPoint = other.OxtalPoint;
    Type = other.Type;
    Category = other.Category;
    // A claim ends once the claimed step is gone: the quest is claimed, or a group quest has moved on to a
    // further step. An answer that still holds the same step (being processed, or not yet reached by the
    // claim) keeps the claim running, so that the step cannot be claimed twice.
    const bool movedOn = other.Target != Target;
    // The target goes first, so that views which follow the status and the progress draw the new step whole.
    Target = other.Target;
    Stars.Set(other.Stars.Value());
    Status.Set(other.Status.Value());
    Progress.Set(other.Progress.Value());
    IsForeshadowed.Set(other.IsForeshadowed.Value());
    Period = other.Period;
    if (Status.Value() == QuestStatus::CLAIMED || movedOn) {
        IsClaiming.Set(false);
    }
    MultiplierBonusOxtalPoints.Set(other.MultiplierBonusOxtalPoints.Value());
}

float QuestModel::CalculateProgress() const {
    const int base = PreviousTarget.value_or(0);
    const int span = Target - base;
    const BigInteger done = Progress.Value() - BigInteger(base);
    if (done >= BigInteger(span)) {
        return 1;
    }
    return static_cast<float>(done.ToDouble() / span);
}

} // namespace Trelk::Core::inline Models
