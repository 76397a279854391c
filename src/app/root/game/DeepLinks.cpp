/*
 * Binds the handler for universal links, available both as its own class and as
 * IUniversalLinkHandler.
 */
#include "app/root/GameInstaller.h"

#include "masterpieces/controllers/UniversalLinkHandler.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallDeepLinks(Container& container) {
    container.Bind<UniversalLinkHandler>().As<IUniversalLinkHandler>();
}

} // namespace Trelk::Core::inline Installers::GameInstaller
