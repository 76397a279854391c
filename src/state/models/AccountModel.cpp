/*
 * Keeps the player's balances, power and level as observable values, so that watchers follow both
 * local actions and server snapshots. Spending and gaining check the whole request before the
 * first write, which is what keeps a failed call from leaving half a change. Power refills in a
 * loop: spending starts a countdown, its end adds power, and a new countdown starts until the
 * power is full. The level is derived from experience and needs the balancing data, so that link
 * and the refill wait until the balancing is initialized.
 */
#include "state/models/AccountModel.h"

#include "backend/utils/CollectionDiff.h"
#include "platform/numerics/Math.h"
#include "state/models/AdWatchCountModel.h"
#include "state/models/EventBoosterModel.h"
#include "state/models/WalletModel.h"
#include "state/production/AccountCore.h"

namespace Trelk::Core::inline Models {

namespace {

// Turns null into an empty list, so a null cost is affordable, a null gain changes nothing, and a
// stream for a null resource stays silent.
ResourceList ListOf(const std::shared_ptr<ResourceModel>& resource) {
    return resource ? ResourceList{resource} : ResourceList{};
}

std::string DescribeCost(const ResourceList& cost) {
    std::vector<std::string> entries;
    for (const auto& entry : cost) {
        entries.push_back(fmt::format("{} {}", entry->Amount.Value(), entry->Symbol.Value()));
    }
    return Join(entries, ", ");
}

} // namespace

AccountModel::AccountModel(GameBalancingModel& balancing) : _balancing(balancing) {
    WhenInitialized(Life(), _balancing, [this] { FollowBalancing(); });
}

void AccountModel::FollowBalancing() {
    // LevelIndex is written here and not in UpdateFrom, so a snapshot's experience reaches the
    // level only through this subscription.
    ExperiencePoints.Subscribe(Life(), [this] { LevelIndex.Set(GetLevelIndex(_balancing.Levels)); });
    MillisecondsUntilRefill.SubscribeOnReachedMinValue(Life(), [this] { RefillPower(); });
}

void AccountModel::UpdateFrom(const AccountModel& snapshot) {
    // A snapshot with the same time as the last one is still applied; only a strictly older one is
    // dropped.
    if (UpdatedAt > snapshot.UpdatedAt) {
        return;
    }
    UpdatedAt = snapshot.UpdatedAt;
    ExperiencePoints.Set(snapshot.ExperiencePoints.Value());
    if (snapshot.ListsResources) {
        CollectionDiff::ApplyDiff(Resources, snapshot.Resources.Items());
    }
    Power.Set(snapshot.Power.Value());
    MillisecondsUntilRefill.Set(snapshot.MillisecondsUntilRefill.Value());
    SkillPoints.Set(snapshot.SkillPoints.Value());
    WalletAddress.Set(snapshot.WalletAddress.Value());
    AssignedNormalWorkers.Set(snapshot.AssignedNormalWorkers.Value());
    AssignedEventWorkers.Set(snapshot.AssignedEventWorkers.Value());
    GlobalCoordinate.Set(snapshot.GlobalCoordinate.Value());
    CollectionDiff::ApplyDiff(EventBoosters, snapshot.EventBoosters.Items());
    if (snapshot.ListsWallets) {
        CollectionDiff::ApplyDiff(Wallets, snapshot.Wallets.Items());
    }
    MergeAdWatchCounts(snapshot);
    // Claims are only added. One made locally stays even if the snapshot does not list it yet, and
    // an id already held is not added twice.
    for (const int id : snapshot.ClaimedMasterpieceIds) {
        if (!IsMasterpieceRewardClaimed(id)) {
            AddClaimedMasterpieceID(id);
        }
    }
    // Set last, so that whoever waits for the account finds the snapshot's values already in
    // place.
    IsInitialized.Set(true);
}

// Counts are matched by placement and updated in place, which keeps their subscribers. A placement
// that the snapshot lacks keeps its old count. A new one is added as the snapshot's own object,
// shared and not copied.
void AccountModel::MergeAdWatchCounts(const AccountModel& snapshot) {
    for (const auto& fresh : snapshot.AdWatchCounts) {
        if (const auto held = AdWatchCounts.Find([&](const auto& count) { return *count == *fresh; })) {
            held->UpdateFrom(*fresh);
        } else {
            AdWatchCounts.Add(fresh);
        }
    }
}

void AccountModel::RequirePower(int amount) const {
    if (!HasPower(static_cast<float>(amount))) {
        throw std::runtime_error(fmt::format("Insufficient power ({}) cannot decrease by {}", Power.Value(), amount));
    }
}

void AccountModel::DecreasePowerBy(int amount) {
    RequirePower(amount);
    Power.Set(Power.Value() - static_cast<float>(amount));
    if (MillisecondsUntilRefill.Value() <= 0) {
        StartRefillPeriod();
    }
}

void AccountModel::IncreasePowerBy(int amount) {
    // The countdown is left running even if this fills the power. When it ends, RefillPower stays
    // at the maximum and starts no further period.
    Power.Set(std::min(Power.Value() + static_cast<float>(amount), MaxPower()));
}

void AccountModel::RefillPower() {
    Power.Set(std::min(MaxPower(), Power.Value() + _balancing.Configuration.PowerPerRefill));
    if (!HasFullPower()) {
        StartRefillPeriod();
    }
}

void AccountModel::StartRefillPeriod() {
    MillisecondsUntilRefill.Set(static_cast<float>(_balancing.Configuration.MillisecondsToRefill));
}

std::optional<int> AccountModel::TryCalculateFullPowerRefillTimeInSecond() const {
    if (!_balancing.IsInitialized.Value() || !IsInitialized.Value()) {
        return std::nullopt;
    }
    if (HasFullPower()) {
        return 0;
    }
    const auto& configuration = _balancing.Configuration;
    // Held in 64 bits so that the multiplication by the period below is not done in int; the
    // result is narrowed only after the division by 1000.
    const int64_t refills = Math::SaturatingCast<int>((MaxPower() - Power.Value()) / configuration.PowerPerRefill);
    const int remaining = Math::SaturatingCast<int>(MillisecondsUntilRefill.Value());
    return Math::SaturatingCast<int>((remaining + refills * configuration.MillisecondsToRefill) / 1000);
}

bool AccountModel::HasSufficientResources(const ResourceList& cost) const {
    // Costs are summed by symbol first. With 10 held, two entries of 6 for one symbol count as 12
    // and fail, though each alone would pass.
    return std::ranges::all_of(SumBySymbol(cost), [this](const auto& total) {
        return std::ranges::any_of(Resources, [&](const auto& held) {
            return EqualsIgnoreCase(held->Symbol.Value(), total->Symbol.Value()) &&
                   held->Amount.Value() >= total->Amount.Value();
        });
    });
}

bool AccountModel::HasSufficientResources(const std::shared_ptr<ResourceModel>& cost) const {
    return HasSufficientResources(ListOf(cost));
}

ResourceModel& AccountModel::RequireResource(std::string_view symbol) const {
    const auto held = GetBySymbol(Resources, symbol);
    // The throw branch leaves the expression an lvalue, so this returns the held resource itself
    // and not a copy. The reference is good only while the resource exists.
    return held ? *held : throw std::runtime_error(fmt::format("The account has no resource {}", symbol));
}

void AccountModel::RequireResources(const ResourceList& resources) const {
    for (const auto& resource : resources) {
        RequireResource(resource->Symbol.Value());
    }
}

void AccountModel::DecreaseResourcesBy(const ResourceList& cost) {
    if (!HasSufficientResources(cost)) {
        throw std::runtime_error("Insufficient resources: " + DescribeCost(cost));
    }
    // The check above ignores case, but the lookup below needs the exact symbol. A cost in "wood"
    // against a balance in "WOOD" passes the first and throws here, before any balance has
    // changed.
    RequireResources(cost);
    for (const auto& entry : cost) {
        auto& balance = RequireResource(entry->Symbol.Value()).Amount;
        balance.Set(std::max(0.0, balance.Value() - entry->Amount.Value()));
    }
}

void AccountModel::DecreaseResourcesBy(const std::shared_ptr<ResourceModel>& cost) {
    DecreaseResourcesBy(ListOf(cost));
}

void AccountModel::IncreaseResourcesBy(const ResourceList& gain) {
    // Looks up each symbol before adding anything, so an unknown one late in the list cannot leave
    // the earlier gains applied.
    RequireResources(gain);
    for (const auto& entry : gain) {
        RequireResource(entry->Symbol.Value()).Combine(*entry);
    }
}

void AccountModel::IncreaseResourcesBy(const std::shared_ptr<ResourceModel>& gain) {
    IncreaseResourcesBy(ListOf(gain));
}

void AccountModel::IncreaseResourcesBy(const std::vector<ResourceDTO>& gain) {
    IncreaseResourcesBy(MakeResources(gain));
}

Stream<double> AccountModel::ObserveResourceAmount(std::string symbol) const {
    return ObserveResourceAmount(MakeResource(std::move(symbol), 0));
}

Stream<double> AccountModel::ObserveResourceAmount(const std::shared_ptr<ResourceModel>& resource) const {
    return ObserveResourceAmounts(ListOf(resource));
}

Stream<double> AccountModel::ObserveResourceAmounts(ResourceList resources) const {
    return Stream<double>([balances = ObserveAll(Resources), resources = std::move(resources)](
                              const LifetimeToken& owner, const Stream<double>::Observer& observer) {
        // Each requested symbol watches all held resources, present and future, and passes on the
        // amounts of those that match exactly, case included. With several symbols the amounts
        // share one stream, with no sign of which resource changed. The symbol is read at
        // subscription, so later changes to the requested resource are not followed.
        for (const auto& resource : resources) {
            balances.Subscribe(owner, [owner, observer, symbol = resource->Symbol.Value()](const auto& balance) {
                if (balance->Symbol.Value() == symbol) {
                    balance->Amount.Subscribe(owner, observer);
                }
            });
        }
    });
}

int AccountModel::GetLevelIndex(const BigInteger& experiencePoints, const AccountLevelList& levels) {
    const auto pointsOf = [](const auto& level) -> const BigInteger& { return level->Points; };
    // The core function counts levels from 1 and gives 0 below the first, so subtracting 1 yields
    // a list position. With levels at 100 and 300 points, 150 points give 1 there and 0 here.
    return AccountCore::GetLevelIndex(experiencePoints, levels.Items() | std::views::transform(pointsOf)) - 1;
}

Subscription AccountModel::SubscribeToLevelIndex(const LifetimeToken& owner, const AccountLevelList& levels,
                                                 std::function<void(int)> callback) const {
    // Pairwise needs two values, so the experience at subscription causes no call. A gain within a
    // level is silent, and a jump over several levels calls back once, with the final index.
    return ExperiencePoints.Observe().Pairwise().Subscribe(
        owner, [&levels, callback = std::move(callback)](const Pair<BigInteger>& points) {
            const int index = GetLevelIndex(points.Current, levels);
            if (index != GetLevelIndex(points.Previous, levels)) {
                callback(index);
            }
        });
}

} // namespace Trelk::Core::inline Models
