/*
 * Drives the world map page: which region is shown, where the camera goes, and whether the
 * player's spot has been claimed. The initializer makes the map once, fetches the regions and
 * hands both to the UI view. There the drop-down is the main source of change: selecting an entry
 * raises HandleIndexChanged, which shows the region with or without a page transition. An account
 * region index equal to the number of regions means that the player has no listed region.
 */
#include "world/views/worldmap/GlobalWorldMapUIView.h"

#include "app/signals/Signals.h"
#include "platform/di/SignalBus.h"
#include "state/models/AccountModel.h"
#include "town/views/CameraView.h"
#include "ui/views/navigation/GameView.h"
#include "world/controllers/WorldMapController.h"
#include "world/factories/WorldMapModals.h"
#include "world/utils/WorldMapUtil.h"
#include "world/views/worldmap/GlobalWorldMapView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(GlobalWorldMapUIView);
HALVORA_COMPONENT(GlobalWorldMapInitializer, ClaimWorldMapSpot);

GlobalWorldMapUIView::GlobalWorldMapUIView(const AccountModel& account, SignalBus& signalBus, Lazy<GameView> gameView)
    : _account(account), _signalBus(signalBus), _gameView(gameView) {}

// Returns the number of regions when none matches, so with 5 regions a miss gives 5. Callers
// compare the result with the size before using it.
int GlobalWorldMapUIView::IndexOfRegion(Vector2Int chunk) const {
    const auto found = std::ranges::find_if(
        _regions, [&](const RegionMetadataModel& region) { return region.Coordinates.ToVector2Int() == chunk; });
    return static_cast<int>(found - _regions.begin());
}

void GlobalWorldMapUIView::Initialize(std::vector<RegionMetadataModel> regions, GlobalWorldMapView& view) {
    _regions = std::move(regions);
    _view = &view;
    view.Initialize();

    const auto& spot = _account.GlobalCoordinate.Value();
    // Without a spot the default coordinate is a mere filler: the index is then out of range, so
    // no region counts as the player's and the camera is not sent there.
    _accountCoordinate = spot ? spot->ToVector2Int() : Vector2Int();
    _accountRegionIndex =
        spot ? IndexOfRegion(WorldMapUtil::GetChunkPositionForCoordinate(_accountCoordinate, WorldMapUtil::ChunkSize))
             : static_cast<int>(_regions.size());

    std::vector<std::string> names;
    std::ranges::transform(_regions, std::back_inserter(names), &RegionMetadataModel::Name);
    _regionsDropdown.SetOptions(names);
    _regionsDropdown.OnChanged(Life(), [this](int index) { HandleIndexChanged(index); });

    // Set before the drop-down is moved, so that HandleIndexChanged sees no change of region and
    // shows the first one without a page transition.
    _currentRegionIndex = _accountRegionIndex;
    if (_accountRegionIndex >= std::ssize(_regions)) {
        // The player's spot lies in no listed region: show the first one, where there is no spot to jump to.
        if (!_regions.empty()) {
            _currentRegionIndex = 0;
            UpdateCurrentRegion(0);
        }
    } else if (_accountRegionIndex != 0) {
        MoveToAccountRegion();
    } else {
        // The drop-down already shows the first region, so selecting it would raise nothing.
        HandleIndexChanged(0);
    }

    _signalBus.Subscribe<GlobalWorldMapNavigateSignal>(
        Life(), [this](const GlobalWorldMapNavigateSignal& signal) { HandleGlobalWorldMapNavigateSignal(signal); });
    _isInitialized = true;
}

void GlobalWorldMapUIView::OnEnable() {
    if (_isInitialized) {
        // As in Initialize, the index goes first, so returning to the page leads back to the
        // player's region without a transition.
        _currentRegionIndex = _accountRegionIndex;
        MoveToAccountRegion();
    }
}

void GlobalWorldMapUIView::MoveToAccountRegion() {
    if (_accountRegionIndex >= std::ssize(_regions)) {
        return;
    }
    // Selecting the entry already shown raises no change, so the camera has to be moved here.
    // Otherwise the change handler moves it through UpdateCurrentRegion.
    if (_regionsDropdown.GetIndex() == _accountRegionIndex) {
        _view->MoveCameraToCoordinate(_accountCoordinate, false);
    }
    _regionsDropdown.SetIndex(_accountRegionIndex);
}

