/*
 * Creates a land plot's world object and its overlay from templates. The world template is found
 * by the plot's name and loaded on demand, while the overlay template is the same for each plot.
 * The overlay takes the world view as input, so CreateLandPlotMap has to finish first.
 */
#include "world/factories/LandPlotFactory.h"

#include "platform/world/WorldNode.h"
#include "state/models/LandPlotModel.h"
#include "world/views/map/LandPlotUIView.h"
#include "world/views/map/LandPlotWorldView.h"

namespace Trelk::Core::inline Factories {

const LandPlotData* LandPlotContainer::GetLandPlotData(std::string_view name) const {
    const auto found = std::ranges::find(LandPlotDataList, name, &LandPlotData::Name);
    // The pointer leads into the list itself and holds only as long as the list is not changed.
    return found == LandPlotDataList.end() ? nullptr : &*found;
}

Task<Ref<LandPlotWorldView>> LandPlotFactory::CreateLandPlotMap(std::shared_ptr<LandPlotModel> landPlot, Node parent,
                                                                Vector3 position) {
    const LandPlotData* data = GetLandPlotData(landPlot->Name.Value());
    if (!data) {
        Log::Warning("LandPlotData not found for name: {}", landPlot->Name.Value());
        co_return nullptr;
    }
    co_await data->World.Load();
    // The parent can disappear while the template loads, so it is checked after the wait; this
    // empty result comes without a warning.
    if (!parent) {
        co_return nullptr;
    }
    const auto worldView = data->World.Instantiate<LandPlotWorldView>(_container, parent);
    // The position is set first, so Initialize runs with the node already in place.
    WorldNode(worldView.GetNode()).SetPosition(position);
    worldView->Initialize(std::move(landPlot));
    co_return worldView;
}

Task<Ref<LandPlotUIView>> LandPlotFactory::CreateLandPlotUI(Ref<LandPlotWorldView> worldView, std::string worldName,
                                                            Node landPlotUIParent, const Node& parent,
                                                            AbstractHalvoraController& controller) {
    const auto view = _landPlots.LandPlotUI.Instantiate<LandPlotUIView>(_container, parent);
    // Initialisation is started here, and the helper coroutine holds the view and hands it out
    // only when that has finished.
    return WhenInitialized(
        view, view->Initialize(std::move(worldView), std::move(landPlotUIParent), std::move(worldName), controller));
}

Task<Ref<LandPlotUIView>> LandPlotFactory::WhenInitialized(Ref<LandPlotUIView> view, Task<> initialized) {
    co_await initialized;
    co_return view;
}

} // namespace Trelk::Core::inline Factories
