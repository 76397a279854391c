#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Models {
class EventModel;
}

namespace Trelk::Core::inline Controllers {
class AbstractHalvoraController;
}

namespace Trelk::Core::inline Factories {
class PlayerBaseFactory;
class PlotFactory;
} // namespace Trelk::Core::inline Factories

namespace Trelk::Core::inline Views {

class LandPlotWorldView;

/// Gives the buildings on a town's land plots their overlays.
class PlayerBaseView : public Component {
public:
    PlayerBaseView(PlayerBaseFactory& playerBaseFactory, PlotFactory& plotFactory)
        : _playerBaseFactory(playerBaseFactory), _plotFactory(plotFactory) {}

    /// `event` is null for an ordinary plot. The overlays go when the plot does.
    void Initialize(const LandPlotWorldView& landPlotWorldView, const std::shared_ptr<EventModel>& event,
                    const AbstractHalvoraController& halvoraController) const;

private:
    PlayerBaseFactory& _playerBaseFactory;
    PlotFactory& _plotFactory;
    Child<> _buildingIndicatorsParent{this, "buildingIndicatorsParent"};
};

} // namespace Trelk::Core::inline Views
