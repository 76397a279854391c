#include "app/root/GameInstaller.h"

#include "app/installers/SettingsInstaller.h"
#include "app/signals/Signals.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallBindings(Container& container) {
    SettingsInstaller::InstallBindings(container);
    InstallErrorHandlers(container);
    InstallDataPersistingClients(container);
    InstallConverters(container);
    InstallRepositories(container);
    InstallModels(container);
    InstallClients(container);
    InstallItemHandlers(container);
    InstallControllers(container);
    DeclareGameSignals(container.Resolve<SignalBus>());
    InstallAdMediation(container);
    InstallNotificationConfiguration(container);
    InstallInterface(container);
    InstallItemTemplates(container);
    InstallFactories(container);
    InstallDeepLinks(container);
}

} // namespace Trelk::Core::inline Installers::GameInstaller
