#pragma once

#include "platform/engine/Component.h"
#include "ui/views/navigation/PageView.h"
#include "world/models/WorldMapModels.h"

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Signals {
struct GlobalWorldMapNavigateSignal;
}

namespace Trelk::Core::inline Models {
class AccountModel;
}

namespace Trelk::Core::inline Controllers {
class WorldMapController;
}

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Views {

class CameraView;
class GameView;
class GlobalWorldMapView;

/// The page's regions: a drop-down of them, the region shown, and the way back to the player's own spot.
class GlobalWorldMapUIView : public Component {
public:
    GlobalWorldMapUIView(const AccountModel& account, SignalBus& signalBus, Lazy<GameView> gameView);

    void Initialize(std::vector<RegionMetadataModel> regions, GlobalWorldMapView& view);
    void MoveToAccountRegion();
    Task<> HandleIndexChanged(int index);
    void UpdateCurrentRegion(int index);
    void HandleGlobalWorldMapNavigateSignal(const GlobalWorldMapNavigateSignal& signal);

private:
    void OnEnable() override;
    int IndexOfRegion(Vector2Int chunk) const;

    const AccountModel& _account;
    SignalBus& _signalBus;
    Lazy<GameView> _gameView;
    Child<Dropdown> _regionsDropdown{this, "regionsDropdown"};

    std::vector<RegionMetadataModel> _regions;
    Ref<GlobalWorldMapView> _view;
    bool _isInitialized = false;
    int _accountRegionIndex = 0;
    Vector2Int _accountCoordinate;
    int _currentRegionIndex = 0;
};

/// Builds the map when the page is first shown, and celebrates the player's spot once.
class GlobalWorldMapInitializer : public Component, public IPageViewInitializer {
public:
    GlobalWorldMapInitializer(CameraView& cameraView, WorldMapController& controller, ModalFactory& modals);

    Task<> InitializeTask() override;
    void OnTransitionEnded() override;
    void ClaimWorldMapSpot();
    void OnClosedClaimWorldMapSpot();

private:
    void OnEnable() override;
    void OnDisable() override;

    CameraView& _cameraView;
    WorldMapController& _controller;
    ModalFactory& _modals;
    Child<> _claimOverlay{this, "claimOverlay"};
    Setting<Template> _mapTemplate{this, "mapTemplate"};
    /// The name of the world's node under which the map stands.
    Setting<std::string> _mapParent{this, "mapParent"};

    Node _mapInstance;
    bool _hasClaimedSpot = false;
    bool _isInitialized = false;
};

} // namespace Trelk::Core::inline Views
