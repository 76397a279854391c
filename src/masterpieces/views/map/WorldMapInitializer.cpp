/*
 * Enters and leaves the masterpiece map. A tap signal stores the chosen masterpiece, and
 * InitializeTask hands it to Enter, which loads the history, finds or builds the scene for that
 * masterpiece, starts the poll and lays the overlays over the buildings. OnDisable stops the poll
 * and destroys the overlays but keeps the scene, hidden, in _worldMapViews for the next entry. So
 * scenes outlive a visit, while overlays are made anew each time.
 */
#include "masterpieces/views/map/WorldMapInitializer.h"

#include "app/signals/Signals.h"
#include "engagement/controllers/BadgeController.h"
#include "masterpieces/clients/MasterpieceClient.h"
#include "masterpieces/factories/WorldMapFactory.h"
#include "masterpieces/models/EventCollectionModel.h"
#include "platform/log/Log.h"
#include "ui/models/PageModel.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(WorldMapInitializer);

WorldMapInitializer::WorldMapInitializer(WorldMapFactory& factory, PageModel& pages, MasterpieceClient& client,
                                         MasterpieceHistoryModel& history, UIElementSpawner& spawner,
                                         BadgeController& badges, SignalBus& signalBus, EventCollectionModel& events)
    : _factory(factory),
      _pageModel(pages),
      _client(client),
      _history(history),
      _spawner(spawner),
      _badgeController(badges),
      _signalBus(signalBus),
      _events(events) {}

void WorldMapInitializer::Awake() {
    _signalBus.Subscribe<MasterpieceBuildingClickSignal>(
        Life(), [this](const MasterpieceBuildingClickSignal& click) { _masterpieceModel = click.MasterpieceModel; });
    // The end of a masterpiece's event sends the player to the town, whatever page is shown.
    _events.CurrentRunningEvent.Observe().Pairwise().Subscribe(Life(), [this](const auto& events) {
        // The test looks at the event that ran before the change, so it matches when the
        // masterpiece's event has just given way to another or to none. A masterpiece without an
        // EventId never matches.
        if (_masterpieceModel && events.Previous && _masterpieceModel->EventId &&
            *_masterpieceModel->EventId == events.Previous->EventId) {
            _pageModel.GoHome();
        }
    });
}

Task<> WorldMapInitializer::InitializeTask() {
    if (!_masterpieceModel) {
        Log::Warning("The masterpiece map was opened without a masterpiece");
        _pageModel.GoHome();
        co_return;
    }
    // Enter takes the pointer by value, so its coroutine holds its own reference and a tap during
    // the awaits can't swap the masterpiece halfway.
    co_await Enter(_masterpieceModel);
}

Task<> WorldMapInitializer::Enter(std::shared_ptr<MasterpieceModel> masterpiece) {
    // Awaited ahead of CreateOverlays, which reads the history to fill the buildings of earlier
    // masterpieces.
    co_await _client.FetchHistory(masterpiece->EventId, 0, MasterpieceClient::DEFAULT_MASTERPIECE_HISTORY_LIMIT);
    // Inserts an empty entry on the first visit. The reference stays valid across the await below
    // because std::map never moves its elements.
    auto& scene = _worldMapViews[masterpiece->Name.Value()];
    if (!scene) {
        scene = co_await _factory.CreateWorldMapView(masterpiece);
        scene->Initialize(masterpiece);
    }
    scene->SetActive(true);
    _currentWorldMapView = scene;
    _client.StartSingleMasterpiecePolling(masterpiece->MasterpieceId.Value(), MASTERPIECE_POLLING_INTERVAL);
    CreateOverlays(*scene, masterpiece);
    _badgeController.SetLastSeenMasterpieceStartTime(*masterpiece);
}

void WorldMapInitializer::CreateOverlays(WorldMapView& scene,
                                         const std::shared_ptr<MasterpieceModel>& masterpiece) const {
    for (const auto& base : scene.PlayerBaseViews()) {
        _factory.CreatePlayerBaseUIView(base, _basesUIParent)->Initialize(masterpiece);
    }
    const auto chest = scene.CurrentMasterpieceRewardView();
    const auto chestUI = _factory.CreateMasterpieceRewardUIView(chest, _masterpiecesUIParent);
    chest->Initialize(masterpiece);
    chestUI->Initialize(masterpiece);
    // The chest overlay is passed on so that contributed points can fly to it and start its
    // animation.
    _factory.CreateMasterpieceUIView(masterpiece, scene.CurrentMasterpieceView(), _masterpiecesUIParent)
        ->SetRewardUI(chestUI);

    const auto previous = _history.MasterpiecesWithRewards();
    for (const auto& building : scene.PreviousMasterpieceViews()) {
        const int index = building->PreviousMasterpieceIndex();
        // With two rewarding masterpieces, buildings 0 and 1 are shown, while building 2 is
        // switched off and gets no overlays.
        if (index >= std::ssize(previous)) {
            building->SetActive(false);
            continue;
        }
        building->SetActive(true);
        _factory.CreatePrevioudMasterpieceUIView(building, _masterpiecesUIParent);
        const auto previousChestUI =
            _factory.CreatePreviousMasterpieceRewardUIView(building->RewardView(), _masterpiecesUIParent);
        building->RewardView()->Initialize(previous[index]);
        previousChestUI->Initialize(previous[index]);
    }
}

void WorldMapInitializer::OnDisable() {
    // Without a current scene there is nothing to undo; clearing the reference below makes a
    // repeated call harmless.
    if (!_currentWorldMapView) {
        return;
    }
    _client.StopSingleMasterpiecePolling();
    _currentWorldMapView->SetActive(false);
    _currentWorldMapView = {};
    _spawner.RemoveSpawnedElements();
    _basesUIParent.DestroyChildren();
    _masterpiecesUIParent.DestroyChildren();
}

} // namespace Trelk::Core::inline Views
