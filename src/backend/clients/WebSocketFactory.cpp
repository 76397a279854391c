/*
 * Fetches a connection token from the backend, retrying through the harness, and builds a socket
 * whose address carries it. The caller subscribes to the socket and connects it.
 */
#include "backend/clients/WebSocketFactory.h"

#include "app/models/Configurations.h"
#include "backend/clients/ApiClient.h"
#include "backend/utils/Harness.h"
#include "platform/text/Url.h"

namespace Trelk::Core::inline Clients {

WebSocketFactory::WebSocketFactory(Harness& harness, const EndpointConfiguration& endpoints, ApiClient& apiClient)
    : _harness(harness), _endpoints(endpoints), _apiClient(apiClient) {}

Task<std::shared_ptr<IWebSocket>> WebSocketFactory::Make(LifetimeToken owner) {
    const Lifetime attempts(owner);
    const std::string token = co_await _harness.Run(
        attempts, [this, owner] { return FetchConnectionToken(owner); }, MaxConnectAttempts, RetryConnectMilliseconds);
    // The token stands in a query string, so it is escaped: a raw "&" in it would end the
    // parameter early.
    co_return MakeWebSocket(_endpoints.WebSocket + "/api/1/socket?token=" + EscapeUrl(token));
}

Task<std::string> WebSocketFactory::FetchConnectionToken(LifetimeToken owner) {
    const Json reply = co_await _apiClient.ExecuteRequest(_endpoints.Http + "/api/1/socket/token", "GET", {}, owner);
    const Json& token = reply.Get("token");
    // Raising here, inside the function that the harness runs, makes a missing, non-text or empty
    // token a failed attempt instead of an unusable address.
    if (!token.IsString() || token.AsString().empty()) {
        throw std::runtime_error("The server sent no socket token");
    }
    co_return token.AsString();
}

} // namespace Trelk::Core::inline Clients
