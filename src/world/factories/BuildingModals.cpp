/*
 * Opens the upgrade modal for one building by handing its path and the building to ModalFactory,
 * whose task is returned without waiting for it here.
 */
#include "world/factories/BuildingModals.h"

#include "ui/factories/ModalFactory.h"
#include "world/views/upgrade/UpgradeBuildingModalView.h"

namespace Trelk::Core::inline Factories {

Task<Ref<UpgradeBuildingModalView>> CreateUpgradeBuildingModal(ModalFactory& modals,
                                                               std::shared_ptr<BuildingModel> building) {
    return modals.Open<UpgradeBuildingModalView>("world/upgrade/UpgradeBuildingModal", std::move(building));
}

} // namespace Trelk::Core::inline Factories
