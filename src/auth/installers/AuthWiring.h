#pragma once

namespace Trelk {
class Container;
}

/// Binds sign-in, wallets and profiles, each where the composition root puts its kind.
namespace Trelk::Core::inline Installers::AuthWiring {

/// For the project: the sign-in service's own client, ready before anyone signs in.
void InstallTransport(Container& container);
/// For the project: the signed-in user, the sign-in service and its controller, and the wallet account.
void InstallProjectServices(Container& container);
/// For the project: the sheet that approves or rejects what an outside wallet is asked to sign. Comes last, since its
/// views are made at once.
void InstallApprovalCanvas(Container& container);

void InstallConverters(Container& container);
void InstallModels(Container& container);
void InstallClients(Container& container);
/// Its slices of the start-up queries, and the readers of their answers.
void InstallStartupSlices(Container& container);
void InstallControllers(Container& container);
void InstallFactories(Container& container);

} // namespace Trelk::Core::inline Installers::AuthWiring
