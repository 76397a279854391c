/*
 * Opens the claim modal by its path through the given ModalFactory, moves the close callback into
 * that call, and returns the task that yields the modal.
 */
#include "world/factories/WorldMapModals.h"

#include "world/views/worldmap/WorldMapButtonView.h"

namespace Trelk::Core::inline Factories {

Task<Ref<ClaimWorldMapSpotModal>> CreateClaimGlobalWorldMapSpotModal(ModalFactory& modals,
                                                                     std::function<void()> onClose) {
    return modals.Open<ClaimWorldMapSpotModal>("world/worldmap/ClaimWorldMapSpotModal", std::move(onClose));
}

} // namespace Trelk::Core::inline Factories
