/*
 * Merges newly received build data into models that stay alive, and works out which rewards the
 * player has earned. An update flows down from the build to its resources, contribution,
 * leaderboards and reward lists. GetRewards joins two paths: stages depend on the player's own
 * points, leaderboard tiers on the player's rank, and the tiers count only once the build is
 * complete.
 */
#include "masterpieces/models/MasterpieceModel.h"

#include "auth/models/LiteProfileModel.h"
#include "backend/utils/CollectionDiff.h"
#include "masterpieces/utils/ItemModelUtils.h"
#include "state/models/ResourceModel.h"

namespace Trelk::Core::inline Models {

namespace {

void Append(ItemList& list, const ItemList& more) {
    list.insert(list.end(), more.begin(), more.end());
}

} // namespace

void MasterpieceResourceProgressModel::UpdateFrom(const MasterpieceResourceProgressModel& other) {
    // Merged in place, because the pointer is const and views subscribe to this resource's amount.
    Resource->UpdateFrom(*other.Resource);
    Target.Set(other.Target.Value());
    ConsumedPowerPerUnit = other.ConsumedPowerPerUnit;
}

double MasterpieceResourceProgressModel::RemainingAmount() const {
    return Target.Value() - Resource->Amount.Value();
}

MasterpieceContributionModel::MasterpieceContributionModel() : Profile(std::make_shared<LiteProfileModel>()) {}

void MasterpieceContributionModel::UpdateFrom(const MasterpieceContributionModel& other) {
    Profile->UpdateFrom(*other.Profile);
    Position.Set(other.Position.Value());
    MasterpiecePoints.Set(other.MasterpiecePoints.Value());
    UpdatableUtil::UpdateCollection(other.SpentItems.Items(), SpentItems);
}

void MasterpieceModel::UpdateFrom(const MasterpieceModel& other) {
    MasterpieceId.Set(other.MasterpieceId.Value());
    Name.Set(other.Name.Value());
    CollectedPoints.Set(other.CollectedPoints.Value());
    RequiredPoints.Set(other.RequiredPoints.Value());
    PlayerContribution->UpdateFrom(*other.PlayerContribution);
    Type = other.Type;
    AddressableLabel.Set(other.AddressableLabel.Value());
    EventId = other.EventId;
    StartedAt = other.StartedAt;
    UpdatableUtil::UpdateCollection(other.Resources.Items(), Resources);
    UpdatableUtil::UpdateCollection(other.SoloLeaderboard.Items(), SoloLeaderboard);
    UpdatableUtil::UpdateCollection(other.SquadLeaderboard.Items(), SquadLeaderboard);
    UpdatableUtil::UpdateCollection(other.RewardStages.Items(), RewardStages);
    UpdatableUtil::UpdateCollection(other.LeaderboardRewards.Items(), LeaderboardRewards);
    // Raised last, so whoever waits for it finds the fields above filled.
    IsInitialized.Set(true);
}

// Walks down from the last stage, so it relies on stages sorted by rising points. With stages at
// 100, 500 and 1000, 600 points fail the third and stop at index 1; 50 points, or an empty list,
// give -1.
int MasterpieceModel::GetCurrentStageRewardModelIndex() const {
    const float points = PlayerContribution->MasterpiecePoints.Value();
    int index = RewardStages.Count() - 1;
    while (index >= 0 && points < static_cast<float>(RewardStages[index]->RequiredMasterpiecePoints)) {
        --index;
    }
    return index;
}

ItemList MasterpieceModel::GetStageRewardsToBeGranted() const {
    ItemList rewards;
    for (int index = 0, reached = GetCurrentStageRewardModelIndex(); index <= reached; ++index) {
        Append(rewards, RewardStages[index]->Rewards);
        Append(rewards, RewardStages[index]->BattlePassRewards);
    }
    return rewards;
}

ItemList MasterpieceModel::GetLeaderboardRewards() const {
    const int rank = PlayerContribution->Position.Value();
    ItemList rewards;
    for (const auto& tier : LeaderboardRewards) {
        // An unranked player's 0 would pass the test against any positive Top, hence the first
        // check. Rank 3 with tiers up to 1, 5 and 10 earns the last two.
        if (rank > 0 && tier->Top.Value() >= rank) {
            Append(rewards, tier->Rewards);
        }
    }
    return rewards;
}

ItemList MasterpieceModel::GetRewards() const {
    ItemList rewards = GetStageRewardsToBeGranted();
    if (IsComplete()) {
        Append(rewards, GetLeaderboardRewards());
    }
    // The lists so far share their items with the reward models; combining works on clones, so
    // those keep their amounts.
    return ItemModelUtils::CombineItems(rewards);
}

} // namespace Trelk::Core::inline Models
