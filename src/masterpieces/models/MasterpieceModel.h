#pragma once

#include "app/utils/ReactiveExtensionMethods.h"
#include "masterpieces/models/MasterpieceLeaderboardModel.h"
#include "masterpieces/models/MasterpieceRewardModels.h"
#include "platform/time/DateTime.h"

#include <boost/describe.hpp>

namespace Trelk::Core::inline Models {

class ResourceModel;

BOOST_DEFINE_ENUM_CLASS(MasterpieceType, SOLO, SQUAD)

/// One resource that a build takes.
class MasterpieceResourceProgressModel {
public:
    MasterpieceResourceProgressModel(std::shared_ptr<ResourceModel> resource, float consumedPowerPerUnit)
        : Resource(std::move(resource)), ConsumedPowerPerUnit(consumedPowerPerUnit) {}

    void UpdateFrom(const MasterpieceResourceProgressModel& other);

    bool IsComplete() const { return RemainingAmount() <= 0; }
    /// Negative when more than the target was given.
    double RemainingAmount() const;

    /// What all players have given so far.
    const std::shared_ptr<ResourceModel> Resource;
    Property<float> Target;
    float ConsumedPowerPerUnit;
};

/// The player's own standing on one build.
class MasterpieceContributionModel {
public:
    MasterpieceContributionModel();

    void UpdateFrom(const MasterpieceContributionModel& other);

    /// Empty, not null, until the server sends one.
    const std::shared_ptr<LiteProfileModel> Profile;
    /// 0 or less when the player is not ranked.
    Property<int> Position;
    Property<float> MasterpiecePoints;
    ObservableList<std::shared_ptr<ResourceModel>> SpentItems;
};

/// A build that all players contribute to. Its rows merge by position, so a view bound to one stays valid.
class MasterpieceModel : public IInitializableModel {
public:
    /// The key in a repository.
    std::string Id() const { return std::to_string(MasterpieceId.Value()); }
    void UpdateFrom(const MasterpieceModel& other);

    bool IsComplete() const { return CollectedPoints.Value() >= RequiredPoints.Value(); }
    /// A fraction, which passes 1 when more than the required points were collected.
    float GetProgressPercentage() const { return CollectedPoints.Value() / RequiredPoints.Value(); }
    /// The highest stage that the player's own points reach, or -1.
    int GetCurrentStageRewardModelIndex() const;
    /// Whether the player has claimed already is for the account to say.
    bool IsClaimable() const { return IsComplete() && GetCurrentStageRewardModelIndex() >= 0; }

    /// Both columns of every stage reached.
    ItemList GetStageRewardsToBeGranted() const;
    /// Tiers add up: a rank earns every tier that covers it.
    ItemList GetLeaderboardRewards() const;
    /// Combined copies of the stage rewards and, once the build is complete, the rank rewards.
    ItemList GetRewards() const;

    MasterpieceType Type = MasterpieceType::SOLO;
    Property<int> MasterpieceId;
    Property<std::string> Name;
    Property<float> CollectedPoints;
    Property<float> RequiredPoints;
    ObservableList<std::shared_ptr<MasterpieceResourceProgressModel>> Resources;
    ObservableList<std::shared_ptr<MasterpieceLeaderboardModel>> SoloLeaderboard;
    ObservableList<std::shared_ptr<SquadLeaderboardEntryModel>> SquadLeaderboard;
    /// Never null.
    std::shared_ptr<MasterpieceContributionModel> PlayerContribution = std::make_shared<MasterpieceContributionModel>();
    ObservableList<std::shared_ptr<MasterpieceRewardStageModel>> RewardStages;
    std::optional<DateTime> StartedAt;
    /// Selects the build's art.
    Property<std::string> AddressableLabel;
    ObservableList<std::shared_ptr<LeaderboardRewardModel>> LeaderboardRewards;
    std::optional<int> EventId;
};

} // namespace Trelk::Core::inline Models
