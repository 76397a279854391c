#pragma once

#include "platform/net/WebSocket.h"

namespace Trelk::Core::inline Models {
struct EndpointConfiguration;
}

namespace Trelk::Core::inline Utils {
class Harness;
}

namespace Trelk::Core::inline Clients {

class ApiClient;

class IWebSocketFactory {
public:
    virtual ~IWebSocketFactory() = default;

    /// A new socket, not yet connected. The attempt is given up when `owner` ends.
    virtual Task<std::shared_ptr<IWebSocket>> Make(LifetimeToken owner) = 0;
};

/// Makes sockets to the backend, each with a fresh connection token. The token is never logged.
class WebSocketFactory : public IWebSocketFactory, public Owner {
public:
    static constexpr int MaxConnectAttempts = 3;
    static constexpr int64_t RetryConnectMilliseconds = 2000;

    WebSocketFactory(Harness& harness, const EndpointConfiguration& endpoints, ApiClient& apiClient);

    Task<std::shared_ptr<IWebSocket>> Make(LifetimeToken owner) override;

private:
    Task<std::string> FetchConnectionToken(LifetimeToken owner);

    Harness& _harness;
    const EndpointConfiguration& _endpoints;
    ApiClient& _apiClient;
};

} // namespace Trelk::Core::inline Clients
