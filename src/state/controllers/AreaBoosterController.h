#pragma once

#include <string_view>

namespace Trelk::Core::inline Clients {
class HalvoraClient;
} // namespace Trelk::Core::inline Clients

namespace Trelk::Core::inline Models {
class AccountModel;
class AreaBoosterConfigurationModel;
class AreaModel;
class IEventSchedule;
class TimeProvider;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {

class FactoryController;

/// Moves workers in and out of areas. One who arrives speeds up the next runs; one who leaves stops every factory.
class AreaBoosterController {
public:
    AreaBoosterController(const AreaBoosterConfigurationModel& workers, AccountModel& account, HalvoraClient& client,
                          FactoryController& factories, const TimeProvider& time, const IEventSchedule& events);

    /// Raises for more workers than the area takes, or more normal ones than the player has.
    void SetBooster(AreaModel& area, int normalBoosterAmount, int eventBoosterAmount);
    /// The server is not told.
    void RemoveBoostersAndStopFactoriesOnClient(AreaModel& area);

    bool IsEventBoosterAvailableForSymbol(std::string_view symbol) const;
    int AvailableEventBoostersForUser(std::string_view symbol) const;

private:
    void RequireRoomFor(const AreaModel& area, int normal, int event) const;
    void StopFactories(const AreaModel& area);
    void Assign(AreaModel& area, int normal, int event);

    const AreaBoosterConfigurationModel& _workers;
    AccountModel& _account;
    HalvoraClient& _client;
    FactoryController& _factories;
    const TimeProvider& _time;
    const IEventSchedule& _events;
};

} // namespace Trelk::Core::inline Controllers
