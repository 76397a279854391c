/*
 * Declares one function for each of the town's modals, all giving a task that yields the modal's
 * view. The view types are merely named here, so a caller who works with the result includes the
 * modal's own header.
 */
#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Node.h"

namespace Trelk::Core::inline Models {
class AreaModel;
class FactoryModel;
class MineModel;
class ZibHutModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {
class MineController;
}

namespace Trelk::Core::inline Views {
class AreaView;
class BatteryFillModalView;
class FactoryUIView;
class FactoryUpgradeModalView;
class MineUpgradeModalView;
class SelectAreaResourceView;
class StopFactoriesModalView;
class WorkerHutModalView;
class ZibHutModalView;
} // namespace Trelk::Core::inline Views

namespace Trelk::Core::inline Factories {

// Supplied by the caller on every call, since these functions keep none.
class ModalFactory;

// The view is taken by value, as are the models below, so a caller who still needs its own
// afterwards passes a copy instead of moving it in.
Task<Ref<SelectAreaResourceView>> CreateSelectAreaResourceModal(ModalFactory& modals, Ref<AreaView> areaView);
Task<Ref<WorkerHutModalView>> CreateWorkerHutModal(ModalFactory& modals, std::shared_ptr<AreaModel> area);
Task<Ref<ZibHutModalView>> CreateZibHutModal(ModalFactory& modals, std::shared_ptr<ZibHutModel> hut);
/// The modal keeps the overlay's object, since the area may make its overlays anew while it is open.
Task<Ref<FactoryUpgradeModalView>> CreateFactoryUpgradeModal(ModalFactory& modals, std::shared_ptr<AreaModel> area,
                                                             std::shared_ptr<FactoryModel> factory,
                                                             FactoryUIView& overlay);
// The mine is shared with the modal, while the controller is borrowed and must stay alive as long
// as the modal uses it.
Task<Ref<MineUpgradeModalView>> CreateUpgradeMineModal(ModalFactory& modals, std::shared_ptr<MineModel> mine,
                                                       MineController& controller);
/// `onClose` hears whether the player agreed.
Task<Ref<StopFactoriesModalView>> CreateStopFactoriesModal(ModalFactory& modals, std::string symbol,
                                                           std::function<void(bool)> onClose);
Task<Ref<BatteryFillModalView>> CreateBatteryFillModal(ModalFactory& modals, std::string placement);

} // namespace Trelk::Core::inline Factories
