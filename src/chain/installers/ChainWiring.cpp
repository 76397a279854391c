/*
 * Registers the chain side with the container, one function for each kind of binding. Watched
 * tokens pass through several of them: the stored record, the converter to and from its model, the
 * model itself, then the client and controller. Where an interface is named with As, the binding
 * is made under that interface.
 */
#include "chain/installers/ChainWiring.h"

#include "app/installers/BindStored.h"
#include "chain/clients/OnChainResourceClient.h"
#include "chain/clients/ResourcePurchaseClient.h"
#include "chain/clients/WatchTokensClient.h"
#include "chain/clients/Web3Client.h"
#include "chain/contracts/Contracts.h"
#include "chain/controllers/ResourcePurchaseController.h"
#include "chain/controllers/WatchTokensController.h"
#include "chain/converters/ChainTransferConverter.h"
#include "chain/installers/Web3Installer.h"
#include "chain/models/OnChainResourceMappingModel.h"
#include "chain/models/OnChainTokenModel.h"
#include "state/models/ChainResourceModel.h"
#include "ui/factories/ItemFactory.h"

namespace Trelk::Core::inline Installers::ChainWiring {

void InstallProjectServices(Container& container) {
    Web3Installer::InstallBindings(container);
}

void InstallDataPersistingClients(Container& container) {
    // WatchTokensConverter, bound below, turns this stored record into WatchTokensModel and back.
    BindStored<WatchTokensDTO>(container, DataPersistingConfig::WatchTokens);
}

void InstallConverters(Container& container) {
    container.Bind<ChainTransferConverter>();
    container.Bind<WatchTokensConverter>();
}

void InstallRepositories(Container& container) {
    container.Bind<Repository<ChainResourceModel>>().As<IRepository<ChainResourceModel>>();
    // The history model has one constant id, so this repository has a single entry to keep, unlike
    // one keyed by resource.
    container.Bind<Repository<ChainTransferHistoryModel>>().As<IRepository<ChainTransferHistoryModel>>();
}

void InstallModels(Container& container) {
    container.Bind<OnChainResourceMappingModel>();
    container.Bind<WatchTokensModel>();
}

void InstallClients(Container& container) {
    // Code that asks for ITokenFactory doesn't name the ERC-20 class, so another kind of token
    // contract can be bound here.
    container.Bind<ERC20Factory>().As<ITokenFactory>();
    container.Bind<OnChainResourceClient>();
    container.Bind<ResourcePurchaseClient>();
    container.Bind<WatchTokensClient>();
}

void InstallControllers(Container& container) {
    // The one binding here that is marked Eager.
    container.Bind<Web3Client>().As<IWeb3Client>().Eager();
    container.Bind<WatchTokensController>();
    container.Bind<ResourcePurchaseController>();
}

void InstallFactories(Container& container) {
    AddItemRenderer(container, ItemRenderer::For<OnChainTokenModel>(Template("chain/TokenItem")));
}

} // namespace Trelk::Core::inline Installers::ChainWiring
