#pragma once

#include "state/models/FactoryModel.h"

namespace Trelk::Core::inline Clients {
class HalvoraClient;
} // namespace Trelk::Core::inline Clients

namespace Trelk::Core::inline Factories {
class PlotModelFactory;
} // namespace Trelk::Core::inline Factories

namespace Trelk::Core::inline Models {
class AccountModel;
class AreaBoosterConfigurationModel;
class AreaModel;
struct HalvoraConfigurationModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {

class AreaBoosterController;
class FactoryController;

/// Buys flexible areas, gives them their products and puts factories into slots.
class AreaController {
public:
    AreaController(HalvoraClient& client, const TimeProvider& time, AccountModel& account,
                   const HalvoraConfigurationModel& configuration, AreaBoosterController& workers,
                   FactoryController& factories, const PlotModelFactory& models,
                   const AreaBoosterConfigurationModel& workerConfiguration);

    void BuyArea(AreaModel& area);
    /// An area that has a product is cleared first: its output is claimed, its workers are freed and part of what
    /// its factories cost is paid back. It then has no slots until `UpdateAreaPlots` opens them again.
    void AssignSymbolToArea(AreaModel& area, const std::optional<std::string>& symbol);
    /// The slot must be open. The caller pays for the factory and tells the server.
    std::shared_ptr<FactoryModel> CreateFactory(AreaModel& area, int areaPosition,
                                                std::shared_ptr<FactoryDefinitionModel> definition);

private:
    void Clear(AreaModel& area);
    ResourceList RefundFor(const AreaModel& area) const;

    HalvoraClient& _client;
    const TimeProvider& _time;
    AccountModel& _account;
    const HalvoraConfigurationModel& _configuration;
    AreaBoosterController& _workers;
    FactoryController& _factories;
    const PlotModelFactory& _models;
    const AreaBoosterConfigurationModel& _workerConfiguration;
};

} // namespace Trelk::Core::inline Controllers
