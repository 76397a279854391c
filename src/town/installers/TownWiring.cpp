/*
 * Binds the town in two steps: factories go into the container, and views are bound through the
 * scene that the container resolves. The second step therefore needs a Scene to be resolvable
 * first.
 */
#include "town/installers/TownWiring.h"

#include "platform/di/Container.h"
#include "platform/engine/Scenes.h"
#include "town/factories/BatteryFillModal.h"
#include "town/factories/PlotUIFactory.h"
#include "town/factories/ZibHutFactory.h"
#include "town/installers/HalvoraInstaller.h"
#include "town/views/CameraView.h"
#include "town/views/PowerView.h"

namespace Trelk::Core::inline Installers::TownWiring {

void InstallFactories(Container& container) {
    container.Bind<ZibHutFactory>().As<IZibHutDefinitions>();
    container.Bind<BatteryFillModal>().As<IBatteryFillModal>();
    // The lambda supplies the default template set by hand and leaves the container argument to
    // Create.
    container.BindFactory<PlotUIFactory>(
        [](Container& from) { return from.Create<PlotUIFactory>(HalvoraUIPrefabs()); });
    HalvoraInstaller::InstallBindings(container);
}

void InstallHudViews(Container& container) {
    Scene& scene = container.Resolve<Scene>();
    scene.BindComponent<PowerView>();
    scene.BindComponent<CameraView>().As<IMapCamera>();
}

} // namespace Trelk::Core::inline Installers::TownWiring
