#include "app/installers/GameInstaller.h"

#include "services/converters/TrackingMetadataConverter.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallConverters(Container& container) {
    container.Bind<TrackingMetadataConverter>();
}

} // namespace Trelk::Core::inline Installers::GameInstaller
