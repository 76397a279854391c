/*
 * Opens the town's modals through a given ModalFactory, each function pairing a view type with its
 * template path and the arguments for that view. The functions hold no state and return the task
 * from Open as it is. Models, strings and callbacks taken by value are moved into the call.
 */
#include "town/factories/TownModals.h"

#include "town/views/modals/BatteryFillModalView.h"
#include "town/views/modals/FactoryUpgradeModalView.h"
#include "town/views/modals/MineUpgradeModalView.h"
#include "town/views/modals/SelectAreaResourceView.h"
#include "town/views/modals/StopFactoriesModalView.h"
#include "town/views/modals/WorkerHutModalView.h"
#include "town/views/modals/ZibHutModalView.h"
#include "town/views/overlays/FactoryUIView.h"
#include "ui/factories/ModalFactory.h"

namespace Trelk::Core::inline Factories {

Task<Ref<SelectAreaResourceView>> CreateSelectAreaResourceModal(ModalFactory& modals, Ref<AreaView> areaView) {
    return modals.Open<SelectAreaResourceView>("town/modals/SelectAreaResourceModal", std::move(areaView));
}

Task<Ref<WorkerHutModalView>> CreateWorkerHutModal(ModalFactory& modals, std::shared_ptr<AreaModel> area) {
    return modals.Open<WorkerHutModalView>("town/modals/WorkerHutModal", std::move(area));
}

Task<Ref<ZibHutModalView>> CreateZibHutModal(ModalFactory& modals, std::shared_ptr<ZibHutModel> hut) {
    return modals.Open<ZibHutModalView>("town/modals/ZibHutModal", std::move(hut));
}

Task<Ref<FactoryUpgradeModalView>> CreateFactoryUpgradeModal(ModalFactory& modals, std::shared_ptr<AreaModel> area,
                                                             std::shared_ptr<FactoryModel> factory,
                                                             FactoryUIView& overlay) {
    // The aliasing constructor makes a pointer that shares ownership with shared_from_this but
    // points at the overlay as a FactoryUIView, so no cast is needed. The overlay must already be
    // owned by a shared pointer, or shared_from_this has nothing to share.
    return modals.Open<FactoryUpgradeModalView>("town/modals/FactoryUpgradeModal", std::move(area), std::move(factory),
                                                std::shared_ptr<FactoryUIView>(overlay.shared_from_this(), &overlay));
}

Task<Ref<MineUpgradeModalView>> CreateUpgradeMineModal(ModalFactory& modals, std::shared_ptr<MineModel> mine,
                                                       MineController& controller) {
    // std::ref passes the controller by reference even where arguments are stored on the way. It
    // does not extend the controller's life.
    return modals.Open<MineUpgradeModalView>("town/modals/MineUpgradeModal", std::move(mine), std::ref(controller));
}

Task<Ref<StopFactoriesModalView>> CreateStopFactoriesModal(ModalFactory& modals, std::string symbol,
                                                           std::function<void(bool)> onClose) {
    return modals.Open<StopFactoriesModalView>("town/modals/StopFactoriesModal", std::move(symbol), std::move(onClose));
}

Task<Ref<BatteryFillModalView>> CreateBatteryFillModal(ModalFactory& modals, std::string placement) {
    return modals.Open<BatteryFillModalView>("town/modals/BatteryFillModal", std::move(placement));
}

} // namespace Trelk::Core::inline Factories
