#pragma once

#include "platform/async/Task.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class EventCollectionModel;
class EventModel;
class LandPlotModel;
class LandPlotRepository;
class TimeProvider;
struct HalvoraConfigurationModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Clients {
class HalvoraClient;
class LandPlotClient;
} // namespace Trelk::Core::inline Clients

namespace Trelk::Core::inline Factories {
class ModalFactory;
} // namespace Trelk::Core::inline Factories

namespace Trelk::Core::inline Controllers {

/// Unlocks land plots, keeps those of the running event, and starts the boosters that ads earn.
class LandPlotController : public Owner {
public:
    static constexpr float RetryIntervalSeconds = 1;
    static constexpr float RetryTimeoutSeconds = 10;

    LandPlotController(const AccountModel& account, const HalvoraConfigurationModel& configuration,
                       HalvoraClient& halvoraClient, TimeProvider& time, LandPlotClient& client,
                       const LandPlotRepository& plots, const EventCollectionModel& events, ModalFactory& modals);

    /// Raises below the plot's unlock level.
    void UnlockLandPlot(LandPlotModel& landPlot);

    /// Polls until the server has granted the plot a booster; false when it takes too long.
    Task<bool> CheckIfServerReady(std::string landPlotId);
    /// Starts the granted booster and puts it on every factory of the plot.
    Task<> RunBoosterOnClient(std::string landPlotId);

private:
    void StartEvent(const EventModel& event);
    void EndEvent(const EventModel& event);

    const AccountModel& _account;
    const HalvoraConfigurationModel& _configuration;
    HalvoraClient& _halvoraClient;
    TimeProvider& _time;
    LandPlotClient& _client;
    const LandPlotRepository& _plots;
    ModalFactory& _modals;
};

} // namespace Trelk::Core::inline Controllers
