#include "app/installers/ProjectInstaller.h"

#include "app/utils/Timer.h"

namespace Trelk::Core::inline Installers::ProjectInstaller {

void InstallAuth(Container& container) {
    container.Bind<Timer>().As<ITimer>();
}

} // namespace Trelk::Core::inline Installers::ProjectInstaller
