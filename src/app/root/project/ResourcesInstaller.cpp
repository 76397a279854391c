/*
 * Fills the container in two steps, the icons first and then the sprite cache.
 */
#include "app/root/ProjectInstaller.h"

#include "ui/installers/WidgetInstallers.h"

namespace Trelk::Core::inline Installers::ResourcesInstaller {

void InstallBindings(Container& container) {
    InstallIcons(container);
    InstallSpriteCache(container);
}

} // namespace Trelk::Core::inline Installers::ResourcesInstaller
