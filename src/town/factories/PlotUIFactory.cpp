/*
 * Turns a template into a ready overlay in two steps: it instantiates the view under a slot's node
 * or a given parent, then passes the view its models and world nodes through Initialize. The
 * private Create does both steps for every overlay but the factory's, whose input icons have to
 * hang under it before it is initialised. The storage overlay is hosted in its slot here; the
 * other methods return the view and leave its placing to the caller.
 */
#include "town/factories/PlotUIFactory.h"

#include "state/models/FactoryModel.h"
#include "town/views/overlays/AreaUIView.h"
#include "town/views/overlays/FactoryUIView.h"
#include "town/views/overlays/MineUIView.h"
#include "town/views/overlays/RuinUIViews.h"
#include "town/views/overlays/StorageProductionUIView.h"
#include "town/views/overlays/StorageUIView.h"
#include "town/views/overlays/WorkerHutUIView.h"
#include "town/views/overlays/ZibHutUIView.h"
#include "town/views/plots/PlotUISlotView.h"
#include "ui/views/resources/ResourceView.h"

namespace Trelk::Core::inline Factories {

PlotUIFactory::PlotUIFactory(HalvoraUIPrefabs prefabs, Container& container)
    : _container(container), _prefabs(std::move(prefabs)) {}

// Initialize needs each view's full type, which the includes above provide. Arguments are
// forwarded, so a moved shared pointer is passed on as an rvalue, and a view or controller given
// as an lvalue reaches Initialize as the same object.
template <class View, class... Args>
Ref<View> PlotUIFactory::Create(const Template& source, const Node& parent, Args&&... arguments) const {
    const Ref<View> view = source.Instantiate<View>(_container, parent);
    view->Initialize(std::forward<Args>(arguments)...);
    return view;
}

Ref<StorageUIView> PlotUIFactory::CreateStorageUI(const Node& worldBuilding, PlotUISlotView& slot, AreaView& areaView,
                                                  AbstractHalvoraController& halvoraController) const {
    const auto view =
        Create<StorageUIView>(_prefabs.StorageUIView, slot.GetNode(), worldBuilding, areaView, halvoraController);
    // Comes after Initialize, so the slot receives an overlay that already has its building, area
    // view and controller.
    slot.SetUI(view);
    return view;
}

Ref<AreaUIView> PlotUIFactory::CreateHalvoraAreaUI(const Node& parent, AreaView& areaWorldView,
                                                   const std::string& areaWorldName) const {
    return Create<AreaUIView>(_prefabs.HalvoraAreaUIView, parent, areaWorldView, areaWorldName);
}

Ref<FactoryUIView> PlotUIFactory::CreateFactoryUI(std::shared_ptr<AreaModel> areaModel,
                                                  std::shared_ptr<FactoryModel> factoryModel, PlotUISlotView& slot,
                                                  ProduceBuildingView& worldView, int areaPosition) const {
    // Create would initialise the view at once, but the icons below need its InputResourceParent
    // first, so both steps are written out here.
    const auto view = _prefabs.FactoryPlotUI.Instantiate<FactoryUIView>(_container, slot.GetNode());
    // The cost is read while factoryModel is still held, as the pointer is moved away below.
    ResourceList inputs = MultiplyAndCopy(factoryModel->EffectiveInputCost(), 1);
    for (const auto& input : inputs) {
        // One small icon for each input; with no inputs the loop makes none.
        CreateFactoryResourceView(input, view->InputResourceParent(), true)->SetRoundToCeiling(true);
    }
    // The list is moved out last, after the loop has made the icons from it, so overlay and icons
    // start from the same inputs.
    view->Initialize(std::move(areaModel), std::move(factoryModel), worldView, std::move(inputs), areaPosition);
    return view;
}

Ref<MineUIView> PlotUIFactory::CreateMineUI(const std::shared_ptr<AreaModel>& areaModel,
                                            std::shared_ptr<MineModel> mineModel, PlotUISlotView& slot,
                                            ProduceBuildingView& worldView) const {
    // areaModel is dereferenced and must not be null. The area is passed on by reference, whereas
    // the shared pointer to the mine is handed over.
    return Create<MineUIView>(_prefabs.MinePlotUI, slot.GetNode(), *areaModel, std::move(mineModel), worldView);
}

Ref<ZibHutUIView> PlotUIFactory::CreateZibHutUI(std::shared_ptr<ZibHutModel> zibHut, PlotUISlotView& slot,
                                                ProduceBuildingView& worldView) const {
    return Create<ZibHutUIView>(_prefabs.ZibHutUI, slot.GetNode(), std::move(zibHut), worldView);
}

Ref<WorkerHutUIView> PlotUIFactory::CreateWorkerHutUI(std::shared_ptr<AreaModel> areaModel, PlotUISlotView& slot,
                                                      AbstractHalvoraController& halvoraController) const {
    return Create<WorkerHutUIView>(_prefabs.WorkerHutUI, slot.GetNode(), std::move(areaModel), halvoraController);
}

Ref<FactoryRuinUIView> PlotUIFactory::CreateFactoryRuinUI(std::shared_ptr<AreaModel> areaModel,
                                                          PlotWorldView& worldParent, PlotUISlotView& slot,
                                                          const Node& building, int areaPosition) const {
    return Create<FactoryRuinUIView>(_prefabs.FactoryRuinUI, slot.GetNode(), std::move(areaModel), worldParent,
                                     building, areaPosition);
}

Ref<MineRuinUIView> PlotUIFactory::CreateMineRuinUI(PlotWorldView& worldParent, PlotUISlotView& slot,
                                                    const Node& building, int areaPosition, std::string symbol) const {
    return Create<MineRuinUIView>(_prefabs.MineRuinUI, slot.GetNode(), worldParent, building, areaPosition,
                                  std::move(symbol));
}

Ref<ForeshadowRuinUIView> PlotUIFactory::CreateForeshadowRuinUI(PlotUISlotView& slot, const Node& building,
                                                                int areaPosition, int unlockLevel) const {
    return Create<ForeshadowRuinUIView>(_prefabs.ForeshadowRuinUI, slot.GetNode(), building, areaPosition, unlockLevel);
}

Ref<ResourceView> PlotUIFactory::CreateFactoryResourceView(const std::shared_ptr<ResourceModel>& resourceModel,
                                                           const Node& parent, bool small) const {
    // Both sizes are the same ResourceView; the flag changes the template and nothing else.
    const Template& source = small ? _prefabs.SmallFactoryInputResource : _prefabs.LargeFactoryInputResource;
    return Create<ResourceView>(source, parent, resourceModel);
}

Ref<StorageProductionDetailView>
PlotUIFactory::CreateStorageProductionDetail(std::shared_ptr<ResourceModel> resourceModel, const Node& parent,
                                             TextStyle initialTextStyle) const {
    return Create<StorageProductionDetailView>(_prefabs.StorageProductionDetailView, parent, std::move(resourceModel),
                                               initialTextStyle);
}

} // namespace Trelk::Core::inline Factories
