#include "app/installers/GameInstaller.h"

#include "progression/installers/ProgressionInstallers.h"
#include "auth/installers/AuthInstallers.h"
#include "state/factories/PlotModelFactory.h"
#include "town/factories/ZibHutFactory.h"
#include "ui/factories/ResourceFactory.h"
#include "ui/installers/ModalFactoryInstaller.h"
#include "ui/installers/WidgetInstallers.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallFactories(Container& container) {
    container.Bind<PlotModelFactory>().Eager();
    container.Bind<ZibHutFactory>();
    container.Bind<ResourceFactory>().Eager();
    ModalFactoryInstaller::InstallBindings(container);
    ItemInstaller::InstallBindings(container);
    OffscreenIndicatorsInstaller::InstallBindings(container);
    WorkshopInstaller::InstallBindings(container);
    ProficiencyInstaller::InstallBindings(container);
    ResearchInstaller::InstallBindings(container);
    AvatarInstaller::InstallBindings(container);
    LinkedServicesInstaller::InstallBindings(container);
}

} // namespace Trelk::Core::inline Installers::GameInstaller
