/*
 * Binds the option registry and the controller, the latter eagerly because it must listen for F12
 * unasked.
 */
#include "bots/installers/DebugPanelInstaller.h"

#include "bots/controllers/DebugPanelController.h"

namespace Trelk::Core::inline Installers::DebugPanelInstaller {

void InstallBindings(Container& container) {
    container.Bind<DebugOptions>();
    container.Bind<DebugPanelController>().Eager();
}

} // namespace Trelk::Core::inline Installers::DebugPanelInstaller
