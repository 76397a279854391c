#pragma once

#include "state/models/FactoryModel.h"

namespace Trelk::Core::inline Clients {
class HalvoraClient;
} // namespace Trelk::Core::inline Clients

namespace Trelk::Core::inline Models {
class AccountModel;
class AreaBoosterConfigurationModel;
class AreaModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {

/// What the player does with factories. An action that breaks a rule raises before anything changes.
class FactoryController {
public:
    FactoryController(AccountModel& account, IProductionBonuses& bonuses, const AreaBoosterConfigurationModel& workers,
                      HalvoraClient& client, const TimeProvider& time);

    /// Pays the power and the inputs. Units that are not claimed yet are carried into the new run.
    void StartFactory(const AreaModel& area, FactoryModel& factory);
    /// Gives back the inputs of the part that was not produced. The server is not told.
    void StopFactory(FactoryModel& factory);
    void UpgradeFactory(FactoryModel& factory);

    /// Claims the delivered units, and reports `claimableUnits` as their number.
    void ClaimAreaOutput(const AreaModel& area, const FactoryList& factories, int claimableUnits);
    void ClaimAreaOutputOnClient(const AreaModel& area, const FactoryList& factories, DateTime now);
    bool ReadyToClaim(const FactoryList& factories) const;

    /// Null when none is running.
    std::shared_ptr<BoosterModel> GetActiveLandPlotBooster(const FactoryModel& factory) const;
    /// Moves the factory's progress on to now; false without a factory. A view calls it once a frame.
    bool UpdateProductionProgress(const std::shared_ptr<FactoryModel>& factory, ProductionProgressData& progressData);

private:
    AccountModel& _account;
    IProductionBonuses& _bonuses;
    const AreaBoosterConfigurationModel& _workers;
    HalvoraClient& _client;
    const TimeProvider& _time;
    /// Kept so that a refresh allocates nothing.
    ProductionData _productionData;
};

} // namespace Trelk::Core::inline Controllers
