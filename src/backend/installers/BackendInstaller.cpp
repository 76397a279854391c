/*
 * Registers the services for errors, GraphQL, the socket and network monitoring, mostly behind
 * their interfaces. Two of the functions also resolve something while they install, so what they
 * resolve has to be bound before they are called.
 */
#include "backend/installers/BackendInstaller.h"

#include "app/models/Configurations.h"
#include "backend/clients/GraphQLClient.h"
#include "backend/clients/GraphQLHTTPClient.h"
#include "backend/clients/NetworkMonitor.h"
#include "backend/clients/WebSocketClient.h"
#include "backend/clients/WebSocketFactory.h"
#include "backend/views/ErrorModalCanvas.h"
#include "platform/net/Network.h"

namespace Trelk::Core::inline Installers {

void ErrorHandlerInstaller::InstallBindings(Container& container) {
    container.Bind<ErrorModalCanvas>().As<IErrorModalCanvas>();
    container.Bind<ErrorModalFactory>();
    // Transient, so each taker gets a builder of its own and shares no settings with another.
    container.Bind<ErrorHandlerBuilder>().Transient();
}

void ErrorHandlerInstaller::InstallSceneBindings(Container& container) {
    container.Bind<SimpleErrorHandler>().As<IErrorHandler>();
    container.Bind<VersionValidationErrorHandler>();
    container.Bind<SmartWalletCreationErrorHandler>();
    // The canvas is resolved now and captured by reference, so the end of the scene needs no
    // lookup in a container that is closing. The canvas has to outlive this container.
    container.Life().OnEnd([&canvas = container.Resolve<ErrorModalCanvas>()] { canvas.Clear(); });
}

void GraphQLInstaller::InstallBindings(Container& container) {
    // Needs GraphQLConfiguration at once, not when a client is first used.
    Network::UseServer(container.Resolve<GraphQLConfiguration>().GraphQLEndpointURL);
    container.Bind<GraphQLHTTPClient>();
    container.Bind<GraphQLClient>().As<IGraphQLClient>().Eager();
}

void WebSocketInstaller::InstallBindings(Container& container) {
    container.Bind<WebSocketFactory>().As<IWebSocketFactory>();
    container.Bind<WebSocketClient>().As<IWebSocketClient>();
}

void NetworkMonitorInstaller::InstallBindings(Container& container) {
    container.Bind<NetworkMonitor>().As<INetworkMonitor>();
}

} // namespace Trelk::Core::inline Installers
