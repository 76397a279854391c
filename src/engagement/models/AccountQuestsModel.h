#pragma once

#include "engagement/models/EquipmentModels.h"
#include "engagement/models/QuestModel.h"
#include "platform/reactive/ObservableList.h"

namespace Trelk::Core::inline Models {

/// The account's quests, its quest points and rank, what its avatar wears, and what waits to be claimed.
class AccountQuestsModel {
public:
    void UpdateFrom(const std::vector<std::shared_ptr<QuestModel>>& quests, const BigInteger& questPoints,
                    float loyaltyMultiplier);
    /// An answer with the rank already held changes nothing, not even its sub-rank.
    void UpdateRank(const std::shared_ptr<RankModel>& rank);
    void UpdateEquipment(const std::shared_ptr<EquipmentCollectionModel>& equipments) { Equipments.Set(equipments); }
    void UpdateNumberOfUnclaimedQuests(QuestTab tab, int delta);
    void ResetUnclaimedQuestsCounters();

    ObservableList<std::shared_ptr<QuestModel>> Quests;
    Property<BigInteger> QuestPoints;
    Property<int> UnclaimedQuests;
    Property<int> UnclaimedOnceQuests;
    Property<int> UnclaimedDailyQuests;
    Property<int> UnclaimedWeeklyQuests;
    Property<int> UnclaimedSpecialQuests;
    Property<int> UnclaimedSocialQuests;
    Property<std::shared_ptr<RankModel>> Rank;
    Property<std::shared_ptr<EquipmentCollectionModel>> Equipments;
    Property<float> LoyaltyMultiplier;

private:
    Property<int>& Counter(QuestTab tab);
};

} // namespace Trelk::Core::inline Models
