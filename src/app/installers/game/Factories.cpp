#include "app/installers/GameInstaller.h"

#include "state/factories/PlotModelFactory.h"
#include "town/factories/ZibHutFactory.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallFactories(Container& container) {
    container.Bind<PlotModelFactory>().Eager();
    container.Bind<ZibHutFactory>();
}

} // namespace Trelk::Core::inline Installers::GameInstaller
