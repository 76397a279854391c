/*
 * Runs both bot installers on one container, which gives the debug panel's bot switch the factory
 * that it needs.
 */
#include "bots/installers/BotsWiring.h"

#include "bots/installers/DebugPanelInstaller.h"
#include "bots/installers/GameplayBotInstaller.h"
#include "platform/di/Container.h"

namespace Trelk::Core::inline Installers::BotsWiring {

void InstallFactories(Container& container) {
    GameplayBotInstaller::InstallBindings(container);
    DebugPanelInstaller::InstallBindings(container);
}

} // namespace Trelk::Core::inline Installers::BotsWiring
