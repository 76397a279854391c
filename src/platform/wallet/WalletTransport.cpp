/*
 * Posts JSON and returns the parsed answer, turning a failed request into a WalletException with
 * the most telling reason at hand.
 */
#include "platform/wallet/WalletTransport.h"

#include "platform/net/Http.h"
#include "platform/wallet/IWallet.h"

namespace Trelk::Wallets {

Task<Json> WalletTransport::Post(std::string url, Json body) {
    const HttpResponse response = co_await _http.Send(HttpRequest::PostJson(url, body.ToString()), Life());
    if (response.IsSuccess() && response.Status / 100 == 2) {
        co_return Json::Parse(response.Body);
    }
    if (response.Status == 401) {
        throw WalletException("Unauthorized");
    }
    // A body that is not JSON, or has no text under "error", leads to the general message instead
    // of a parse error.
    const Json reason = Json::TryParse(response.Body).value_or(Json()).Get("error");
    throw WalletException(reason.IsString() ? reason.AsString() : "The request failed. " + response.Error);
}

Task<Json> WalletTransport::CallService(std::string_view operation, Json body) {
    return Post(fmt::format("{}/v1/{}", _serviceUrl, operation), std::move(body));
}

} // namespace Trelk::Wallets
