/*
 * Binds the data kept on the device, pairing each stored type with its own DataPersistingConfig
 * entry.
 */
#include "app/root/GameInstaller.h"

#include "app/installers/BindStored.h"
#include "chain/installers/ChainInstallers.h"
#include "engagement/dtos/TutorialDTO.h"
#include "masterpieces/dtos/EventDTO.h"
#include "services/dtos/TrackingMetadataDTO.h"
#include "state/dtos/StoredDTOs.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallDataPersistingClients(Container& container) {
    // The type and the entry must stay matched: pairing a DTO with another one's entry would still
    // compile.
    BindStored<TutorialDTO>(container, DataPersistingConfig::Tutorial);
    BindStored<TrackingMetadataDTO>(container, DataPersistingConfig::Tracking);
    BindStored<ScannedEventCodesDTO>(container, DataPersistingConfig::ScannedEventCodes);
    BindStored<UnlockDTO>(container, DataPersistingConfig::Unlock);
    // The chain adds its stored types through its own installer, after these four.
    ChainInstaller::InstallDataPersistingClients(container);
}

} // namespace Trelk::Core::inline Installers::GameInstaller
