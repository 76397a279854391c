/*
 * Registers the state layer in the container, with one function for each kind of object. The
 * functions share nothing but the container they are given. Objects depend on each other across
 * kinds, so an object can be resolved only after the functions that bind its dependencies have
 * run. The start-up function differs from the rest: it hands over query fragments together with
 * the client methods that read the answers.
 */
#include "state/installers/StateWiring.h"

#include "app/installers/BindStored.h"
#include "backend/installers/StartupSlices.h"
#include "platform/di/Container.h"
#include "state/clients/AccountClient.h"
#include "state/clients/GameConfigurationClient.h"
#include "state/clients/HalvoraClient.h"
#include "state/clients/ResourceMetadataClient.h"
#include "state/clients/UnlockClient.h"
#include "state/controllers/AccountController.h"
#include "state/controllers/AreaBoosterController.h"
#include "state/controllers/AreaController.h"
#include "state/controllers/BatteryController.h"
#include "state/controllers/FactoryController.h"
#include "state/controllers/HalvoraController.h"
#include "state/controllers/MineController.h"
#include "state/controllers/ResourceController.h"
#include "state/controllers/StorageController.h"
#include "state/controllers/ZibHutController.h"
#include "state/converters/AccountConverter.h"
#include "state/converters/BalancingConverters.h"
#include "state/converters/DefinitionConverters.h"
#include "state/converters/HighlightConverters.h"
#include "state/converters/ResourceConverter.h"
#include "state/converters/TownConverters.h"
#include "state/dtos/StoredDTOs.h"
#include "state/factories/PlotModelFactory.h"
#include "state/models/AccountModel.h"
#include "state/models/AreaBoosterConfigurationModel.h"
#include "state/models/AvailableResourceModel.h"
#include "state/models/GameBalancingModel.h"
#include "state/models/GameResourcesMetadataModel.h"
#include "state/models/HalvoraConfigurationModel.h"
#include "state/models/HalvoraModel.h"
#include "state/models/LandPlotRepository.h"
#include "state/models/ZibHutModel.h"

namespace Trelk::Core::inline Installers::StateWiring {

void InstallDataPersistingClients(Container& container) {
    BindStored<UnlockDTO>(container, DataPersistingConfig::Unlock);
}

void InstallConverters(Container& container) {
    // Bound through its interface, so a consumer asks for the converter of ResourceModel items
    // without naming the class.
    container.Bind<ResourceConverter>().As<IItemConverter<ResourceModel>>();
    container.Bind<AccountConverter>();
    container.Bind<GameBalancingConverter>();
    container.Bind<AccountLevelConverter>();
    container.Bind<FactoryDefinitionConverter>();
    container.Bind<FactoryLevelDefinitionConverter>();
    container.Bind<MineDefinitionConverter>();
    container.Bind<HalvoraConverter>();
    container.Bind<ZibConverter>();
    container.Bind<ZibMetaConverter>();
    container.Bind<MineConverter>();
    container.Bind<FactoryConverter>();
    container.Bind<AreaConverter>();
    container.Bind<HighlightDeserializeConverter>();
    container.Bind<HighlightSerializeConverter>();
}

void InstallRepositories(Container& container) {
    container.Bind<LandPlotRepository>();
}

void InstallModels(Container& container) {
    container.Bind<AccountModel>();
    container.Bind<GameBalancingModel>();
    container.Bind<HalvoraConfigurationModel>();
    container.Bind<AreaBoosterConfigurationModel>();
    container.Bind<HalvoraModel>();
    container.Bind<GameResourcesMetadataModel>();
    // Its constructor subscribes to the account's resources and to the running event, so creating
    // this model is what starts the tracking of available resources.
    container.Bind<AvailableResourceModel>();
    container.Bind<ZibProductionCycleModel>();
}

void InstallClients(Container& container) {
    container.Bind<AccountClient>();
    container.Bind<HalvoraClient>();
    container.Bind<GameConfigurationClient>();
    container.Bind<ResourceMetadataClient>();
    // AvailableResourceModel takes IUnlockedSymbols in its constructor, and this binding supplies
    // it. Without As, the model would have to name the client class.
    container.Bind<UnlockClient>().As<IUnlockedSymbols>();
}

void InstallStartupSlices(Container& container) {
    // Slices are filed by query and readers by answer, and their numbers do not pair them: the
    // game configuration fragments stand at 2 in the Configuration query, while the balancing
    // reader stands at 3 in the Configuration answer. The account's fragments go into the Account
    // query, but its reader is filed under the State answer. Moving a slice does not move its
    // reader.
    AddStartupSlices(
        container,
        {
            .Slices =
                {
                    {StartupQuery::Configuration, 1, HalvoraClient::HalvoraConfigurationQueryFragments()},
                    {StartupQuery::Configuration, 2, GameConfigurationClient::GameConfigurationQueryFragments()},
                    {StartupQuery::State, 2, HalvoraClient::ZibHutQueryFragment()},
                    {StartupQuery::State, 6, ResourceMetadataClient::GameResourcesQueryFragments()},
                    {StartupQuery::Account, 7, AccountClient::AccountQueryFragmentsWithWallets()},
                    {StartupQuery::Account, 8, HalvoraClient::HalvoraAccountFragments()},
                },
            .Readers =
                {
                    {StartupAnswer::Configuration,
                     1,
                     "town definitions",
                     {},
                     ReadWhole(&HalvoraClient::UpdateHalvoraConfigurationFromResponse)},
                    {StartupAnswer::Configuration,
                     3,
                     "balancing",
                     {},
                     ReadWhole(&GameConfigurationClient::UpdateGameBalancingFromResponse)},
                    {StartupAnswer::State,
                     1,
                     "resource metadata",
                     {},
                     ReadWhole(&ResourceMetadataClient::UpdateGameResourcesFromResponse)},
                    {StartupAnswer::State, 4, "account", {}, ReadWhole(&AccountClient::UpdateAccountFromResponse)},
                    {StartupAnswer::State, 5, "town", {}, ReadWhole(&HalvoraClient::UpdateHalvoraFromResponse)},
                },
            .UserId = [](Container& from) -> std::function<std::string()> {
                // The client is resolved once, when the outer function runs, but UID is called on
                // each use of the inner one, so the id is read when needed and not fixed during
                // wiring. The inner function holds a plain reference, so the client must outlive
                // it.
                return [&account = from.Resolve<AccountClient>()] { return account.UID(); };
            },
        });
}

void InstallControllers(Container& container) {
    container.Bind<ZibHutController>();
    container.Bind<HalvoraController>().Eager();
    container.Bind<FactoryController>();
    container.Bind<MineController>();
    container.Bind<StorageController>();
    container.Bind<AreaBoosterController>();
    container.Bind<BatteryController>().Eager();
    container.Bind<AreaController>();
    container.Bind<ResourceController>();
    // Bound as IWebSocketMessageHandler, so the code that passes messages on need not know this
    // class.
    container.Bind<AccountController>().As<IWebSocketMessageHandler>().Eager();
}

void InstallFactories(Container& container) {
    // The factory keeps a reference to its container and creates models from it on each call, so
    // the container must outlive it.
    container.Bind<PlotModelFactory>().Eager();
}

} // namespace Trelk::Core::inline Installers::StateWiring
