/*
 * Keeps the list of resources that the player can use, in the order of the metadata. Each account
 * resource is listed at once if it is already unlocked or held, and otherwise waits for a first
 * gain or for its research. The waits are kept by upper-case symbol, so that a resource is not
 * watched twice and its removal ends them all. When the running event changes, the old event's
 * resources leave and the new one's go through the same entry check.
 */
#include "state/models/AvailableResourceModel.h"

#include "state/models/AccountModel.h"
#include "state/models/GameResourcesMetadataModel.h"
#include "state/models/IEventSchedule.h"
#include "state/models/IResearchProgress.h"

namespace Trelk::Core::inline Models {

AvailableResourceModel::AvailableResourceModel(IResearchProgress& researchTree, AccountModel& account,
                                               GameResourcesMetadataModel& metadata, IUnlockedSymbols& unlocked,
                                               IEventSchedule& events, TimeProvider& timeProvider)
    : _researchTree(researchTree),
      _account(account),
      _metadata(metadata),
      _unlocked(unlocked),
      _events(events),
      _timeProvider(timeProvider) {
    ObserveCurrentAndAdded(account.Resources).Subscribe(Life(), [this](const auto& resource) {
        SubscribeResource(resource);
    });
    account.Resources.Removed.Subscribe(Life(), [this](const auto& removed) { RemoveResource(*removed.Value); });
    events.ObserveRunningEventSkin().Pairwise().Subscribe(
        Life(), [this](const auto& change) { HandleRunningEventChanged(change.Previous, change.Current); });
}

ResourceList AvailableResourceModel::GetAvailableResourcesResearched() const {
    ResourceList resources = Resources.Items();
    std::erase_if(resources, [this](const auto& resource) { return !_researchTree.IsResearched(resource->Id()); });
    return resources;
}

// Runs the callback once, for the first value. The wait is erased before the callback runs, so the
// callback finds it finished and can start the next one.
template <class T, class Callback>
void AvailableResourceModel::WaitFor(const ResourceModel& resource, Wait wait, const Stream<T>& stream,
                                     const Callback& then) {
    const std::string symbol = ToUpper(resource.Id());
    // A copy, because a stream that reports at once ends the watch while it is being subscribed.
    const LifetimeToken watch = _watches[symbol].try_emplace(wait, Life()).first->second;
    stream.Subscribe(watch, [this, symbol, wait, then](const T& value) {
        _watches[symbol].erase(wait);
        then(value);
    });
}

void AvailableResourceModel::SubscribeResource(const std::shared_ptr<ResourceModel>& resource) {
    const std::string symbol = ToUpper(resource->Id());
    const bool isOutOfSeason =
        _events.IsEventSymbol(symbol) && !_events.IsEventRunningForSymbol(symbol, _timeProvider.Now());
    // A resource that is already being watched is left alone, which makes repeated calls harmless.
    // One from an event that is not running is skipped until the event change brings it back here.
    if (!_watches[symbol].empty() || isOutOfSeason) {
        return;
    }
    if (_unlocked.HasUnlockedSymbol(symbol) || resource->Amount.Value() >= 1) {
        SafeAdd(resource);
        // Recorded so that the resource is listed at once next time, even if its balance has
        // dropped to 0.
        _unlocked.AddUnlockedSymbol(symbol);
        return;
    }

    const auto gained = resource->Amount.Observe().Where([](double amount) { return amount > 0; });
    // This wait and the research wait run side by side, and neither cancels the other. Whichever
    // ends second finds the resource listed, and SafeAdd ignores it.
    WaitFor(*resource, Wait::PositiveValue, gained, [this, resource](double) { SafeAdd(resource); });

    WaitFor(*resource, Wait::ResearchLoaded, _researchTree.ObserveLoaded(symbol),
            [this, symbol, resource](Unit) { HandleResearch(symbol, resource); });
}

void AvailableResourceModel::HandleResearch(const std::string& symbol, const std::shared_ptr<ResourceModel>& resource) {
    // The second stage of the research wait: whether research is done is asked only after it has
    // loaded.
    WaitFor(*resource, Wait::ResearchUnlocked, _researchTree.ObserveDone(symbol),
            [this, resource](Unit) { SafeAdd(resource); });
}

void AvailableResourceModel::SafeAdd(const std::shared_ptr<ResourceModel>& resource) {
    const std::string symbol = resource->Id();
    if (GetBySymbol(Resources, symbol) || std::ranges::count(IGNORED_RESOURCE_SYMBOLS, symbol) > 0) {
        return;
    }
    const int rank = _metadata.GetResourceIndex(symbol);
    // Finds the first entry that must come after the new one. With listed ranks 1, 4 and -1, rank
    // 3 goes before the 4. An unranked resource matches nothing and goes to the end, and ranked
    // ones are placed before the unranked.
    const int follower = Resources.FindIndex([&](const auto& listed) {
        const int listedRank = _metadata.GetResourceIndex(listed->Id());
        return rank >= 0 && (listedRank < 0 || listedRank >= rank);
    });
    Resources.Insert(follower < 0 ? Resources.Count() : follower, resource);
}

void AvailableResourceModel::RemoveResource(const ResourceModel& resource) {
    Resources.RemoveIf([&](const auto& listed) { return *listed == resource; });
    // Ends the pending waits too; otherwise a later gain could list the resource again, and
    // SubscribeResource would take it as still watched.
    _watches.erase(ToUpper(resource.Id()));
}

void AvailableResourceModel::HandleRunningEventChanged(const std::optional<std::string>& previous,
                                                       const std::optional<std::string>& current) {
    const ResourceList offered = ResourcesOf(current);
    for (const auto& resource : ResourcesOf(previous)) {
        // A resource that both events offer stays listed, so its watchers see no removal and
        // return.
        if (!GetBySymbol(offered, resource->Id())) {
            RemoveResource(*resource);
        }
    }
    for (const auto& resource : offered) {
        SubscribeResource(resource);
    }
}

ResourceList AvailableResourceModel::ResourcesOf(const std::optional<std::string>& eventSkin) const {
    ResourceList resources;
    if (eventSkin) {
        for (const auto& symbol : _events.GetSymbolsForEvent(*eventSkin)) {
            resources.push_back(GetBySymbol(_account.Resources, symbol));
        }
    }
    // Drops the event symbols that the account does not hold. If one is added to the account
    // later, the constructor's subscription handles it.
    std::erase(resources, nullptr);
    return resources;
}

} // namespace Trelk::Core::inline Models
