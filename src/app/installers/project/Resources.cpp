#include "app/installers/ProjectInstaller.h"

namespace Trelk::Core::inline Installers::ProjectInstaller {

void InstallResources([[maybe_unused]] Container& container) {
    // In the order of creation.
}

} // namespace Trelk::Core::inline Installers::ProjectInstaller
