#include "app/installers/GameInstaller.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallAdMediation([[maybe_unused]] Container& container) {
    // In the order of creation.
}

} // namespace Trelk::Core::inline Installers::GameInstaller
