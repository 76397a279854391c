/*
 * Binds the wallet kit through a factory that picks its template when the kit is made.
 */
#include "chain/installers/Web3Installer.h"

#include "app/models/Configurations.h"
#include "auth/models/WalletConfigurations.h"
#include "platform/di/Container.h"
#include "platform/wallet/WalletKit.h"

namespace Trelk::Core::inline Installers::Web3Installer {

void InstallBindings(Container& container) {
    container.BindFactory<Wallets::WalletKit>([](Container& from) {
        const auto& templates = from.Resolve<WalletKitTemplates>();
        // The comparison is exact: "preview" takes the Preview template, and any other environment
        // name, "Preview" included, takes Staging.
        const bool isPreview = from.Resolve<BuildConfigurationReferences>().Environment == "preview";
        return from.Create<Wallets::WalletKit>(from.Resolve<IHttpClient>(),
                                               isPreview ? templates.Preview : templates.Staging);
    });
}

} // namespace Trelk::Core::inline Installers::Web3Installer
