/*
 * Binds the resource templates first and then the styles, each through an installer from the
 * interface's widgets.
 */
#include "app/root/GameInstaller.h"

#include "ui/installers/WidgetInstallers.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallItemTemplates(Container& container) {
    InstallResourceTemplates(container);
    StyleInstaller::InstallBindings(container);
}

} // namespace Trelk::Core::inline Installers::GameInstaller
