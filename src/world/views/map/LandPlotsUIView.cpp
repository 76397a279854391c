/*
 * Builds a town's land plots one after another and keeps the camera's stops in step with those
 * that stand. Plots reported by the controller go into a queue; a check takes one, and
 * SetupLandPlot loads its world view, registers it, hands the stops to the camera and then adds
 * the overlay. Event plots whose event is not running wait in a second list until the running
 * event changes. Loading can span frames, so a plot may be removed during a wait, and the code
 * after it looks again.
 */
#include "world/views/map/LandPlotsUIView.h"

#include "backend/models/TimeProvider.h"
#include "masterpieces/models/EventCollectionModel.h"
#include "platform/reactive/ScopeExit.h"
#include "progression/models/ResearchTreeModel.h"
#include "state/controllers/AbstractHalvoraController.h"
#include "state/models/LandPlotDefinitionModel.h"
#include "state/models/LandPlotRepository.h"
#include "town/factories/PlotFactory.h"
#include "town/views/CameraView.h"
#include "ui/utils/RectTransformExtension.h"
#include "world/factories/LandPlotFactory.h"
#include "world/views/buildings/PlayerBaseView.h"
#include "world/views/map/LandPlotUIView.h"
#include "world/views/map/LandPlotWorldView.h"

namespace Trelk::Core::inline Views {

/// Lets the plots view on its node build one plot after another, for as long as the town is shown.
class CheckForNewLandPlotsContinuously : public Component {
private:
    void Awake() override { _view = GetNode().Require<LandPlotsUIView>(); }

    void Update() override {
        // The next check starts when the last has ended, which keeps the building to one plot at a
        // time. With an empty queue the check still runs, and so opens a town that has nothing to
        // build.
        if (_check.IsCompleted()) {
            _check = _view->CheckForNewLandPlots();
        }
    }

