/*
 * Binds the stored record of the tracking metadata to its preference key.
 */
#include "app/installers/GameInstaller.h"

#include "app/installers/BindStored.h"
#include "services/dtos/TrackingMetadataDTO.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallDataPersistingClients(Container& container) {
    // Services ask for IDataPersistingClient<TrackingMetadataDTO> and never see the key. Changing
    // the key would leave records already stored under it unread.
    BindStored<TrackingMetadataDTO>(container, DataPersistingConfig::Tracking);
}

} // namespace Trelk::Core::inline Installers::GameInstaller
