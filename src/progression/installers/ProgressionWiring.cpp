#include "progression/installers/ProgressionWiring.h"

#include "platform/di/Container.h"
#include "progression/clients/ProficiencyClient.h"
#include "progression/clients/ResearchClient.h"
#include "progression/clients/WorkshopClient.h"
#include "progression/controllers/ProficiencyController.h"
#include "progression/controllers/ResearchController.h"
#include "progression/controllers/WorkshopController.h"
#include "progression/converters/ProficiencyConverter.h"
#include "progression/converters/ResearchConverter.h"
#include "progression/converters/WorkshopConverter.h"
#include "progression/installers/ProgressionInstallers.h"
#include "progression/models/ProficiencyConfigModel.h"
#include "progression/models/ProficiencyLeaderboardModel.h"
#include "progression/models/ProficiencyModel.h"
#include "progression/models/ResearchConfigurationModel.h"
#include "progression/models/ResearchTreeModel.h"
#include "progression/models/WorkshopConfigurationModel.h"
#include "progression/models/WorkshopModel.h"

namespace Trelk::Core::inline Installers::ProgressionWiring {

void InstallConverters(Container& container) {
    container.Bind<ProficiencyConfigConverter>();
    container.Bind<ProficiencyConverter>();
    container.Bind<ProficiencyLeaderboardConverter>();
    container.Bind<WorkshopConfigurationConverter>();
    container.Bind<WorkshopConverter>();
    container.Bind<ResearchConfigurationConverter>();
    container.Bind<ResearchConverter>();
}

void InstallRepositories(Container& container) {
    container.Bind<ResearchTreeModel>();
    container.Bind<ProficiencyLeaderboardModel>();
}

void InstallModels(Container& container) {
    container.Bind<ResearchConfigurationModel>();
    container.Bind<WorkshopModel>();
    container.Bind<WorkshopConfigurationModel>();
    container.Bind<ProficiencyConfigModel>();
    container.Bind<ProficiencyModel>();
}

void InstallClients(Container& container) {
    container.Bind<ResearchClient>();
    container.Bind<WorkshopClient>();
    container.Bind<ProficiencyClient>();
}

void InstallControllers(Container& container) {
    container.Bind<WorkshopController>();
    container.Bind<ProficiencyController>();
    container.Bind<ResearchController>();
}

void InstallFactories(Container& container) {
    WorkshopInstaller::InstallBindings(container);
    ProficiencyInstaller::InstallBindings(container);
    ResearchInstaller::InstallBindings(container);
}

} // namespace Trelk::Core::inline Installers::ProgressionWiring
