#pragma once

#include "ui/factories/ModalFactory.h"

namespace Trelk::Core::inline Views {
class ClaimWorldMapSpotModal;
}

namespace Trelk::Core::inline Factories {

/// The celebration of the player's new spot on the world map.
Task<Ref<ClaimWorldMapSpotModal>> CreateClaimGlobalWorldMapSpotModal(ModalFactory& modals,
                                                                     std::function<void()> onClose);

} // namespace Trelk::Core::inline Factories
