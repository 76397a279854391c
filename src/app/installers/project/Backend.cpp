/*
 * Binds the HTTP client, harness, token provider and API client, then hands the same container to
 * the error handler and GraphQL installers, which add their bindings beside these.
 */
#include "app/installers/ProjectInstaller.h"

#include "backend/clients/ApiClient.h"
#include "backend/clients/ApiTokenProvider.h"
#include "backend/installers/BackendInstaller.h"
#include "backend/utils/Harness.h"
#include "platform/net/Http.h"

namespace Trelk::Core::inline Installers::ProjectInstaller {

void InstallBackend(Container& container) {
    container.Bind<HttpClient>().As<IHttpClient>();
    container.Bind<Harness>();
    container.Bind<ApiTokenProvider>();
    container.Bind<ApiClient>();
    ErrorHandlerInstaller::InstallBindings(container);
    GraphQLInstaller::InstallBindings(container);
}

} // namespace Trelk::Core::inline Installers::ProjectInstaller
