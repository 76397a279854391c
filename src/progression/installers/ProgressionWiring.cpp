/*
 * Registers the progression feature with the container, one layer per function: converters,
 * models, clients, startup data, controllers and factories. The layers meet in the constructors,
 * where clients, configuration models and other services are taken as parameters. A type that is
 * added to a constructor therefore needs a binding as well. The startup slices contribute
 * fragments to the startup queries, and the readers pass the answers to the clients.
 */
#include "progression/installers/ProgressionWiring.h"

#include "backend/clients/Fragments.h"
#include "backend/installers/StartupSlices.h"
#include "platform/di/Container.h"
#include "progression/clients/ProficiencyClient.h"
#include "progression/clients/ResearchClient.h"
#include "progression/clients/WorkshopClient.h"
#include "progression/controllers/ProficiencyController.h"
#include "progression/controllers/ResearchAnalytics.h"
#include "progression/controllers/ResearchController.h"
#include "progression/controllers/WorkshopController.h"
#include "progression/converters/ProficiencyConverter.h"
#include "progression/converters/ResearchConverter.h"
#include "progression/converters/WorkshopConverter.h"
#include "progression/installers/ProgressionInstallers.h"
#include "progression/models/ProductionBonuses.h"
#include "progression/models/ProficiencyConfigModel.h"
#include "progression/models/ProficiencyLeaderboardModel.h"
#include "progression/models/ProficiencyModel.h"
#include "progression/models/ResearchConfigurationModel.h"
#include "progression/models/ResearchProgress.h"
#include "progression/models/ResearchTreeModel.h"
#include "progression/models/WorkshopConfigurationModel.h"
#include "progression/models/WorkshopModel.h"
#include "progression/utils/ProficiencyInputDiscount.h"

namespace Trelk::Core::inline Installers::ProgressionWiring {

// The converters for proficiency states, workshop skills and research states each hold a
// configuration model by reference. Those models are bound in InstallModels and must outlive the
// converters.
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
    // Bound under its interface, so users can ask for IResearchProgress without knowing the class.
    container.Bind<ResearchProgress>().As<IResearchProgress>();
    container.Bind<ProficiencyLeaderboardModel>();
}

// The configuration models are the tables that the state converters look symbols up in, so a
// converter and the code that fills the table must share one instance.
void InstallModels(Container& container) {
    container.Bind<ResearchConfigurationModel>();
    container.Bind<WorkshopModel>();
    container.Bind<WorkshopConfigurationModel>();
    container.Bind<ProficiencyConfigModel>();
    container.Bind<ProficiencyModel>();
    // The discount and the bonuses are exposed as interfaces, which lets production code use them
    // without depending on progression classes.
    container.Bind<ProficiencyInputDiscount>().As<IInputDiscount>();
    container.Bind<ProductionBonuses>().As<IProductionBonuses>();
}

void InstallClients(Container& container) {
    container.Bind<ResearchClient>();
    container.Bind<WorkshopClient>();
    container.Bind<ProficiencyClient>();
}

// Slices say what to ask for and readers say who takes the answer. The fragment functions are
// called right here, without a client instance, while the update methods are passed by address and
// run only when there is an answer to read. The numbers in the two lists are separate: the
// workshop configuration has 4 as a slice and 6 as a reader.
void InstallStartupSlices(Container& container) {
    AddStartupSlices(
        container,
        {
            .Slices =
                {
                    {StartupQuery::Configuration, 4, WorkshopClient::WorkshopConfigurationQueryFragments()},
                    {StartupQuery::Configuration, 5, ProficiencyClient::ProficiencyConfigurationQueryFragments()},
                    {StartupQuery::Configuration, 6, Fragments::ResearchConfigurationFragment},
                    {StartupQuery::Account, 11, WorkshopClient::WorkshopAccountFragments()},
                    {StartupQuery::Account, 12, ProficiencyClient::ProficiencyAccountFragments()},
                },
            .Readers =
                {
                    {StartupAnswer::Configuration,
                     5,
                     "research configuration",
                     {},
                     ReadWhole(&ResearchClient::UpdateResearchConfigurationFromResponse)},
                    {StartupAnswer::Configuration,
                     6,
                     "workshop configuration",
                     {},
                     ReadWhole(&WorkshopClient::UpdateWorkshopConfigurationFromResponse)},
                    {StartupAnswer::Configuration,
                     7,
                     "proficiency configuration",
                     {},
                     ReadWhole(&ProficiencyClient::UpdateProficiencyConfigurationFromResponse)},
                    // The researches of an event are known by the event definitions.
                    {StartupAnswer::State,
                     9,
                     "research",
                     {"events"},
                     ReadWhole(&ResearchClient::UpdateResearchFromResponse)},
                    {StartupAnswer::State,
                     11,
                     "workshop",
                     {},
                     ReadAccount(&WorkshopClient::UpdateWorkshopFromResponse)},
                    {StartupAnswer::State,
                     12,
                     "proficiency",
                     {},
                     ReadAccount(&ProficiencyClient::UpdateProficiencyFromResponse)},
                },
        });
}

// ResearchController takes the client bound in InstallClients. It also needs a modal factory, the
// ads configuration and a notifier, which these functions do not bind; they must be in the
// container by the time the controller is built.
void InstallControllers(Container& container) {
    // The analytics class is registered as a watcher, so it is reached through that interface and
    // not by its own name.
    container.Bind<ResearchAnalytics>().As<IAnalyticsWatcher>();
    container.Bind<WorkshopController>();
    container.Bind<ProficiencyController>();
    container.Bind<ResearchController>();
}

// Delegates to the three installers. The running research that the last one offers comes from the
// ResearchTreeModel bound in InstallRepositories, so that binding must exist before a research
// view asks for it.
void InstallFactories(Container& container) {
    WorkshopInstaller::InstallBindings(container);
    ProficiencyInstaller::InstallBindings(container);
    ResearchInstaller::InstallBindings(container);
}

} // namespace Trelk::Core::inline Installers::ProgressionWiring
