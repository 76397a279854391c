/*
 * Declares the maker of the town's overlays together with the set of templates it draws on.
 * Models, views and controllers are declared by name alone, which is enough for references, shared
 * pointers and return types, so code that uses a returned view has to include that view's own
 * header. The template set is given at construction and held by value, and the making methods are
 * const and leave it unchanged.
 */
#pragma once

#include "platform/engine/Template.h"

namespace Trelk {
class Container;
}

namespace Trelk::Core::inline Models {
class AreaModel;
class FactoryModel;
class MineModel;
class ResourceModel;
class ZibHutModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {
class AbstractHalvoraController;
}

namespace Trelk::Core::inline Views {
class AreaUIView;
class AreaView;
class FactoryRuinUIView;
class FactoryUIView;
class ForeshadowRuinUIView;
class MineRuinUIView;
class MineUIView;
class PlotUISlotView;
class PlotWorldView;
class ProduceBuildingView;
class ResourceView;
class StorageProductionDetailView;
class StorageUIView;
class WorkerHutUIView;
class ZibHutUIView;
// An enum class declared without a base has int underneath, so it can be passed by value here
// without its list of values.
enum class TextStyle;
} // namespace Trelk::Core::inline Views

namespace Trelk::Core::inline Factories {

/// The templates of what floats over the town's buildings.
struct HalvoraUIPrefabs {
    // The defaults make HalvoraUIPrefabs() a full set. One overlay can be given another template
    // by replacing its member before the set is passed to PlotUIFactory.
    Template FactoryPlotUI{"town/overlays/FactoryUIView"};
    Template MinePlotUI{"town/overlays/MineUIView"};
    Template FactoryRuinUI{"town/overlays/FactoryRuinUIView"};
    Template MineRuinUI{"town/overlays/MineRuinUIView"};
    Template ZibHutUI{"town/overlays/ZibHutUIView"};
    Template WorkerHutUI{"town/overlays/WorkerHutUIView"};
    Template ForeshadowRuinUI{"town/overlays/ForeshadowRuinUIView"};
    // This and the next are two sizes for one view type, ResourceView; CreateFactoryResourceView
    // picks between them by its flag.
    Template SmallFactoryInputResource{"town/overlays/SmallFactoryInput"};
    Template LargeFactoryInputResource{"town/overlays/LargeFactoryInput"};
    Template StorageUIView{"town/overlays/StorageUIView"};
    Template HalvoraAreaUIView{"town/overlays/AreaUIView"};
    Template StorageProductionDetailView{"town/overlays/StorageProductionDetail"};
};

/// Makes and initialises the town's overlays. The caller hosts each in its slot with `SetUI`, except where noted.
class PlotUIFactory {
public:
    PlotUIFactory(HalvoraUIPrefabs prefabs, Container& container);

    /// Hosts the overlay in the slot itself.
    Ref<StorageUIView> CreateStorageUI(const Node& worldBuilding, PlotUISlotView& slot, AreaView& areaView,
                                       AbstractHalvoraController& halvoraController) const;
    /// Has no slot: it follows the area's hook by itself.
    Ref<AreaUIView> CreateHalvoraAreaUI(const Node& parent, AreaView& areaWorldView,
                                        const std::string& areaWorldName) const;

    // Also makes the small icons for the factory's inputs, for which factoryModel is dereferenced,
    // so it must not be null.
    Ref<FactoryUIView> CreateFactoryUI(std::shared_ptr<AreaModel> areaModel, std::shared_ptr<FactoryModel> factoryModel,
                                       PlotUISlotView& slot, ProduceBuildingView& worldView, int areaPosition) const;
    // areaModel must not be null, since the object behind it is passed on by reference.
    Ref<MineUIView> CreateMineUI(const std::shared_ptr<AreaModel>& areaModel, std::shared_ptr<MineModel> mineModel,
                                 PlotUISlotView& slot, ProduceBuildingView& worldView) const;
    Ref<ZibHutUIView> CreateZibHutUI(std::shared_ptr<ZibHutModel> zibHut, PlotUISlotView& slot,
                                     ProduceBuildingView& worldView) const;
    Ref<WorkerHutUIView> CreateWorkerHutUI(std::shared_ptr<AreaModel> areaModel, PlotUISlotView& slot,
                                           AbstractHalvoraController& halvoraController) const;

    Ref<FactoryRuinUIView> CreateFactoryRuinUI(std::shared_ptr<AreaModel> areaModel, PlotWorldView& worldParent,
                                               PlotUISlotView& slot, const Node& building, int areaPosition) const;
    /// It rebuilds in the own town: in a friend's, hide it.
    Ref<MineRuinUIView> CreateMineRuinUI(PlotWorldView& worldParent, PlotUISlotView& slot, const Node& building,
                                         int areaPosition, std::string symbol) const;
    Ref<ForeshadowRuinUIView> CreateForeshadowRuinUI(PlotUISlotView& slot, const Node& building, int areaPosition,
                                                     int unlockLevel) const;

    // Takes a parent node rather than a slot, so that icons can be hung inside another overlay, as
    // CreateFactoryUI does.
    Ref<ResourceView> CreateFactoryResourceView(const std::shared_ptr<ResourceModel>& resourceModel, const Node& parent,
                                                bool small) const;
    Ref<StorageProductionDetailView> CreateStorageProductionDetail(std::shared_ptr<ResourceModel> resourceModel,
                                                                   const Node& parent,
                                                                   TextStyle initialTextStyle) const;

private:
    // The body is in the source file, next to its uses. View is named by the caller, and what
    // follows parent goes to its Initialize.
    template <class View, class... Args>
    Ref<View> Create(const Template& source, const Node& parent, Args&&... arguments) const;

    // Held by reference, so the container has to outlive the factory.
    Container& _container;
    HalvoraUIPrefabs _prefabs;
};

} // namespace Trelk::Core::inline Factories
