#pragma once

#include "platform/async/Task.h"
#include "platform/json/Json.h"

namespace Trelk {
class IHttpClient;
}

namespace Trelk::Wallets {

/// The kit's way onto the network: JSON by POST. Any answer but a success raises `WalletException`.
class WalletTransport : public Owner {
public:
    WalletTransport(IHttpClient& http, std::string serviceUrl) : _http(http), _serviceUrl(std::move(serviceUrl)) {}

    Task<Json> Post(std::string url, Json body);
    /// Calls an operation of the wallet service.
    Task<Json> CallService(std::string_view operation, Json body);

private:
    IHttpClient& _http;
    std::string _serviceUrl;
};

} // namespace Trelk::Wallets
