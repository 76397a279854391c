#include "app/installers/GameInstaller.h"

#include "services/controllers/FacebookTrackingController.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallControllers(Container& container) {
    container.Bind<FacebookTrackingController>();
}

} // namespace Trelk::Core::inline Installers::GameInstaller
