#pragma once

#include "platform/reactive/Property.h"
#include "state/models/IItemModel.h"

namespace Trelk::Core::inline Models {

/// What a player earns for contributing so many points. Both columns are granted together.
struct MasterpieceRewardStageModel {
    void UpdateFrom(const MasterpieceRewardStageModel& other) { *this = other; }

    int RequiredMasterpiecePoints = 0;
    ItemList Rewards;
    ItemList BattlePassRewards;
};

/// What the ranks from 1 down to `Top` earn when a build is complete.
struct LeaderboardRewardModel {
    void UpdateFrom(const LeaderboardRewardModel& other) {
        Top.Set(other.Top.Value());
        Rewards = other.Rewards;
    }

    Property<int> Top;
    /// The tier of the better ranks; null for the first.
    Property<std::shared_ptr<LeaderboardRewardModel>> Previous;
    ItemList Rewards;
};

} // namespace Trelk::Core::inline Models
