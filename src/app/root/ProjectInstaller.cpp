#include "app/root/ProjectInstaller.h"

#include "app/installers/AppWiring.h"
#include "app/models/AppConfiguration.h"
#include "auth/installers/AuthWiring.h"
#include "backend/installers/BackendWiring.h"
#include "chain/installers/ChainWiring.h"
#include "services/installers/ServicesWiring.h"
#include "ui/installers/InterfaceWiring.h"

namespace Trelk::Core::inline Installers {

void AuthInstaller::InstallBindings(Container& container) {
    AppWiring::InstallProjectServices(container);
    BackendWiring::InstallProjectServices(container);
    AuthWiring::InstallProjectServices(container);
    ChainWiring::InstallProjectServices(container);
    AuthWiring::InstallApprovalCanvas(container);
}

void ProjectInstaller::InstallBindings(Container& container, const AppConfiguration& configuration) {
    AppWiring::InstallConfiguration(container, configuration);
    AppWiring::InstallKits(container);
    ServicesWiring::InstallKits(container);
    BackendWiring::InstallTransport(container);
    AuthWiring::InstallTransport(container);
    AuthInstaller::InstallBindings(container);
    ProjectSignalsInstaller::InstallBindings(container);
    ChainConfigurationInstaller::InstallBindings(container, configuration.Chain);
    GameConfigurationInstaller::InstallBindings(container, configuration.Build);
    ResourcesInstaller::InstallBindings(container);
    InterfaceWiring::InstallModalFactory(container);
}

} // namespace Trelk::Core::inline Installers
