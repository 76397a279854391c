/*
 * Keeps the account's quest state in observable properties that views can follow. An answer
 * refreshes the list, the points and the multiplier through UpdateFrom, while the rank comes in
 * separately. The unclaimed counters are kept by increments, which move the total and the counter
 * of one tab together.
 */
#include "engagement/models/AccountQuestsModel.h"

#include "backend/utils/CollectionDiff.h"

namespace Trelk::Core::inline Models {

void AccountQuestsModel::UpdateFrom(const std::vector<std::shared_ptr<QuestModel>>& quests,
                                    const BigInteger& questPoints, float loyaltyMultiplier) {
    CollectionDiff::ApplyDiffKeepPosition(Quests, quests);
    QuestPoints.Set(questPoints);
    LoyaltyMultiplier.Set(loyaltyMultiplier);
}

void AccountQuestsModel::UpdateRank(const std::shared_ptr<RankModel>& rank) {
    // Compares ids, not pointers, since each answer may bring a new object for the same rank. The
    // first rank is stored because none is held yet; the argument itself must not be null.
    if (!Rank.Value() || Rank.Value()->RankId != rank->RankId) {
        Rank.Set(rank);
    }
}

// A negative delta counts down: with 5 unclaimed in total and 2 of them daily, a delta of -1 for
// DAILY leaves 4 and 1. Equal steps keep the total the sum of the tabs.
void AccountQuestsModel::UpdateNumberOfUnclaimedQuests(QuestTab tab, int delta) {
    UnclaimedQuests.Set(UnclaimedQuests.Value() + delta);
    Property<int>& counter = Counter(tab);
    counter.Set(counter.Value() + delta);
}

// Clears the total along with the tabs; a counter added for a new tab must join this list, or it
// would keep its old count.
void AccountQuestsModel::ResetUnclaimedQuestsCounters() {
    for (Property<int>* counter : {&UnclaimedWeeklyQuests, &UnclaimedDailyQuests, &UnclaimedOnceQuests,
                                   &UnclaimedSpecialQuests, &UnclaimedQuests, &UnclaimedSocialQuests}) {
        counter->Set(0);
    }
}

Property<int>& AccountQuestsModel::Counter(QuestTab tab) {
    switch (tab) {
    case QuestTab::ONCE:
        return UnclaimedOnceQuests;
    case QuestTab::SOCIAL:
        return UnclaimedSocialQuests;
    case QuestTab::DAILY:
        return UnclaimedDailyQuests;
    case QuestTab::WEEKLY:
        return UnclaimedWeeklyQuests;
    case QuestTab::SPECIAL:
        return UnclaimedSpecialQuests;
    }
    throw std::invalid_argument("Unknown quest tab");
}

} // namespace Trelk::Core::inline Models
