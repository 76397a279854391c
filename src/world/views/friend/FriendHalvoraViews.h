#pragma once

#include "ui/views/navigation/PageView.h"
#include "world/views/buildings/PlayerBaseView.h"
#include "world/views/map/HalvoraMapView.h"
#include "world/views/map/LandPlotsUIView.h"

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Models {
class FullProfileModel;
class LandPlotModel;
class PageModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {
class FriendHalvoraController;
}

namespace Trelk::Core::inline Views {

class CameraView;

/// The land of a visited town.
class FriendHalvoraMapView : public HalvoraMapView {
public:
    /// A town whose event runs shows its event's plots uncovered.
    void Initialize(const FriendHalvoraController& controller) const;
};

/// The plots of a visited town, handed over one by one instead of streamed from the player's own.
class FriendLandPlotsUIView : public LandPlotsUIView {
public:
    Task<> AddLandPlot(std::shared_ptr<LandPlotModel> landPlot);
};

/// The visit page: shows the visited town with it, and tells the game that a visit begins and ends.
class FriendHalvoraUiView : public Component {
public:
    explicit FriendHalvoraUiView(SignalBus& signalBus) : _signalBus(signalBus) {}

    /// Prepares the plots view for the town; its plots come through `FriendLandPlotsUIView::AddLandPlot`.
    void Initialize(HalvoraMapView& mapView, FriendHalvoraController& controller);

private:
    void OnEnable() override;
    void OnDisable() override;

    SignalBus& _signalBus;
    Child<LandPlotsUIView> _landPlotsUI{this, "landPlotsUI"};
    Child<PlayerBaseView> _playerBaseView{this, "playerBaseView"};
    Ref<HalvoraMapView> _mapView;
};

/// Builds the visited player's town when the page is shown, and builds it anew only for another player. Once the
/// player is back in their own town the visited one is given back; a later visit builds it again.
class FriendsHalvoraInitializer : public Component, public IPageViewInitializer {
public:
    FriendsHalvoraInitializer(FriendHalvoraController& controller, CameraView& cameraView, PageModel& pages);

    Task<> InitializeTask() override;
    void OnTransitionEnded() override {}
    Task<> PopulateHalvora();
    void ResetWorld();
    Task<> CreateLandPlots(std::vector<std::shared_ptr<LandPlotModel>> landPlots);

private:
    void Awake() override;

    FriendHalvoraController& _controller;
    CameraView& _cameraView;
    PageModel& _pages;
    Setting<Template> _halvoraTemplate{this, "halvoraTemplate"};
    /// Where the town's overlays go; they are emptied with the town.
    Children<> _containers{this, "containers"};

    Node _halvoraInstance;
    Ref<FriendLandPlotsUIView> _friendLandPlots;
    Ref<FriendHalvoraUiView> _friendHalvoraUi;
    Ref<FriendHalvoraMapView> _halvoraMapView;
    std::shared_ptr<FullProfileModel> _currentProfile;
    /// While the plots are being made the town is not taken away under them.
    bool _populating = false;
};

} // namespace Trelk::Core::inline Views
