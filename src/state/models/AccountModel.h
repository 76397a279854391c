#pragma once

#include "app/utils/FloatCountDownReactiveProperty.h"
#include "state/models/CoordinateModel.h"
#include "state/models/GameBalancingModel.h"
#include "state/models/ResourceModel.h"

namespace Trelk::Core::inline Models {

class AdWatchCountModel;
class EventBoosterModel;
class WalletModel;

/// The player's account. Actions change it at once, and the server's snapshots overwrite it later.
/// An operation that fails leaves it unchanged.
class AccountModel : public Owner, public IDefaultData {
public:
    explicit AccountModel(GameBalancingModel& balancing);

    bool operator==(const AccountModel& other) const { return Id == other.Id; }
    /// Ignores a snapshot that is older than the last one applied.
    void UpdateFrom(const AccountModel& snapshot);

    float MaxPower() const { return _balancing.Configuration.MaxPower; }
    bool HasPower(float value) const { return value <= Power.Value(); }
    bool HasFullPower() const { return Power.Value() >= MaxPower(); }
    /// Raises what `DecreasePowerBy` would.
    void RequirePower(int amount) const;
    /// Starts the refill countdown unless it is running.
    void DecreasePowerBy(int amount);
    void IncreasePowerBy(int amount);
    /// Adds one period's power, and starts the next period while there is room for more.
    void RefillPower();
    /// Empty until the account and the balancing have arrived.
    std::optional<int> TryCalculateFullPowerRefillTimeInSecond() const;

    /// Ignores the case of symbols. No cost is always affordable.
    bool HasSufficientResources(const ResourceList& cost) const;
    bool HasSufficientResources(const std::shared_ptr<ResourceModel>& cost) const;
    /// The balance of exactly that symbol; raises when the account has none.
    ResourceModel& RequireResource(std::string_view symbol) const;
    void DecreaseResourcesBy(const ResourceList& cost);
    void DecreaseResourcesBy(const std::shared_ptr<ResourceModel>& cost);
    void IncreaseResourcesBy(const ResourceList& gain);
    void IncreaseResourcesBy(const std::shared_ptr<ResourceModel>& gain);
    void IncreaseResourcesBy(const std::vector<ResourceDTO>& gain);

    /// The balance at once and on each change; nothing until the account holds the symbol.
    Stream<double> ObserveResourceAmount(std::string symbol) const;
    Stream<double> ObserveResourceAmount(const std::shared_ptr<ResourceModel>& resource) const;
    Stream<double> ObserveResourceAmounts(ResourceList resources) const;

    /// The position of the highest level reached; -1 below the first.
    static int GetLevelIndex(const BigInteger& experiencePoints, const AccountLevelList& levels);
    int GetLevelIndex(const AccountLevelList& levels) const { return GetLevelIndex(ExperiencePoints.Value(), levels); }
    /// Calls back when a change of experience changes the level. `levels` must outlive the subscription.
    Subscription SubscribeToLevelIndex(const LifetimeToken& owner, const AccountLevelList& levels,
                                       std::function<void(int)> callback) const;

    bool IsMasterpieceRewardClaimed(int id) const { return ClaimedMasterpieceIds.Contains(id); }
    void AddClaimedMasterpieceID(int id) { ClaimedMasterpieceIds.Add(id); }

    /// Only a snapshot has one: `UpdateFrom` does not copy it.
    std::string Id;
    ObservableList<std::shared_ptr<ResourceModel>> Resources;
    DateTime UpdatedAt;
    Property<BigInteger> ExperiencePoints;
    Property<float> Power;
    Property<int> SkillPoints;
    FloatCountDownReactiveProperty MillisecondsUntilRefill{0, 1000, false};
    Property<std::string> WalletAddress;
    Property<int> LevelIndex;
    ObservableList<int> ClaimedMasterpieceIds;
    Property<int> AssignedNormalWorkers;
    Property<int> AssignedEventWorkers;
    Property<std::optional<CoordinateModel>> GlobalCoordinate;
    ObservableList<std::shared_ptr<EventBoosterModel>> EventBoosters;
    ObservableList<std::shared_ptr<WalletModel>> Wallets;
    ObservableList<std::shared_ptr<AdWatchCountModel>> AdWatchCounts;
    /// The time of the newest action queued, or of the newest server state accepted.
    int64_t LastUserActionEpochTimeMs = 0;

    /// False in a snapshot whose answer did not select that list, which then says nothing about it.
    bool ListsResources = true;
    bool ListsWallets = true;

private:
    void FollowBalancing();
    void StartRefillPeriod();
    void MergeAdWatchCounts(const AccountModel& snapshot);
    void RequireResources(const ResourceList& resources) const;

    GameBalancingModel& _balancing;
};

} // namespace Trelk::Core::inline Models
