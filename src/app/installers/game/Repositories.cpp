/*
 * Registers land plots, research, the proficiency leaderboard, equipment definitions and badges
 * with the container, and lets the chain module add its own repositories to the same container.
 */
#include "app/installers/GameInstaller.h"

#include "chain/installers/ChainInstallers.h"
#include "engagement/models/BadgeModel.h"
#include "engagement/models/EquipmentModels.h"
#include "progression/models/ProficiencyLeaderboardModel.h"
#include "progression/models/ResearchProgress.h"
#include "progression/models/ResearchTreeModel.h"
#include "state/models/LandPlotRepository.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallRepositories(Container& container) {
    container.Bind<LandPlotRepository>();
    container.Bind<ResearchTreeModel>();
    container.Bind<ResearchProgress>().As<IResearchProgress>();
    container.Bind<ProficiencyLeaderboardModel>();
    ChainInstaller::InstallRepositories(container);
    // Each instantiation of Repository is a distinct type, so equipment and badges get separate
    // bindings from one template.
    container.Bind<Repository<EquipmentDefinitionModel>>().As<IRepository<EquipmentDefinitionModel>>();
    container.Bind<Repository<BadgeModel>>();
}

} // namespace Trelk::Core::inline Installers::GameInstaller
