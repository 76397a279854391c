/*
 * Registers the economy's types with the container, one function for each kind of object, so that
 * the caller can install a kind for all features together. The functions do not call one another,
 * which leaves the order between kinds to the caller. Most of them bind plain types or pass the
 * container on; the start-up function instead adds query fragments and the readers that take the
 * answers apart.
 */
#include "economy/installers/EconomyWiring.h"

#include "backend/installers/StartupSlices.h"
#include "economy/clients/BankClient.h"
#include "economy/clients/ExchangeClient.h"
#include "economy/clients/ShopClient.h"
#include "economy/clients/VaultClient.h"
#include "economy/controllers/BankController.h"
#include "economy/controllers/ExchangeController.h"
#include "economy/controllers/VaultController.h"
#include "economy/converters/ExchangeConverters.h"
#include "economy/converters/VaultConverters.h"
#include "economy/installers/EconomyInstallers.h"
#include "economy/models/BankModels.h"
#include "economy/models/ExchangeModel.h"
#include "economy/models/ShopDefinitionModel.h"
#include "economy/models/TradeModels.h"
#include "economy/models/VaultModels.h"
#include "economy/views/shop/ZibCoinDisplayView.h"
#include "platform/di/Container.h"
#include "platform/engine/Scenes.h"

namespace Trelk::Core::inline Installers::EconomyWiring {

void InstallConverters(Container& container) {
    container.Bind<ExchangeConverter>();
    container.Bind<QuoteConverter>();
    container.Bind<TradeExecutionConverter>();
    container.Bind<TradeHistoryConverter>();
    container.Bind<VaultItemConverter>();
    container.Bind<VaultDefinitionConverter>();
    container.Bind<VaultUpgradePerkConverter>();
}

// Only the top-level models are bound. The parts they hold, such as a price list or a liquidity
// position, sit in their lists and come in with the data.
void InstallModels(Container& container) {
    container.Bind<ExchangeModel>();
    container.Bind<TradeHistoryModel>();
    container.Bind<ShopDefinitionModel>();
    container.Bind<BankModel>();
    container.Bind<VaultModel>();
    container.Bind<VaultDefinitionModel>();
}

void InstallClients(Container& container) {
    container.Bind<ExchangeClient>();
    container.Bind<BankClient>();
    container.Bind<ShopClient>();
    container.Bind<VaultClient>();
}

void InstallStartupSlices(Container& container) {
    // Asking and reading are declared apart and have to stay in step. The shop asks in the
    // Configuration query and reads from the Configuration answer, while the vault asks in the
    // Account query but reads "vaults" from the State answer.
    AddStartupSlices(
        container,
        {
            .Slices =
                {
                    {StartupQuery::Configuration, 8, ShopClient::ShopFragment()},
                    {StartupQuery::Account, 10, VaultClient::VaultAccountFragments()},
                },
            .Readers =
                {
                    {StartupAnswer::Configuration,
                     2,
                     "shop",
                     {},
                     ReadWhole(&ShopClient::UpdateShopDefinitionFromResponse)},
                    {StartupAnswer::State, 10, "vaults", {}, ReadAccount(&VaultClient::UpdateVaultFromResponse)},
                },
        });
}

void InstallControllers(Container& container) {
    container.Bind<BankController>();
    container.Bind<ExchangeController>();
    container.Bind<VaultController>();
}

void InstallFactories(Container& container) {
    ExchangeInstaller::InstallBindings(container);
    VaultInstaller::InstallBindings(container);
    BankInstaller::InstallBindings(container);
}

void InstallHudViews(Container& container) {
    // This goes through the Scene instead of a plain Bind, so the container must be able to
    // resolve a Scene by the time this is called.
    container.Resolve<Scene>().BindComponent<ZibCoinDisplayView>();
}

} // namespace Trelk::Core::inline Installers::EconomyWiring
