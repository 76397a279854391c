#pragma once

namespace Trelk {
class Container;
}

/// Binds the link to the server: transport, errors, sockets, uploads and the start-up sync, each where the composition
/// root puts its kind.
namespace Trelk::Core::inline Installers::BackendWiring {

/// For the project: HTTP, the error modals and GraphQL, which sign-in already needs.
void InstallTransport(Container& container);
/// For the project: the retry harness and the REST client.
void InstallProjectServices(Container& container);

/// For the main scene, whose end takes the error modals with it.
void InstallErrorHandlers(Container& container);

void InstallModels(Container& container);
void InstallClients(Container& container);
/// Its slices of the start-up queries, and the readers of their answers.
void InstallStartupSlices(Container& container);
void InstallControllers(Container& container);

} // namespace Trelk::Core::inline Installers::BackendWiring
