/*
 * Builds a visited player's town and takes it down again. InitializeTask compares the latest
 * visited profile with the one last built, clears a standing town if they differ, and awaits
 * PopulateHalvora, which instantiates the map, hands it to the page's UI and adds the unlocked
 * plots one by one. _halvoraInstance tells whether a town stands, and _populating holds off its
 * removal on the home page. The UI view switches the map with the page and signals the start and
 * end of the visit.
 */
#include "world/views/friend/FriendHalvoraViews.h"

#include "app/signals/Signals.h"
#include "auth/models/FullProfileModel.h"
#include "platform/di/SignalBus.h"
#include "platform/reactive/ScopeExit.h"
#include "state/models/AreaModel.h"
#include "state/models/LandPlotModel.h"
#include "town/views/CameraView.h"
#include "ui/models/PageModel.h"
#include "world/controllers/FriendHalvoraController.h"
#include "world/views/buildings/PlayerBaseView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(FriendHalvoraMapView);
HALVORA_COMPONENT(FriendLandPlotsUIView);
HALVORA_COMPONENT(FriendHalvoraUiView);
HALVORA_COMPONENT(FriendsHalvoraInitializer);

void FriendHalvoraMapView::Initialize(const FriendHalvoraController& controller) const {
    if (controller.IsEventActive()) {
        EventAreaCover.SetActive(false);
    }
}

Task<> FriendLandPlotsUIView::AddLandPlot(std::shared_ptr<LandPlotModel> landPlot) {
    co_await SetupLandPlot(std::move(landPlot));
}

void FriendHalvoraUiView::Initialize(HalvoraMapView& mapView, FriendHalvoraController& controller) {
    _mapView = &mapView;
    // Ends only when plots are streamed in, which a visited town never does: nothing waits for it.
    _landPlotsUI->Initialize(mapView.LandPlotsParent, mapView.EventParent, *_playerBaseView, controller);
}

void FriendHalvoraUiView::OnEnable() {
    // The map is created under the camera's world root, not under this page, so it must be
    // switched by hand.
    _mapView.GetNode().SetActive(true);
    _signalBus.TryFire(VisitFriendSignal{.IsOpening = true});
}

void FriendHalvoraUiView::OnDisable() {
    _mapView.GetNode().SetActive(false);
    _signalBus.TryFire(VisitFriendSignal{.IsOpening = false});
}

FriendsHalvoraInitializer::FriendsHalvoraInitializer(FriendHalvoraController& controller, CameraView& cameraView,
                                                     PageModel& pages)
    : _controller(controller), _cameraView(cameraView), _pages(pages) {}

void FriendsHalvoraInitializer::Awake() {
    _friendLandPlots = GetNode().GetComponentInChildren<FriendLandPlotsUIView>(Inactive::Include);
    _friendHalvoraUi = GetNode().Require<FriendHalvoraUiView>();
    // A visited town holds as many objects as the player's own; hidden behind the home page it would only take memory.
    _pages.CurrentPage.Subscribe(Life(), [this](Page page) {
        if (page == PageModel::HomePage && _halvoraInstance && !_populating) {
            ResetWorld();
        }
    });
}

Task<> FriendsHalvoraInitializer::InitializeTask() {
    const auto& visited = _controller.LatestVisitedProfile();
    // The same player again sees the town as it was built at the first visit.
    if (_halvoraInstance && _currentProfile && visited && _currentProfile->UID == visited->UID) {
        co_return;
    }
    _currentProfile = visited;
    if (_halvoraInstance) {
        ResetWorld();
    }
    _populating = true;
    // Lowers the flag on each way out, including the early returns of PopulateHalvora and an
    // exception; a flag left true would stop the removal on the home page for good.
    const ScopeExit populated([this] { _populating = false; });
    co_await PopulateHalvora();
}

void FriendsHalvoraInitializer::ResetWorld() {
    _halvoraInstance.Destroy();
    // InitializeTask and the page handler test this member to learn whether a town stands.
    _halvoraInstance = nullptr;
    for (const Node& container : _containers) {
        container.DestroyChildren();
    }
}

Task<> FriendsHalvoraInitializer::PopulateHalvora() {
    _halvoraInstance = Instantiate(*_halvoraTemplate, _cameraView.GetCamera().WorldRoot());
    _halvoraMapView = _halvoraInstance.GetComponent<FriendHalvoraMapView>();
    if (!_halvoraMapView) {
        Log::Error("HalvoraMapView not found");
        co_return;
    }
    // Has to come before CreateLandPlots, since it gives the plots view the parents and the
    // controller it works with.
    _friendHalvoraUi->Initialize(*_halvoraMapView, _controller);
    _halvoraMapView->Initialize(_controller);
    _halvoraInstance.SetActive(true);

    const auto landPlots = _controller.GetLandPlotsModels();
    if (landPlots.empty()) {
        Log::Warning("No land plots found");
        co_return;
    }
    co_await CreateLandPlots(landPlots);
}

// Taken by value so that the list stays alive in the coroutine while it is suspended.
Task<> FriendsHalvoraInitializer::CreateLandPlots(std::vector<std::shared_ptr<LandPlotModel>> landPlots) {
    try {
        for (const auto& landPlot : landPlots) {
            if (landPlot->IsLocked.Value()) {
                continue;
            }
            // Set before the plot is added, because PlayerBaseView::Initialize reads it to choose
            // InitializeOther for buildings and overlays.
            landPlot->IsInMyWorld = false;
            for (const auto& area : landPlot->Areas) {
                if (area) {
                    area->IsInMyWorld = false;
                }
            }
            // Awaited in turn, so a plot is finished before the next begins. If the third of five
            // unlocked plots throws, the first two stay, the last two are not tried, and the
            // caller sees a normal end.
            co_await _friendLandPlots->AddLandPlot(landPlot);
        }
    } catch (const std::exception&) {
        Log::Exception();
    }
}

} // namespace Trelk::Core::inline Views
