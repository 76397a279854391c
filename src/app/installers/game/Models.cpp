#include "app/installers/GameInstaller.h"

#include "app/models/GameFeaturesModel.h"
#include "app/models/GameLinksModel.h"
#include "auth/models/LiteProfileModel.h"
#include "masterpieces/models/EventCollectionModel.h"
#include "masterpieces/models/MasterpieceCollectionModel.h"
#include "progression/models/ProficiencyModel.h"
#include "progression/models/ResearchConfigurationModel.h"
#include "progression/models/WorkshopModel.h"
#include "backend/models/ClientConfigModel.h"
#include "services/models/AdsConfigurationModel.h"
#include "services/models/TrackingMetadataModel.h"
#include "ui/models/PageModel.h"
#include "world/models/PlayerBaseDefinitionModel.h"
#include "world/models/PlayerBaseModel.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallModels(Container& container) {
    container.Bind<PageModel>().Eager();
    container.Bind<TrackingMetadataModel>();
    container.Bind<GameFeaturesModel>();
    container.Bind<AdsConfigurationModel>();
    container.Bind<GameLinksModel>();
    container.Bind<PlayerBaseDefinitionModel>();
    container.Bind<PlayerBaseModel>();
    container.Bind<PlayerBaseViewModel>();
    container.Bind<ResearchConfigurationModel>();
    container.Bind<WorkshopModel>();
    container.Bind<WorkshopConfigurationModel>();
    container.Bind<ProficiencyConfigModel>();
    container.Bind<ProficiencyModel>();
    container.Bind<MasterpieceCollectionModel>();
    container.Bind<MasterpieceHistoryModel>();
    container.Bind<EventCollectionModel>();
    container.Bind<ClientConfigModel>();
    container.Bind<LiteProfileModel>();
}

} // namespace Trelk::Core::inline Installers::GameInstaller
