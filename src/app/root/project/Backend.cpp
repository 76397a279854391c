/*
 * Binds what the project needs to talk to servers: HTTP, error handlers, GraphQL and the sign-in
 * client.
 */
#include "app/root/ProjectInstaller.h"

#include "auth/clients/AuthClient.h"
#include "backend/installers/BackendInstaller.h"
#include "platform/net/Http.h"

namespace Trelk::Core::inline Installers::ProjectInstaller {

void InstallTransport(Container& container) {
    container.Bind<HttpClient>().As<IHttpClient>();
    ErrorHandlerInstaller::InstallBindings(container);
    GraphQLInstaller::InstallBindings(container);
    // Eager, so it is created without waiting for a class to ask.
    container.Bind<AuthClient>().Eager();
}

} // namespace Trelk::Core::inline Installers::ProjectInstaller
