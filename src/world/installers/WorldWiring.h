#pragma once

namespace Trelk {
class Container;
}

/// Binds land plots, the player base and the world maps, each where the composition root puts its kind.
namespace Trelk::Core::inline Installers::WorldWiring {

void InstallConverters(Container& container);
void InstallModels(Container& container);
void InstallClients(Container& container);
/// Its slices of the start-up queries, and the readers of their answers.
void InstallStartupSlices(Container& container);
void InstallControllers(Container& container);
void InstallFactories(Container& container);
void InstallInterfaceUtilities(Container& container);

} // namespace Trelk::Core::inline Installers::WorldWiring
