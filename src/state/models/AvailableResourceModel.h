#pragma once

#include "backend/models/TimeProvider.h"
#include "platform/reactive/ObservableList.h"
#include "state/models/ResourceModel.h"

#include <array>
#include <map>
#include <optional>

namespace Trelk::Core::inline Models {

class AccountModel;
class GameResourcesMetadataModel;
class IEventSchedule;
class IResearchProgress;

/// The symbols that the player has been shown on this device.
class IUnlockedSymbols {
public:
    virtual ~IUnlockedSymbols() = default;

    virtual bool HasUnlockedSymbol(std::string_view symbol) const = 0;
    virtual void AddUnlockedSymbol(const std::string& symbol) = 0;
};

/// The resources that the player can use: those held, researched or seen before. An event's resources are
/// available only while it runs.
class AvailableResourceModel : public Owner {
public:
    static constexpr std::array<std::string_view, 1> IGNORED_RESOURCE_SYMBOLS{"COIN"};

    AvailableResourceModel(IResearchProgress& researchTree, AccountModel& account, GameResourcesMetadataModel& metadata,
                           IUnlockedSymbols& unlocked, IEventSchedule& events, TimeProvider& timeProvider);

    ResourceList GetAvailableResourcesResearched() const;

    /// The account's own balances, in the order of their ranks.
    ObservableList<std::shared_ptr<ResourceModel>> Resources;

private:
    /// What a resource that is not available yet waits for.
    enum class Wait { PositiveValue, ResearchLoaded, ResearchUnlocked };

    void SubscribeResource(const std::shared_ptr<ResourceModel>& resource);
    void HandleResearch(const std::string& symbol, const std::shared_ptr<ResourceModel>& resource);
    void SafeAdd(const std::shared_ptr<ResourceModel>& resource);
    void RemoveResource(const ResourceModel& resource);
    void HandleRunningEventChanged(const std::optional<std::string>& previous,
                                   const std::optional<std::string>& current);
    /// Nothing without an event.
    ResourceList ResourcesOf(const std::optional<std::string>& eventSkin) const;

    template <class T, class Callback>
    void WaitFor(const ResourceModel& resource, Wait wait, const Stream<T>& stream, const Callback& then);

    IResearchProgress& _researchTree;
    AccountModel& _account;
    GameResourcesMetadataModel& _metadata;
    IUnlockedSymbols& _unlocked;
    IEventSchedule& _events;
    TimeProvider& _timeProvider;
    /// By upper-case symbol.
    std::map<std::string, std::map<Wait, Lifetime>> _watches;
};

} // namespace Trelk::Core::inline Models
