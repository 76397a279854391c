#pragma once

namespace Trelk {
class Container;
}

/// Binds the player's account, the town's models and the rules that change them, each where the composition root puts
/// its kind.
namespace Trelk::Core::inline Installers::StateWiring {

void InstallDataPersistingClients(Container& container);
void InstallConverters(Container& container);
void InstallRepositories(Container& container);
void InstallModels(Container& container);
void InstallClients(Container& container);
/// Its slices of the start-up queries, and the readers of their answers.
void InstallStartupSlices(Container& container);
void InstallControllers(Container& container);
void InstallFactories(Container& container);

} // namespace Trelk::Core::inline Installers::StateWiring
