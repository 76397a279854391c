/*
 * Applies the rules for the player's own plots: unlocking by level, running boosters, and adding
 * or removing an event's plots as events come and go. Reads go straight to the repository, which
 * is const here, while plots are created and removed through LandPlotClient. For a booster,
 * CheckIfServerReady polls until the server reports it, and RunBoosterOnClient starts it and
 * applies it to the plot and its factories.
 */
#include "world/controllers/LandPlotController.h"

#include "backend/models/TimeProvider.h"
#include "masterpieces/models/EventCollectionModel.h"
#include "platform/async/Frame.h"
#include "platform/log/Log.h"
#include "state/clients/HalvoraClient.h"
#include "state/models/AccountModel.h"
#include "state/models/BoosterModel.h"
#include "state/models/FactoryModel.h"
#include "state/models/HalvoraConfigurationModel.h"
#include "state/models/LandPlotDefinitionModel.h"
#include "state/models/LandPlotRepository.h"
#include "ui/factories/CommonModals.h"
#include "world/clients/LandPlotClient.h"

namespace Trelk::Core::inline Controllers {

LandPlotController::LandPlotController(const AccountModel& account, const HalvoraConfigurationModel& configuration,
                                       HalvoraClient& halvoraClient, TimeProvider& time, LandPlotClient& client,
                                       const LandPlotRepository& plots, const EventCollectionModel& events,
                                       ModalFactory& modals)
    : _account(account),
      _configuration(configuration),
      _halvoraClient(halvoraClient),
      _time(time),
      _client(client),
      _plots(plots),
      _modals(modals) {
    // Pairwise delivers nothing until it has two values, so an event that is already running at
    // construction is handled here.
    if (const auto& displayed = events.CurrentDisplayedEvent.Value(); displayed && displayed->IsRunning(time.Now())) {
        StartEvent(*displayed);
    }
    // Either side can be null: when an event begins after none, Previous is null, and when it ends
    // with none to follow, Current is.
    events.CurrentRunningEvent.Observe().Pairwise().Subscribe(Life(), [this](const auto& change) {
        if (change.Current) {
            StartEvent(*change.Current);
        }
        if (change.Previous) {
            EndEvent(*change.Previous);
        }
    });
}

void LandPlotController::UnlockLandPlot(LandPlotModel& landPlot) {
    const std::string name = landPlot.Name.Value();
    const auto definition = _configuration.GetLandPlotDefinitionByName(name);
    if (!definition) {
        throw std::runtime_error("No plot definition found for plot name: " + name);
    }
    // Both checks come before the first change, so a refused unlock leaves the plot as it was.
    // With an UnlockLevel of 5, a LevelIndex of 4 throws and 5 passes.
    if (_account.LevelIndex.Value() < definition->UnlockLevel) {
        throw std::runtime_error("Unable to unlock land plot, player level is too low");
    }
    // Unlocked locally at once; the server is told through the tracked action, without waiting for
    // an answer.
    landPlot.IsLocked.Set(false);
    _halvoraClient.TrackUserAction(UserActionType::UNLOCK_LANDPLOT, UnlockLandPlotAction{landPlot.Id(), name},
                                   _time.Now());
}

Task<bool> LandPlotController::CheckIfServerReady(std::string landPlotId) {
    const DateTime deadline = Clock::UtcNow().AddSeconds(RetryTimeoutSeconds);
    // The test stands at the end, so the server is asked at least once. With an interval of 2, a
    // timeout of 5 and instant answers, it asks at 0, 2 and 4 seconds and gives up at 6.
    do {
        const auto booster = co_await _client.FetchLandPlotBoosted(landPlotId);
        // A booster record alone is not enough: its value must be above zero to count as granted.
        if (booster && booster->BoostValue > 0) {
            co_return true;
        }
        co_await Delay(Seconds(RetryIntervalSeconds));
    } while (Clock::UtcNow() < deadline);
    co_return false;
}

Task<> LandPlotController::RunBoosterOnClient(std::string landPlotId) {
    const auto plot = _plots.GetById(landPlotId);
    if (!plot) {
        Log::Exception(
            std::make_exception_ptr(std::runtime_error("Land plot " + landPlotId + " not found for booster update")));
        co_return;
    }
    // Refreshed first, because the client stamps the start time from this same TimeProvider;
    // otherwise the booster would start at an older time.
    _time.UpdateNowTime();
    // Awaited before any local change, so a failed request leaves the plot and its factories
    // untouched. The plot and its factories then share this one BoosterModel.
    const auto booster = std::make_shared<BoosterModel>(co_await _client.UpdateLandPlotBoosterStartTime(landPlotId));
    for (const auto& factory : plot->GetAllFactories()) {
        factory->Boosters.Add(booster);
    }
    plot->Booster.Set(booster);
    CreateBoostSuccessfulOverlay(_modals);
}

void LandPlotController::StartEvent(const EventModel& event) {
    for (const auto& definition : _configuration.GetLandPlotDefinitionsByEventName(event.SkinName)) {
        // Skips plots that exist, so progress on them is kept and a repeated start adds nothing.
        // It supplies the event plots for which ParseLandPlots makes no placeholder.
        if (!_plots.HasLandPlot(definition->Name)) {
            _client.CreateEmpty(*definition);
        }
    }
}

void LandPlotController::EndEvent(const EventModel& event) {
    for (const auto& definition : _configuration.GetLandPlotDefinitionsByEventName(event.SkinName)) {
        // An event's plot may be absent from the repository, and is then passed over.
        if (const auto plot = _plots.TryGetLandPlot(definition->Name)) {
            _client.RemoveLandPlot(*plot);
        }
    }
}

} // namespace Trelk::Core::inline Controllers
