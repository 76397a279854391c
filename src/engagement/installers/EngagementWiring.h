#pragma once

namespace Trelk {
class Container;
}

/// Binds quests, badges, announcements, the tutorial and notifications, each where the composition root puts its kind.
namespace Trelk::Core::inline Installers::EngagementWiring {

void InstallDataPersistingClients(Container& container);
void InstallConverters(Container& container);
void InstallRepositories(Container& container);
void InstallModels(Container& container);
void InstallClients(Container& container);
/// Its slices of the start-up queries, and the readers of their answers.
void InstallStartupSlices(Container& container);
void InstallControllers(Container& container);
void InstallFactories(Container& container);
void InstallNotificationConfiguration(Container& container);

} // namespace Trelk::Core::inline Installers::EngagementWiring
