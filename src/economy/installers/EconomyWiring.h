#pragma once

namespace Trelk {
class Container;
}

/// Binds exchange, bank, vault and shop, each where the composition root puts its kind.
namespace Trelk::Core::inline Installers::EconomyWiring {

void InstallConverters(Container& container);
void InstallModels(Container& container);
void InstallClients(Container& container);
/// Its slices of the start-up queries, and the readers of their answers.
void InstallStartupSlices(Container& container);
void InstallControllers(Container& container);
void InstallFactories(Container& container);
void InstallHudViews(Container& container);

} // namespace Trelk::Core::inline Installers::EconomyWiring
