/*
 * Fills the container with icons and the sprite cache first, then the modal canvas, and last the
 * bindings of the modal factory.
 */
#include "app/installers/ProjectInstaller.h"

#include "ui/installers/ModalFactoryInstaller.h"
#include "ui/installers/WidgetInstallers.h"

namespace Trelk::Core::inline Installers::ProjectInstaller {

void InstallResources(Container& container) {
    InstallIcons(container);
    InstallSpriteCache(container);
    ModalFactoryInstaller::InstallModalCanvas(container);
    ModalFactoryInstaller::InstallBindings(container);
}

} // namespace Trelk::Core::inline Installers::ProjectInstaller
