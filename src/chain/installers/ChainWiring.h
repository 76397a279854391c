#pragma once

namespace Trelk {
class Container;
}

/// Binds the chain side: its stores, models, clients and controllers, each where the composition root puts its kind.
namespace Trelk::Core::inline Installers::ChainWiring {

/// The wallet kit, for the project: signing in already needs it.
void InstallProjectServices(Container& container);

void InstallDataPersistingClients(Container& container);
void InstallConverters(Container& container);
void InstallRepositories(Container& container);
void InstallModels(Container& container);
void InstallClients(Container& container);
void InstallControllers(Container& container);
void InstallFactories(Container& container);

} // namespace Trelk::Core::inline Installers::ChainWiring
