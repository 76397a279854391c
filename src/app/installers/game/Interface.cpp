#include "app/installers/GameInstaller.h"

#include "app/utils/FocusChangeProvider.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallInterface(Container& container) {
    container.Bind<FocusChangeProvider>().Eager();
}

} // namespace Trelk::Core::inline Installers::GameInstaller