// An index equal to the current one is shown directly. For another one, the region is swapped
// after the transition has started, and at least a second passes before it is finished.
Task<> GlobalWorldMapUIView::HandleIndexChanged(int index) {
    if (index == _currentRegionIndex) {
        UpdateCurrentRegion(index);
        co_return;
    }
    co_await _gameView->StartTransition(Page::GLOBAL_WORLD_MAP);
    UpdateCurrentRegion(index);
    co_await Delay(Seconds(1));
    co_await _gameView->FinishTransition(Page::GLOBAL_WORLD_MAP);
}

// Moves the camera for the player's own region alone; other regions leave it where it is. The
// index must lie within the list, as at() throws otherwise.
void GlobalWorldMapUIView::UpdateCurrentRegion(int index) {
    _view->SetCurrentRegion(_regions.at(index).Coordinates.ToVector2Int());
    if (index == _accountRegionIndex) {
        _view->MoveCameraToCoordinate(_accountCoordinate, false);
    }
    _currentRegionIndex = index;
}

void GlobalWorldMapUIView::HandleGlobalWorldMapNavigateSignal(const GlobalWorldMapNavigateSignal& signal) {
    const int index =
        IndexOfRegion(WorldMapUtil::GetChunkPositionForCoordinate(signal.Coordinates, WorldMapUtil::ChunkSize));
    // A coordinate outside the listed regions leaves the selection alone, but the camera still
    // goes there.
    if (index < std::ssize(_regions)) {
        _regionsDropdown.SetIndex(index);
    }
    _view->MoveCameraToCoordinate(signal.Coordinates, true);
}

GlobalWorldMapInitializer::GlobalWorldMapInitializer(CameraView& cameraView, WorldMapController& controller,
                                                     ModalFactory& modals)
    : _cameraView(cameraView), _controller(controller), _modals(modals) {}

void GlobalWorldMapInitializer::OnEnable() {
    _mapInstance.SetActive(true);
    _hasClaimedSpot = _controller.HasClaimedWorldMapSpot();
    _claimOverlay.SetActive(!_hasClaimedSpot);
}

void GlobalWorldMapInitializer::OnDisable() {
    _mapInstance.SetActive(false);
}

Task<> GlobalWorldMapInitializer::InitializeTask() {
    if (_isInitialized) {
        co_return;
    }
    // A first entry whose regions failed has made the map already; a second one must not make another.
    if (!_mapInstance) {
        _mapInstance = Instantiate(*_mapTemplate, _cameraView.GetCamera().WorldRoot().FindDescendant(*_mapParent));
        // The page may have been left or hidden by now, so the new map takes over its present
        // state; OnEnable and OnDisable keep the two in step from then on.
        _mapInstance.SetActive(IsActiveAndEnabled());
    }
    const auto uiView = GetNode().Require<GlobalWorldMapUIView>();
    auto regions = co_await _controller.GetRegionsMetadata();
    uiView->Initialize(std::move(regions), *_mapInstance.Require<GlobalWorldMapView>());
    // Set last, so that a failed fetch leaves it false and the next entry tries again with the map
    // already made.
    _isInitialized = true;
}

// Until the spot is claimed, the camera stays fixed under the claim overlay.
void GlobalWorldMapInitializer::OnTransitionEnded() {
    _cameraView.PanEnabled = _hasClaimedSpot;
}

void GlobalWorldMapInitializer::ClaimWorldMapSpot() {
    CreateClaimGlobalWorldMapSpotModal(_modals, Life().Guard([this] { OnClosedClaimWorldMapSpot(); }));
}

// Closing the modal is what counts as the claim. The controller is told as well, because OnEnable
// reads the state from it on the next visit.
void GlobalWorldMapInitializer::OnClosedClaimWorldMapSpot() {
    _controller.SetHasClaimedWorldMapSpot(true);
    _claimOverlay.SetActive(false);
    _cameraView.PanEnabled = true;
    _hasClaimedSpot = true;
}

} // namespace Trelk::Core::inline Views
