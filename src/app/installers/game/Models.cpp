#include "app/installers/GameInstaller.h"

#include "app/models/GameFeaturesModel.h"
#include "app/models/GameLinksModel.h"
#include "services/models/AdsConfigurationModel.h"
#include "services/models/TrackingMetadataModel.h"
#include "ui/models/PageModel.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallModels(Container& container) {
    container.Bind<PageModel>().Eager();
    container.Bind<TrackingMetadataModel>();
    container.Bind<GameFeaturesModel>();
    container.Bind<AdsConfigurationModel>();
    container.Bind<GameLinksModel>();
}

} // namespace Trelk::Core::inline Installers::GameInstaller
