/*
 * Sorts the backend's bindings into the steps of the composition root. Some steps bind types
 * directly, others hand over to the installers of the parts. InstallClients binds the start-up
 * sync, while InstallStartupSlices adds this subsystem's own share to it.
 */
#include "backend/installers/BackendWiring.h"

#include "app/clients/GameFeatureClient.h"
#include "backend/clients/ApiClient.h"
#include "backend/clients/ApiTokenProvider.h"
#include "backend/clients/ClientConfigClient.h"
#include "backend/clients/UserActionsBatchClient.h"
#include "backend/installers/BackendInstaller.h"
#include "backend/installers/StartupSlices.h"
#include "backend/models/ClientConfigModel.h"
#include "backend/models/TimeProvider.h"
#include "backend/utils/Harness.h"
#include "platform/di/Container.h"
#include "platform/net/Http.h"

namespace Trelk::Core::inline Installers::BackendWiring {

void InstallTransport(Container& container) {
    container.Bind<HttpClient>().As<IHttpClient>();
    ErrorHandlerInstaller::InstallBindings(container);
    // Resolves GraphQLConfiguration during installation, so the caller must have bound that
    // already.
    GraphQLInstaller::InstallBindings(container);
}

void InstallProjectServices(Container& container) {
    container.Bind<Harness>();
    container.Bind<ApiTokenProvider>();
    container.Bind<ApiClient>();
}

void InstallErrorHandlers(Container& container) {
    ErrorHandlerInstaller::InstallSceneBindings(container);
}

void InstallModels(Container& container) {
    container.Bind<ClientConfigModel>();
}

void InstallClients(Container& container) {
    NetworkMonitorInstaller::InstallBindings(container);
    WebSocketInstaller::InstallBindings(container);
    container.Bind<UserActionsBatchClient>();
    StartupSyncInstaller::InstallBindings(container);
    container.Bind<ClientConfigClient>();
}

void InstallStartupSlices(Container& container) {
    // The text takes place 1 of the state query and the reader place 13 among the state's readers.
    // These are separate lists, so the numbers need not match, but a second entry at either place
    // makes PlanStartupSlices raise. The empty braces are After: this reader waits for no other.
    // Readers that need the flags name "feature flags" in their own After.
    AddStartupSlices(
        container,
        {
            .Slices = {{StartupQuery::State, 1, GameFeatureClient::GameFeaturesQueryFragments()}},
            .Readers =
                {{StartupAnswer::State, 13, "feature flags", {}, ReadWhole(&GameFeatureClient::UpdateFromResponse)}},
        });
}

void InstallControllers(Container& container) {
    container.Bind<TimeProvider>().Eager();
}

} // namespace Trelk::Core::inline Installers::BackendWiring
