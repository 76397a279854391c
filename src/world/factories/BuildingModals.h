/*
 * Declares the function that opens a building's upgrade modal; the forward declarations spare its
 * includers the headers of the model, view and factory.
 */
#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Node.h"

namespace Trelk::Core::inline Models {
class BuildingModel;
}

namespace Trelk::Core::inline Views {
class UpgradeBuildingModalView;
}

namespace Trelk::Core::inline Factories {

class ModalFactory;

Task<Ref<UpgradeBuildingModalView>> CreateUpgradeBuildingModal(ModalFactory& modals,
                                                               std::shared_ptr<BuildingModel> building);

} // namespace Trelk::Core::inline Factories
