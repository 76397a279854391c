#pragma once

#include "platform/engine/Template.h"

namespace Trelk::Core::inline Models {
class LandPlotModel;
}

namespace Trelk::Core::inline Controllers {
class AbstractHalvoraController;
}

namespace Trelk::Core::inline Views {
class LandPlotUIView;
class LandPlotWorldView;
} // namespace Trelk::Core::inline Views

namespace Trelk::Core::inline Factories {

/// The world template of the plots of one name.
struct LandPlotData {
    std::string Name;
    Template World;
};

/// All that the client knows of land plots.
struct LandPlotContainer {
    /// Names are compared exactly; null for an unknown one.
    const LandPlotData* GetLandPlotData(std::string_view name) const;

    std::vector<LandPlotData> LandPlotDataList;
    Template LandPlotUI;
};

/// Makes a land plot's world object and its overlay.
class LandPlotFactory : public Owner {
public:
    LandPlotFactory(const LandPlotContainer& landPlots, Container& container)
        : _landPlots(landPlots), _container(container) {}

    const LandPlotData* GetLandPlotData(std::string_view landPlotName) const {
        return _landPlots.GetLandPlotData(landPlotName);
    }

    /// Empty, with a warning, for a plot without a template.
    Task<Ref<LandPlotWorldView>> CreateLandPlotMap(std::shared_ptr<LandPlotModel> landPlot, Node parent,
                                                   Vector3 position);
    /// The areas' overlays go into `landPlotUIParent`, and the plot's own overlay into `parent`.
    Task<Ref<LandPlotUIView>> CreateLandPlotUI(Ref<LandPlotWorldView> worldView, std::string worldName,
                                               Node landPlotUIParent, const Node& parent,
                                               AbstractHalvoraController& controller);

private:
    Task<Ref<LandPlotUIView>> WhenInitialized(Ref<LandPlotUIView> view, Task<> initialized);

    const LandPlotContainer& _landPlots;
    Container& _container;
};

} // namespace Trelk::Core::inline Factories
