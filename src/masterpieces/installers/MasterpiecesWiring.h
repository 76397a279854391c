#pragma once

namespace Trelk {
class Container;
}

/// Binds masterpieces, events, items and links into the game, each where the composition root puts its kind.
namespace Trelk::Core::inline Installers::MasterpiecesWiring {

void InstallDataPersistingClients(Container& container);
void InstallConverters(Container& container);
void InstallModels(Container& container);
void InstallClients(Container& container);
/// Its slices of the start-up queries, and the readers of their answers.
void InstallStartupSlices(Container& container);
void InstallItemHandlers(Container& container);
void InstallControllers(Container& container);
void InstallFactories(Container& container);
void InstallDeepLinks(Container& container);

} // namespace Trelk::Core::inline Installers::MasterpiecesWiring
