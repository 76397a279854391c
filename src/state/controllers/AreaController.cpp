/*
 * Handles the life of a flexible area: buying it, giving it a product or taking one away, and
 * putting factories into its slots. Buying and assigning change the local models first and then
 * queue an action for the server. A change of product goes through Clear, which settles output,
 * workers and refund while the old symbol and factories are still in place. CreateFactory only
 * prepares and places the model.
 */
#include "state/controllers/AreaController.h"

#include "state/clients/HalvoraClient.h"
#include "state/controllers/AreaBoosterController.h"
#include "state/controllers/FactoryController.h"
#include "state/factories/PlotModelFactory.h"
#include "state/models/AccountModel.h"
#include "state/models/AreaBoosterConfigurationModel.h"
#include "state/models/AreaModel.h"
#include "state/models/HalvoraConfigurationModel.h"
#include "state/models/LandPlotModel.h"

namespace Trelk::Core::inline Controllers {

namespace {

// The area holds its plot weakly, so the plot may be gone; that raises instead of giving an empty
// id.
std::string LandPlotIdOf(const AreaModel& area) {
    const auto plot = area.LandPlot.lock();
    return plot ? plot->Id() : throw std::logic_error("The area is on no land plot");
}

} // namespace

AreaController::AreaController(HalvoraClient& client, const TimeProvider& time, AccountModel& account,
                               const HalvoraConfigurationModel& configuration, AreaBoosterController& workers,
                               FactoryController& factories, const PlotModelFactory& models,
                               const AreaBoosterConfigurationModel& workerConfiguration)
    : _client(client),
      _time(time),
      _account(account),
      _configuration(configuration),
      _workers(workers),
      _factories(factories),
      _models(models),
      _workerConfiguration(workerConfiguration) {}

void AreaController::BuyArea(AreaModel& area) {
    if (!area.IsFlexibleArea()) {
        throw std::runtime_error("Only flexible areas can be bought");
    }
    if (!area.IsLocked.Value()) {
        throw std::runtime_error("Area is already unlocked");
    }
    if (!_account.HasSufficientResources(area.Definition->Cost)) {
        throw std::runtime_error("Insufficient resources to buy area");
    }
    // The action is built before the cost is taken, because looking up the land plot can raise and
    // the player must not have paid by then.
    const BuyAreaAction action{area.Id, LandPlotIdOf(area), area.LandPlotPosition};
    _account.DecreaseResourcesBy(area.Definition->Cost);
    area.IsLocked.Set(false);
    _client.TrackUserAction(UserActionType::BUY_AREA, action, _time.Now());
}

void AreaController::AssignSymbolToArea(AreaModel& area, const std::optional<std::string>& symbol) {
    if (!area.IsFlexibleArea()) {
        throw std::runtime_error("Area is not flexible");
    }
    // Building the action first means that a missing land plot raises before the area is cleared.
    const AssignAreaSymbolAction action{area.Id, symbol, LandPlotIdOf(area), area.LandPlotPosition};
    // A first product for an area without one skips the clearing; taking the product away goes
    // through it even if there was none.
    if (!symbol || !area.Symbol.Value().empty()) {
        Clear(area);
    }
    // The symbol changes only after Clear, since the refund looks up the factory definition by the
    // old one. No symbol is stored as an empty string.
    area.Symbol.Set(symbol.value_or(""));
    _client.TrackUserAction(UserActionType::ASSIGN_AREA_SYMBOL, action, _time.Now());
}

void AreaController::Clear(AreaModel& area) {
    // The refund is worked out while the factories are still in the list, as it depends on their
    // levels.
    const ResourceList refund = RefundFor(area);
    // The server settles this claim as part of the change of product, so none is reported.
    if (const auto factories = area.PresentFactories(); _factories.ReadyToClaim(factories)) {
        _factories.ClaimAreaOutputOnClient(area, factories, _time.Now());
    }
    // The workers go before the list is emptied, because stopping the factories and resetting
    // their reduction walks that list.
    _workers.RemoveBoostersAndStopFactoriesOnClient(area);
    _account.IncreaseResourcesBy(refund);
    area.Factories.Clear();
}

ResourceList AreaController::RefundFor(const AreaModel& area) const {
    ResourceList paid;
    for (const auto& factory : area.PresentFactories()) {
        const auto definition = _configuration.GetFactoryDefinition(area.Symbol.Value(), Casing::Exact);
        paid.push_back(_configuration.GetFactoryBuildCost(area, 0));
        // Level 0 adds only the build cost; a factory at level 2 adds the upgrade costs of levels
        // 1 and 2 as well. A level beyond the definition's list raises.
        for (int level = 1; level <= factory->Level.Value(); ++level) {
            std::ranges::copy(definition->Levels.at(level).UpgradeCost, std::back_inserter(paid));
        }
    }
    return MultiplyAndCopy(paid, area.Definition->RefundFactor);
}

std::shared_ptr<FactoryModel> AreaController::CreateFactory(AreaModel& area, int areaPosition,
                                                            std::shared_ptr<FactoryDefinitionModel> definition) {
    auto factory = _models.CreateFactory(std::move(definition));
    factory->AreaPosition.Set(areaPosition);
    // Workers already in the area set the reduction here, since assigning them reached only the
    // factories present at that time.
    factory->SetNextProductionTimeReductionBooster(
        _workerConfiguration.GetTimeReductionBoosterForAmount(area.TotalAssignedBoosters()));
    if (const auto booster = area.LandPlotBooster()) {
        factory->Boosters.Add(booster);
    }
    // The factory goes into its slot last, when its position, reduction and booster are set.
    area.Factories.Set(areaPosition, factory);
    return factory;
}

} // namespace Trelk::Core::inline Controllers
