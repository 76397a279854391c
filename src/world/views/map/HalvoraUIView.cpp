/*
 * Runs the town page: shows its map, keeps the event sign with its countdown, and moves the camera
 * to an event's plot. Initialize starts the plots and returns a task that subscribes to events and
 * navigation once they are built. The displayed event's end time leads to ShowEventSign, which
 * sets _countdownEnd; Update counts down to it and rebuilds the sign when it has passed.
 */
#include "world/views/map/HalvoraUIView.h"

#include "app/signals/Signals.h"
#include "app/utils/Localization.h"
#include "app/utils/Utils.h"
#include "backend/models/TimeProvider.h"
#include "masterpieces/models/EventCollectionModel.h"
#include "platform/di/SignalBus.h"
#include "state/controllers/HalvoraController.h"
#include "town/views/CameraView.h"
#include "ui/models/PageModel.h"
#include "ui/views/dialogs/TooltipElement.h"
#include "ui/views/layout/Trackers.h"
#include "world/views/buildings/PlayerBaseView.h"
#include "world/views/map/HalvoraMapView.h"
#include "world/views/map/LandPlotsUIView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(HalvoraUIView);

Task<> HalvoraUIView::Initialize(HalvoraMapView& mapView, HalvoraController& controller) {
    _mapView = &mapView;
    // Matches the map to the page's present state, as the page may already be open when the map
    // arrives.
    mapView.SetActive(IsActiveAndEnabled());
    return ShowWhenPlotsAreBuilt(
        _landPlotsUI->Initialize(mapView.LandPlotsParent, mapView.EventParent, *_playerBaseView, controller));
}

Task<> HalvoraUIView::ShowWhenPlotsAreBuilt(Task<> plotsInitialized) {
    co_await plotsInitialized;
    co_await NextFrame();
    InitializeEventDisplay();
    // Subscribed only after the plots are built, because the handler asks the plots view for an
    // event's camera anchor.
    _signalBus->Subscribe<NavigateToEventLandPlotSignal>(
        Life(), [this](const NavigateToEventLandPlotSignal& signal) { NavigateToEventLandPlot(signal.EventSkinName); });
}

bool HalvoraUIView::IsBuildingPlots() const {
    return _landPlotsUI->IsBuilding();
}

void HalvoraUIView::OnEnable() {
    _mapView.GetNode().SetActive(true);
    MoveToPendingTarget(false);
}

void HalvoraUIView::InitializeEventDisplay() {
    _eventCountdown->Target = _mapView->EventTimerPosition;
    _eventCollection->CurrentDisplayedEvent.Subscribe(
        Life(), [this](const std::shared_ptr<EventModel>& event) { HandleCurrentDisplayedEventChanged(event); });
    _eventCollection->CurrentRunningEvent.Subscribe(Life(), [this](const std::shared_ptr<EventModel>& event) {
        // Comes before the handler, which can still set it back to false when the event's
        // StartTime lies ahead.
        _mapView->SetEventLive(event != nullptr);
        if (event) {
            HandleCurrentDisplayedEventChanged(event);
        }
    });
}

void HalvoraUIView::HandleCurrentDisplayedEventChanged(const std::shared_ptr<EventModel>& event) {
    // Drops the former event's end time, which could otherwise redraw the sign for an event no
    // longer shown.
    _displayedEvent.Reset();
    _countdownEnd.reset();
    _eventCountdown->SetActive(event != nullptr);
    // Only turns the live look off; turning it on is left to the subscription to
    // CurrentRunningEvent.
    if (!event || event->StartTime > _timeProvider->Now()) {
        _mapView->SetEventLive(false);
    }
    if (event) {
        _eventDetailsTooltip->SetDescription(event->DetailsText);
        event->EndTime.Subscribe(_displayedEvent, [this, event] { ShowEventSign(*event); });
    }
}

void HalvoraUIView::ShowEventSign(const EventModel& event) {
    const bool hasStarted = event.StartTime <= _timeProvider->Now();
    // For an event from 10:00 to 18:00, the sign counts to 10:00 at nine and to 18:00 at noon. A
    // started event without an end leaves this empty, which selects the live sign and stops the
    // countdown.
    _countdownEnd = hasStarted ? event.EndTime.Value() : event.StartTime;
    const bool isOpenEnded = !_countdownEnd;

    const char* title = isOpenEnded ? "event_sign.live" : hasStarted ? "event_sign.ends_in" : "event_sign.starts_in";
    _eventCountdownTitleText.SetTranslated([title] { return Localization::GetLocalizedString(title); });
    _liveSign.SetActive(isOpenEnded);
    _startStop.SetActive(!isOpenEnded);
    _eventCountdownText.SetActive(!isOpenEnded);
    _eventInfoText.SetActive(isOpenEnded && !event.InfoText.empty());
    _eventInfoText.SetPlainText(event.InfoText);
    if (_countdownEnd) {
        RefreshCountdown();
    }
}

void HalvoraUIView::Update() {
    // Limits the work to about once a second instead of once a frame.
    if (_countdownEnd && (_timeProvider->Now() - _lastEventCountdownUpdate).TotalSeconds() > 1) {
        if (*_countdownEnd > _timeProvider->Now()) {
            RefreshCountdown();
        } else {
            // A passed start time brings the sign up again with the end time as its new goal.
            HandleCurrentDisplayedEventChanged(_eventCollection->CurrentDisplayedEvent.Value());
        }
    }
}

void HalvoraUIView::RefreshCountdown() {
    _lastEventCountdownUpdate = _timeProvider->Now();
    const double remaining = (*_countdownEnd - _lastEventCountdownUpdate).TotalMilliseconds();
    // An end that has already passed counts as zero, not as a negative time.
    _eventCountdownText.SetText(ToHumanReadableTime(std::max(0.0, remaining)));
}

void HalvoraUIView::NavigateToEventLandPlot(const std::string& eventSkinName) {
    _pendingCameraTarget = _landPlotsUI->GetCameraAnchorForEvent(eventSkinName);
    if (_pageModel->CurrentPage.Value() == Page::HALVORA) {
        MoveToPendingTarget(true);
    } else {
        // Opening the page leads to OnEnable, which moves to the stored target without animation.
        _pageModel->CurrentPage.Set(Page::HALVORA);
    }
}

void HalvoraUIView::MoveToPendingTarget(bool animate) {
    // Taking the target out uses it once, so reopening the page later does not pull the camera
    // back; an empty one moves nothing.
    if (const auto target = std::exchange(_pendingCameraTarget, std::nullopt)) {
        _cameraView->MoveCamera(*target, animate, false, true);
    }
}

} // namespace Trelk::Core::inline Views
