/*
 * Registers the tracking, game feature and ads configuration clients by their concrete types,
 * leaving the container to build each with what its constructor takes.
 */
#include "app/installers/GameInstaller.h"

#include "app/clients/GameFeatureClient.h"
#include "services/clients/AdsConfigurationClient.h"
#include "services/clients/FacebookClient.h"
#include "services/clients/TrackingMetadataClient.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallClients(Container& container) {
    container.Bind<FacebookClient>();
    container.Bind<TrackingMetadataClient>();
    container.Bind<GameFeatureClient>();
    container.Bind<AdsConfigurationClient>();
}

} // namespace Trelk::Core::inline Installers::GameInstaller
