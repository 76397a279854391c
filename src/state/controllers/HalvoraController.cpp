/*
 * Handles building in the player's own town and refreshes the plots of its areas. A ruin is
 * rebuilt in separate steps: TryBuyProducer takes the payment, then a rebuild method creates the
 * producer without charging again. A factory is created and recorded as a user action in one call,
 * while a mine needs RebuildMineRuin first and BuildMine after it. A change of the account's level
 * refreshes the plots of all areas.
 */
#include "state/controllers/HalvoraController.h"

#include "state/clients/HalvoraClient.h"
#include "state/controllers/AreaController.h"
#include "state/factories/PlotModelFactory.h"
#include "state/models/AccountModel.h"
#include "state/models/AreaModel.h"
#include "state/models/HalvoraModel.h"
#include "state/models/IResearchProgress.h"
#include "state/models/LandPlotRepository.h"

namespace Trelk::Core::inline Controllers {

HalvoraController::HalvoraController(AccountModel& account, HalvoraClient& client, const TimeProvider& time,
                                     const HalvoraConfigurationModel& configuration,
                                     const IResearchProgress& researches, const PlotModelFactory& models,
                                     AreaController& areas, const LandPlotRepository& landPlots, HalvoraModel& town)
    : AbstractHalvoraController(configuration),
      _account(account),
      _client(client),
      _time(time),
      _researches(researches),
      _models(models),
      _areas(areas),
      _landPlots(landPlots),
      _town(town) {
    // Subscribed in the body, once the members are set, because the callback reads `_landPlots`.
    // Binding it to Life() keeps the captured `this` from being used after the controller's
    // lifetime ends.
    account.LevelIndex.Changed().Subscribe(Life(), [this] { UpdateAllAreaPlots(); });
}

int HalvoraController::PlayerLevel() const {
    return _account.LevelIndex.Value();
}

Subscription HalvoraController::AddLandPlotsRepositoryObserver(const LifetimeToken& owner,
                                                               LandPlotObserver onLandPlotChanged) {
    return _landPlots.ObserveCurrentAndAdded().Subscribe(owner, std::move(onLandPlotChanged));
}

double HalvoraController::GetResourceAmount(std::string_view symbol) const {
    return GetValueBySymbol(_account.Resources, symbol);
}

std::shared_ptr<BuildingModel> HalvoraController::GetBuildingModel(BuildingType) const {
    throw std::logic_error("The player's own buildings are read from the player base");
}

// A false result means nothing was taken, so the caller must not go on to rebuild.
bool HalvoraController::TryBuyProducer(const std::shared_ptr<ResourceModel>& cost) {
    if (!_account.HasSufficientResources(cost)) {
        return false;
    }
    _account.DecreaseResourcesBy(cost);
    return true;
}

void HalvoraController::RebuildFactoryRuin(AreaModel& area, int areaPosition) {
    if (!_researches.IsResearched(area.Symbol.Value())) {
        return;
    }
    const auto definition = Configuration().GetFactoryDefinition(area.Symbol.Value(), Casing::Ignore);
    // Created before the action is recorded, since the action carries the new factory's id.
    const auto factory = _areas.CreateFactory(area, areaPosition, definition);
    _client.TrackUserAction(UserActionType::BUILD_FACTORY,
                            BuildFactoryAction{definition->Id, factory->Id(), areaPosition, area.Id}, _time.Now());
}

void HalvoraController::RebuildMineRuin(std::string_view mineSymbol) {
    // Records no user action. BuildMine looks the mine up in this same list, so it has to be
    // called afterwards with the same symbol.
    _town.Mines.Add(_models.CreateMine(Configuration().GetMineDefinition(mineSymbol, Casing::Ignore)));
}

void HalvoraController::BuildMine(std::string_view symbol) {
    // Matches the definition's id without regard to case, so "Gold" finds "gold". Calling this
    // before the mine was added ends in the error below.
    const auto mine =
        _town.Mines.Find([&](const auto& built) { return EqualsIgnoreCase(built->Definition->Id, symbol); });
    if (!mine) {
        throw std::logic_error(fmt::format("The town has no mine of {}", symbol));
    }
    _client.TrackUserAction(UserActionType::BUILD_MINE, BuildMineAction{mine->Id(), mine->Definition->Id}, _time.Now());
}

// Passes the areas of one product to the inherited overload that takes a single area, whereas
// UpdateAllAreaPlots does so for all products.
void HalvoraController::UpdateAreaPlots(std::string_view symbol) const {
    for (const auto& area : _landPlots.GetAllAreasBySymbol(symbol)) {
        UpdateAreaPlots(*area);
    }
}

void HalvoraController::UpdateAllAreaPlots() const {
    for (const auto& area : _landPlots.GetAllAreas()) {
        UpdateAreaPlots(*area);
    }
}

Task<> HalvoraController::SyncHalvora() {
    return _client.SyncHalvora();
}

} // namespace Trelk::Core::inline Controllers
