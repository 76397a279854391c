#pragma once

#include "ui/views/navigation/PageView.h"

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Models {
class EventCollectionModel;
class MasterpieceHistoryModel;
class MasterpieceModel;
class PageModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Clients {
class MasterpieceClient;
}

namespace Trelk::Core::inline Controllers {
class BadgeController;
}

namespace Trelk::Core::inline Factories {
class WorldMapFactory;
}

namespace Trelk::Core::inline Views {

class UIElementSpawner;
class WorldMapView;

/// Prepares the masterpiece map each time it is entered: the history, the scene of the tapped masterpiece, the
/// overlays over its buildings and the poll that keeps it current. Leaving hides the scene and ends the poll.
class WorldMapInitializer : public Component, public IPageViewInitializer {
public:
    static constexpr int64_t MASTERPIECE_POLLING_INTERVAL = 3000;

    WorldMapInitializer(WorldMapFactory& factory, PageModel& pages, MasterpieceClient& client,
                        MasterpieceHistoryModel& history, UIElementSpawner& spawner, BadgeController& badges,
                        SignalBus& signalBus, EventCollectionModel& events);

    Task<> InitializeTask() override;
    void OnTransitionEnded() override {}

private:
    void Awake() override;
    void OnDisable() override;
    Task<> Enter(std::shared_ptr<MasterpieceModel> masterpiece);
    /// The overlays belong to the masterpiece the map was entered for, even when another building is tapped meanwhile.
    void CreateOverlays(WorldMapView& scene, const std::shared_ptr<MasterpieceModel>& masterpiece) const;

    WorldMapFactory& _factory;
    PageModel& _pageModel;
    MasterpieceClient& _client;
    MasterpieceHistoryModel& _history;
    UIElementSpawner& _spawner;
    BadgeController& _badgeController;
    SignalBus& _signalBus;
    EventCollectionModel& _events;
    Child<> _basesUIParent{this, "basesUIParent"};
    Child<> _masterpiecesUIParent{this, "masterpiecesUIParent"};
    std::map<std::string, Ref<WorldMapView>> _worldMapViews;
    Ref<WorldMapView> _currentWorldMapView;
    std::shared_ptr<MasterpieceModel> _masterpieceModel;
};

} // namespace Trelk::Core::inline Views
