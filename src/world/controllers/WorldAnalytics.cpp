/*
 * Turns changes in the player base and on the land plots into analytics events. Watch sets up both
 * halves on the lifetime that the caller passes in. Buildings report a changed level, while
 * factories report being built and are also handed to WatchProducer together with a callback that
 * describes them.
 */
#include "world/controllers/WorldAnalytics.h"

#include "app/utils/ReactiveExtensionMethods.h"
#include "services/controllers/AnalyticsController.h"
#include "state/models/FactoryModel.h"
#include "state/models/LandPlotRepository.h"
#include "world/models/PlayerBaseModel.h"

// A callback on a model's own property refers to the model without holding it: it cannot be called once that is gone.
namespace Trelk::Core::inline Controllers {

void WorldAnalytics::Watch(AnalyticsController& analytics, const LifetimeToken& life) {
    WatchBuildings(analytics, life);
    WatchFactories(analytics, life);
}

void WorldAnalytics::WatchBuildings(AnalyticsController& analytics, const LifetimeToken& life) {
    ObserveAll(_playerBase.BuildingInstances)
        .Subscribe(life, [&analytics, life](const std::shared_ptr<BuildingModel>& added) {
            // Comparing levels rather than definitions keeps a replaced definition of the same
            // level silent, and the skipped first value is the starting level. Levels 2, 2, 3
            // therefore send one event, with 3.
            added->Definition.Observe()
                .Select([](const auto& definition) { return definition->Level; })
                .DistinctUntilChanged()
                .Skip(1)
                .Subscribe(life, [&analytics, &building = *added](int level) {
                    analytics.TrackEvent("building_upgrade",
                                         {{"building_name", building.Name()}, {"building_level", level}});
                });
        });
}

void WorldAnalytics::WatchFactories(AnalyticsController& analytics, const LifetimeToken& life) {
    // The position is read when the inner callback runs, so a factory that has moved is described
    // by its current plot.
    const auto describer = [](const FactoryModel& factory) -> AnalyticsController::Describer {
        return [&factory]() -> std::vector<AnalyticsParameter> {
            const auto position = factory.AreaPosition.Value();
            return {{"type", factory.Symbol()}, {"plot", position ? std::to_string(*position) : "not_set"}};
        };
    };
    const auto isBuilt = [](const auto& slot) { return slot != nullptr; };
    // An empty slot arrives as null and has to be filtered out before the describer dereferences
    // it.
    _landPlots.ObserveNewFactories().Where(isBuilt).Subscribe(
        life, [=, &analytics](const auto& factory) { analytics.TrackEvent("factory_build", describer(*factory)()); });
    _landPlots.ObserveAllFactories().Where(isBuilt).Subscribe(life, [=, &analytics](const auto& factory) {
        analytics.WatchProducer(*factory, "factory", describer(*factory), life);
    });
}

} // namespace Trelk::Core::inline Controllers