    Ref<LandPlotsUIView> _view;
    Task<> _check;
};

HALVORA_COMPONENT(CheckForNewLandPlotsContinuously);
HALVORA_COMPONENT(LandPlotsUIView);

Task<> LandPlotsUIView::Initialize(const Node& landPlotsParent, const Node& eventParent, PlayerBaseView& playerBaseView,
                                   AbstractHalvoraController& controller) {
    _landPlotsParent = landPlotsParent;
    _eventParent = eventParent;
    _playerBaseView = &playerBaseView;
    _controller = &controller;
    _landPlotWorldViews.Clear();
    _landPlotsAwaitingEvent.clear();

    // Ends the handlers of an earlier call; with those still attached, a plot could be queued
    // twice.
    _town.Reset();
    controller.AddLandPlotsRepositoryObserver(
        _town, [this](const auto& landPlot) { _landPlotsToBeInstantiated.push_back(landPlot); });
    _landPlotRepository->ObserveRemove().Subscribe(
        _town, [this](const LandPlotRepository::Entry& removed) { OnLandPlotRemoved(removed.Value); });
    _eventCollection->CurrentRunningEvent.Changed().Subscribe(_town, [this] {
        // The list is emptied as it moves: a plot whose event is still not running is put back by
        // SetupLandPlot and waits for the next change.
        std::ranges::copy(std::exchange(_landPlotsAwaitingEvent, {}), std::back_inserter(_landPlotsToBeInstantiated));
    });
    return _landPlotsInitialized.GetTask();
}

void LandPlotsUIView::OnEnable() {
    _cameraView->OnSwipeToPosition.Subscribe(WhileEnabled(), [this](int index, int) { Focus(index); });
    // HandStopsToCamera does nothing while the town is hidden, so stops that changed meanwhile are
    // handed over here.
    if (!_landPlotWorldViews.IsEmpty()) {
        HandStopsToCamera();
    }
}

Task<> LandPlotsUIView::CheckForNewLandPlots() {
    if (!_landPlotsToBeInstantiated.empty()) {
        const auto landPlot = _landPlotsToBeInstantiated.front();
        // The plot leaves the queue before it is built, so one that fails is not tried over and
        // over. From here on _building alone lets IsBuilding count it.
        _landPlotsToBeInstantiated.pop_front();
        _building = true;
        const ScopeExit built([this] { _building = false; });
        try {
            co_await SetupLandPlot(landPlot);
        } catch (const std::exception&) {
            Log::Exception();
        }
        if (_landPlotsToBeInstantiated.empty()) {
            Log::Info("The town's {} plots are built", _landPlotWorldViews.Count());
        }
    }
    // The plots lie side by side and the camera shows one: the town can be played once the first stands.
    if (_controller && (!_landPlotWorldViews.IsEmpty() || _landPlotsToBeInstantiated.empty())) {
        // The test needs _controller, since before Initialize an empty queue would look like a
        // finished town. If no plot can be built, the queue runs empty and the town opens all the
        // same.
        _landPlotsInitialized.SetResult();
    }
}

Task<> LandPlotsUIView::SetupLandPlot(std::shared_ptr<LandPlotModel> landPlot) {
    const std::string name = landPlot->Name.Value();
    const auto definition = _controller->GetLandPlotDefinitionByName(name);
    if (!definition) {
        Log::Warning("LandPlotDefinition not found for name: {}", name);
        co_return;
    }
    const auto event = RunningEventOf(*definition);
    if (definition->IsEvent() && !event) {
        Log::Warning("EventModel not found for name: {}", name);
        _landPlotsAwaitingEvent.push_back(landPlot);
        co_return;
    }

    const auto worldView = co_await _landPlotFactory->CreateLandPlotMap(
        landPlot, event ? _eventParent : _landPlotsParent, PositionOf(*definition));
    if (!worldView) {
        co_return;
    }
    const BuiltPlot plot{CreateUIChild(*this, _uiParent, "landPlot_" + landPlot->Id()), worldView};
    // Registered before the overlay loads, so that a removal during that wait finds both nodes and
    // destroys them.
    _landPlotWorldViews.Add(landPlot->Id(), plot);
    // During the load the plot was in neither list nor in the map, so its removal found nothing to
    // destroy.
    if (landPlot->IsInMyWorld && !_landPlotRepository->ContainsKey(landPlot->Id())) {
        OnLandPlotRemoved(landPlot); // It went while its template was loading.
        co_return;
    }
    HandStopsToCamera();

    co_await InitializePlotUI(plot, event ? event->SkinName : ResearchTreeModel::HALVORA_WORLD_NAME);
    if (worldView) {
        _playerBaseView->Initialize(*worldView, event, *_controller);
    }
}

// Gives null for a plot without an event as well as for one whose event is not running;
// SetupLandPlot tells the two apart by IsEvent.
std::shared_ptr<EventModel> LandPlotsUIView::RunningEventOf(const LandPlotDefinitionModel& definition) const {
    const auto& event = _eventCollection->CurrentDisplayedEvent.Value();
    const bool isItsEvent = definition.IsEvent() && event && EqualsIgnoreCase(event->SkinName, definition.EventName);
    // The event's start is announced by a timer, which may run a little ahead of the server's clock.
    const bool isRunning =
        event == _eventCollection->CurrentRunningEvent.Value() || event->IsRunning(_timeProvider->Now());
    return isItsEvent && isRunning ? event : nullptr;
}

/// A plot's place follows from its definition, so it keeps it when the server's plot replaces a placeholder.
Vector3 LandPlotsUIView::PositionOf(const LandPlotDefinitionModel& definition) const {
    // Counts the earlier definitions with the same EventName: the third has place 2, which at the
    // default distances lies 40 along x from the parent for an ordinary plot and -40 for an
    // event's. The loop stops by address, so the definition must be the configuration's own
    // object.
    float place = 0;
    for (const auto& other : _controller->Configuration().LandPlotDefinitions) {
        if (other.get() == &definition) {
            break;
        }
        place += EqualsIgnoreCase(other->EventName, definition.EventName) ? 1 : 0;
    }
    return definition.IsEvent() ? WorldNode(_eventParent).Position() + *_eventLandPlotsDistance * place
                                : WorldNode(_landPlotsParent).Position() + *_landPlotsDistance * place;
}

// The plot comes by value, since its map entry can be removed while the overlay loads.
Task<> LandPlotsUIView::InitializePlotUI(BuiltPlot plot, std::string worldName) {
    const auto slot = _plotFactory->CreatePlotUI(plot.WorldView->UIHook(), plot.Overlays);
    const auto overlay = co_await _landPlotFactory->CreateLandPlotUI(plot.WorldView, std::move(worldName),
                                                                     plot.Overlays, slot.GetNode(), *_controller);
    if (slot) {
        slot->SetUI(overlay);
    }
}

void LandPlotsUIView::OnLandPlotRemoved(const std::shared_ptr<LandPlotModel>& landPlot) {
    std::erase(_landPlotsToBeInstantiated, landPlot);
    std::erase(_landPlotsAwaitingEvent, landPlot);
    if (const BuiltPlot* plot = _landPlotWorldViews.Find(landPlot->Id())) {
        plot->Overlays.Destroy();
        plot->WorldView.GetNode().Destroy();
        _landPlotWorldViews.Remove(landPlot->Id());
        HandStopsToCamera();
    }
}

std::vector<std::pair<Vector3, Ref<LandPlotWorldView>>> LandPlotsUIView::CameraStops() const {
    std::vector<std::pair<Vector3, Ref<LandPlotWorldView>>> stops;
    for (const auto& [id, plot] : _landPlotWorldViews) {
        for (const Vector3 anchor : plot.WorldView ? plot.WorldView->CameraAnchors() : std::vector<Vector3>()) {
            stops.emplace_back(anchor, plot.WorldView);
        }
    }
    // The place in this order is the index that Focus looks up: with stops at x = -20, 0 and 20,
    // index 0 is the plot at -20.
    std::ranges::stable_sort(stops, {}, [](const auto& stop) { return stop.first.X; });
    return stops;
}

void LandPlotsUIView::HandStopsToCamera() const {
    // On another page the camera is not this town's; it gets the stops when the town is shown again.
    if (!IsActiveAndEnabled()) {
        return;
    }
    std::vector<Vector3> anchors;
    std::ranges::copy(CameraStops() | std::views::keys, std::back_inserter(anchors));
    const Vector3 position = _cameraView->GetCamera().Position();
    const bool isAtStop =
        std::ranges::any_of(anchors, [&](Vector3 anchor) { return Math::Approximately(anchor.X, position.X); });
    _cameraView->SetWorldCameraAnchors(std::move(anchors));
    if (isAtStop) {
        // Else a player who comes back from a building's page would be carried away from the base.
        _cameraView->MoveCamera(position, false, false, false);
    }
}

void LandPlotsUIView::Focus(int stopIndex) {
    // The stops are gathered anew, so an index from before a removal can lie past the end; it is
    // then ignored and the focus stays.
    if (const auto stops = CameraStops(); stopIndex >= 0 && stopIndex < std::ssize(stops)) {
        FocusedLandPlot.Set(stops[stopIndex].second);
    }
}

std::optional<Vector3> LandPlotsUIView::GetCameraAnchorForEvent(std::string_view eventSkinName) const {
    const auto definitions = _controller->GetLandPlotsForEvent(eventSkinName);
    for (const auto& [id, plot] : _landPlotWorldViews) {
        // Only the event's first definition counts, matched by name; without a definition the loop
        // finds nothing.
        if (!definitions.empty() && plot.WorldView->LandPlot()->Name.Value() == definitions.front()->Name) {
            return plot.WorldView->CameraAnchors().front();
        }
    }
    return std::nullopt;
}

} // namespace Trelk::Core::inline Views
