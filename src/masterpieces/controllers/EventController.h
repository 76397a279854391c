#pragma once

#include "app/clients/DataPersistingClient.h"
#include "masterpieces/models/EventModel.h"
#include "platform/async/Task.h"
#include "platform/di/Container.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class EventCollectionModel;
class TimeProvider;
struct HalvoraConfigurationModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Clients {
class EventClient;
} // namespace Trelk::Core::inline Clients

namespace Trelk::Core::inline Factories {
struct LandPlotContainer;
} // namespace Trelk::Core::inline Factories

namespace Trelk::Core::inline Utils {
class ITimer;
} // namespace Trelk::Core::inline Utils

namespace Trelk::Core::inline Controllers {

class IUniversalLinkHandler;

/// Chooses the one event that the player is shown, starts and ends it on time, and serves its workers.
class EventController : public IInitializable, public Owner {
public:
    static constexpr const char* EventStartTask = "EventStartTask";
    static constexpr const char* EventEndTask = "EventEndTask";

    EventController(EventClient& client, EventCollectionModel& events, AccountModel& account, const TimeProvider& time,
                    ITimer& timer, IUniversalLinkHandler& links,
                    IDataPersistingClient<ScannedEventCodesDTO>& scannedCodes,
                    const HalvoraConfigurationModel& configuration, const LandPlotContainer& landPlots);

    void Initialize() override;

    /// Null for a resource of no event.
    std::shared_ptr<EventDefinitionModel> GetEventDefinitionModelForSymbol(std::string_view symbol) const;
    /// The claimed event workers that the player can assign to the areas of this resource.
    int AvailableEventBoostersForUser(std::string_view symbol) const;
    /// Whether the server granted any workers.
    Task<bool> ClaimEventBooster(int eventId);

private:
    bool CanEventStartForPlayer(const EventModel& event) const;
    void TryUpdateDisplayedEvent(const std::shared_ptr<EventModel>& candidate);
    void UpdateDisplayedEvent();
    void SetCurrentDisplayedEvent(const std::shared_ptr<EventModel>& event);
    void Schedule(const std::string& task, DateTime due, std::function<void()> callback);
    void StartDisplayedEvent(const std::shared_ptr<EventModel>& event);
    void EndRunningEvent();
    void HandleEventCode(const std::string& code);
    std::vector<std::string> ScannedCodes() const;

    EventClient& _client;
    EventCollectionModel& _events;
    AccountModel& _account;
    const TimeProvider& _time;
    ITimer& _timer;
    IUniversalLinkHandler& _links;
    IDataPersistingClient<ScannedEventCodesDTO>& _scannedCodes;
    const HalvoraConfigurationModel& _configuration;
    const LandPlotContainer& _landPlots;
    /// Owns the displayed event's timer tasks, so that none of them can act on its successor.
    Lifetime _displayed{Life()};
};

} // namespace Trelk::Core::inline Controllers
