/*
 * Runs the project's binding steps one after another on a single container. The whole
 * configuration goes to the first step, and its Chain and Build sections are bound again on their
 * own further down, so that a service can ask for just the section it needs.
 */
#include "app/installers/ProjectInstaller.h"

#include "app/root/AppConfiguration.h"
#include "ui/installers/ModalFactoryInstaller.h"

namespace Trelk::Core::inline Installers::ProjectInstaller {

void InstallBindings(Container& container, const AppConfiguration& configuration) {
    InstallConfiguration(container, configuration);
    InstallKits(container);
    InstallTransport(container);
    AuthInstaller::InstallBindings(container);
    ProjectSignalsInstaller::InstallBindings(container);
    // The section is copied into the container, so changing the configuration after this has no
    // effect on what services receive.
    ChainConfigurationInstaller::InstallBindings(container, configuration.Chain);
    GameConfigurationInstaller::InstallBindings(container, configuration.Build);
    ResourcesInstaller::InstallBindings(container);
    // The modal canvas is installed apart from the factory bindings, because the game's factories
    // repeat those bindings but not the canvas.
    ModalFactoryInstaller::InstallModalCanvas(container);
    ModalFactoryInstaller::InstallBindings(container);
}

} // namespace Trelk::Core::inline Installers::ProjectInstaller
