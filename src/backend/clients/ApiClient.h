#pragma once

#include "platform/async/AsyncEvent.h"
#include "platform/json/Json.h"
#include "platform/net/Http.h"

namespace Trelk {
class Device;
}

namespace Trelk::Core::inline Clients {

class ApiTokenProvider;

/// Calls the backend's plain HTTP endpoints as the signed-in player.
class ApiClient : public Owner {
public:
    ApiClient(ApiTokenProvider& apiTokenProvider, IHttpClient& http, const Device& device);

    /// Awaited before a request is repeated after HTTP 401: the time to refresh the token.
    AsyncEvent<> OnUnauthorizedAccessRetry;

    /// The JSON of the answer. A request is repeated once after HTTP 401 or 502, and dropped when `owner` ends.
    Task<Json> ExecuteRequest(std::string url, std::string method, std::optional<std::string> bodyRaw = {},
                              LifetimeToken owner = Forever());

private:
    Task<HttpResponse> ExecuteRequestInternal(HttpRequest request, const LifetimeToken& owner);

    ApiTokenProvider& _apiTokenProvider;
    IHttpClient& _http;
    const Device& _device;
};

} // namespace Trelk::Core::inline Clients
