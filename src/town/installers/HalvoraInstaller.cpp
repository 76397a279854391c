/*
 * Registers the template finder, the factories for slots, buildings and whole producers, and the
 * belts' icon pool in the given container.
 */
#include "town/installers/HalvoraInstaller.h"

#include "town/factories/FactoryFactory.h"
#include "town/factories/PlotFactory.h"
#include "town/models/HalvoraContainer.h"
#include "town/views/belts/ConveyorBeltResourceView.h"
#include "town/views/belts/ConveyorBeltView.h"

namespace Trelk::Core::inline Installers::HalvoraInstaller {

void InstallBindings(Container& container) {
    container.Bind<HalvoraContainer>();
    container.Bind<PlotFactory>().Eager();
    container.Bind<FactoryBuildingFactory>().Eager();
    container.Bind<FactoryFactory>().Eager();
    // Bound as a ready instance, so those who resolve the pool share the same icons.
    container.BindInstance(std::make_shared<ConveyorBeltView::IconPool>(container, Template("town/belts/BeltIcon")));
}

} // namespace Trelk::Core::inline Installers::HalvoraInstaller
