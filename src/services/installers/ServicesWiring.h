#pragma once

namespace Trelk {
class Container;
}

/// Binds ads, analytics, crash reports and social tracking, each where the composition root puts its kind.
namespace Trelk::Core::inline Installers::ServicesWiring {

/// For the project: crash reports and the analytics client, which sign-in already uses.
void InstallKits(Container& container);

void InstallDataPersistingClients(Container& container);
void InstallConverters(Container& container);
void InstallModels(Container& container);
void InstallClients(Container& container);
/// Its slices of the start-up queries, and the readers of their answers.
void InstallStartupSlices(Container& container);
void InstallItemHandlers(Container& container);
void InstallControllers(Container& container);
/// The ad mediation, which reports to the analytics and tracking controllers.
void InstallAdMediation(Container& container);

} // namespace Trelk::Core::inline Installers::ServicesWiring
