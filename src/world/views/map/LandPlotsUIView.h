#pragma once

#include "platform/engine/Component.h"
#include "platform/reactive/Property.h"

#include <deque>

namespace Trelk::Core::inline Models {
class EventCollectionModel;
class EventModel;
class LandPlotDefinitionModel;
class LandPlotModel;
class LandPlotRepository;
class TimeProvider;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {
class AbstractHalvoraController;
}

namespace Trelk::Core::inline Factories {
class LandPlotFactory;
class PlotFactory;
} // namespace Trelk::Core::inline Factories

namespace Trelk::Core::inline Views {

class CameraView;
class LandPlotWorldView;
class PlayerBaseView;

/// Lays a town's land plots out in a row, the event's on the other side, and keeps the camera's stops on them.
class LandPlotsUIView : public Component {
public:
    /// Ends when the first plot, the one that the camera opens on, is built; the others follow, one at a time.
    Task<> Initialize(const Node& landPlotsParent, const Node& eventParent, PlayerBaseView& playerBaseView,
                      AbstractHalvoraController& controller);

    /// Builds the next plot that waits. A plot that fails is logged, and the others go on.
    Task<> CheckForNewLandPlots();
    Task<> SetupLandPlot(std::shared_ptr<LandPlotModel> landPlot);
    /// True while plots that the town has are still to be built.
    bool IsBuilding() const { return _building || !_landPlotsToBeInstantiated.empty(); }

    /// The first stop of the event's first plot, if that has been built.
    std::optional<Vector3> GetCameraAnchorForEvent(std::string_view eventSkinName) const;

    /// The plot at whose stop the camera is.
    Property<Ref<LandPlotWorldView>> FocusedLandPlot;

private:
    struct BuiltPlot {
        Node Overlays;
        Ref<LandPlotWorldView> WorldView;
    };

    void OnEnable() override;

    std::shared_ptr<EventModel> RunningEventOf(const LandPlotDefinitionModel& definition) const;
    Vector3 PositionOf(const LandPlotDefinitionModel& definition) const;
    Task<> InitializePlotUI(BuiltPlot plot, std::string worldName);
    void OnLandPlotRemoved(const std::shared_ptr<LandPlotModel>& landPlot);

    /// By ascending x, each with its plot.
    std::vector<std::pair<Vector3, Ref<LandPlotWorldView>>> CameraStops() const;
    void HandStopsToCamera() const;
    void Focus(int stopIndex);

    Injected<LandPlotFactory> _landPlotFactory;
    Injected<PlotFactory> _plotFactory;
    Injected<LandPlotRepository> _landPlotRepository;
    Injected<CameraView> _cameraView;
    Injected<EventCollectionModel> _eventCollection;
    Injected<TimeProvider> _timeProvider;

    Child<> _uiParent{this, "uiParent"};
    Setting<Vector3> _landPlotsDistance{this, "landPlotsDistance", {20, 0, 0}};
    Setting<Vector3> _eventLandPlotsDistance{this, "eventLandPlotsDistance", {-20, 0, 0}};

    Node _landPlotsParent;
    Node _eventParent;
    Ref<PlayerBaseView> _playerBaseView;
    AbstractHalvoraController* _controller = nullptr;
    Lifetime _town{Life()};

    std::deque<std::shared_ptr<LandPlotModel>> _landPlotsToBeInstantiated;
    /// Event plots that came before their event began.
    std::vector<std::shared_ptr<LandPlotModel>> _landPlotsAwaitingEvent;
    OrderedMap<std::string, BuiltPlot> _landPlotWorldViews;
    TaskSource<> _landPlotsInitialized;
    bool _building = false;
};

} // namespace Trelk::Core::inline Views
