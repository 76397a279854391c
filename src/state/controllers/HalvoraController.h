#pragma once

#include "platform/async/Task.h"
#include "state/controllers/AbstractHalvoraController.h"

namespace Trelk::Core::inline Clients {
class HalvoraClient;
} // namespace Trelk::Core::inline Clients

namespace Trelk::Core::inline Factories {
class PlotModelFactory;
} // namespace Trelk::Core::inline Factories

namespace Trelk::Core::inline Models {
class AccountModel;
class HalvoraModel;
class LandPlotRepository;
class IResearchProgress;
class TimeProvider;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {

class AreaController;

/// The player's own town: it rebuilds ruins, and opens factory slots as the player's level rises.
class HalvoraController final : public AbstractHalvoraController {
public:
    HalvoraController(AccountModel& account, HalvoraClient& client, const TimeProvider& time,
                      const HalvoraConfigurationModel& configuration, const IResearchProgress& researches,
                      const PlotModelFactory& models, AreaController& areas, const LandPlotRepository& landPlots,
                      HalvoraModel& town);

    int PlayerLevel() const override;
    Subscription AddLandPlotsRepositoryObserver(const LifetimeToken& owner,
                                                LandPlotObserver onLandPlotChanged) override;
    double GetResourceAmount(std::string_view symbol) const override;
    /// Always raises: the own town's views read their buildings from the player base.
    std::shared_ptr<BuildingModel> GetBuildingModel(BuildingType type) const override;

    /// Pays the cost if the account holds it.
    bool TryBuyProducer(const std::shared_ptr<ResourceModel>& cost);
    /// Builds the factory that `TryBuyProducer` paid for. Does nothing while the product is not researched.
    void RebuildFactoryRuin(AreaModel& area, int areaPosition);
    /// Adds the mine to the town; `BuildMine` then tells the server.
    void RebuildMineRuin(std::string_view mineSymbol);
    void BuildMine(std::string_view symbol);

    using AbstractHalvoraController::UpdateAreaPlots;
    void UpdateAreaPlots(std::string_view symbol) const;
    void UpdateAllAreaPlots() const;

    /// Uploads the queued actions.
    Task<> SyncHalvora();

private:
    AccountModel& _account;
    HalvoraClient& _client;
    const TimeProvider& _time;
    const IResearchProgress& _researches;
    const PlotModelFactory& _models;
    AreaController& _areas;
    const LandPlotRepository& _landPlots;
    HalvoraModel& _town;
};

} // namespace Trelk::Core::inline Controllers
