#pragma once

#include "services/controllers/IAnalyticsWatcher.h"

namespace Trelk::Core::inline Models {
class LandPlotRepository;
class PlayerBaseModel;
}

namespace Trelk::Core::inline Controllers {

/// Reports the upgrades of the player base's buildings and what the factories on the land plots do.
class WorldAnalytics : public IAnalyticsWatcher {
public:
    WorldAnalytics(PlayerBaseModel& playerBase, LandPlotRepository& landPlots)
        : _playerBase(playerBase), _landPlots(landPlots) {}

    void Watch(AnalyticsController& analytics, const LifetimeToken& life) override;

private:
    void WatchBuildings(AnalyticsController& analytics, const LifetimeToken& life);
    void WatchFactories(AnalyticsController& analytics, const LifetimeToken& life);

    PlayerBaseModel& _playerBase;
    LandPlotRepository& _landPlots;
};

} // namespace Trelk::Core::inline Controllers
