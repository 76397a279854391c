#pragma once

#include "platform/engine/Component.h"
#include "platform/time/DateTime.h"

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Models {
class EventCollectionModel;
class EventModel;
class PageModel;
class TimeProvider;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {
class HalvoraController;
class LandPlotController;
} // namespace Trelk::Core::inline Controllers

namespace Trelk::Core::inline Views {

class CameraView;
class HalvoraMapView;
class LandPlotsUIView;
class PlayerBaseView;
class TooltipElement;
class WorldTrackerUI;

/// The town page: it has the plots built, keeps the event's sign, and leads the camera to an event's plot.
class HalvoraUIView : public Component {
public:
    /// Ends when the town can be played: the plot that the camera shows stands, and the others are on their way.
    Task<> Initialize(HalvoraMapView& mapView, HalvoraController& controller);
    /// True while plots of the town are still to be built.
    bool IsBuildingPlots() const;

private:
    void OnEnable() override;
    void OnDisable() override { _mapView.GetNode().SetActive(false); }
    void Update() override;

    Task<> ShowWhenPlotsAreBuilt(Task<> plotsInitialized);
    void InitializeEventDisplay();
    void HandleCurrentDisplayedEventChanged(const std::shared_ptr<EventModel>& event);
    void ShowEventSign(const EventModel& event);
    void RefreshCountdown();
    void NavigateToEventLandPlot(const std::string& eventSkinName);
    void MoveToPendingTarget(bool animate);

    Injected<EventCollectionModel> _eventCollection;
    Injected<TimeProvider> _timeProvider;
    Injected<PageModel> _pageModel;
    Injected<CameraView> _cameraView;
    Injected<SignalBus> _signalBus;
    /// It alone adds and removes the event's plots, and exists only once somebody asks for it.
    Injected<LandPlotController> _landPlotController;

    Child<LandPlotsUIView> _landPlotsUI{this, "landPlotsUI"};
    Child<PlayerBaseView> _playerBaseView{this, "playerBaseView"};
    Child<WorldTrackerUI> _eventCountdown{this, "eventCountdown"};
    Child<Text> _eventCountdownTitleText{this, "eventCountdownTitleText"};
    Child<Text> _eventCountdownText{this, "eventCountdownText"};
    Child<Text> _eventInfoText{this, "eventInfoText"};
    Child<> _liveSign{this, "liveSign"};
    Child<> _startStop{this, "startStop"};
    Child<TooltipElement> _eventDetailsTooltip{this, "eventDetailsTooltip"};

    Ref<HalvoraMapView> _mapView;
    Lifetime _displayedEvent{Life()};
    /// The moment that the sign counts down to.
    std::optional<DateTime> _countdownEnd;
    DateTime _lastEventCountdownUpdate;
    std::optional<Vector3> _pendingCameraTarget;
};

} // namespace Trelk::Core::inline Views
