/*
 * Sends a request with the current bearer token and returns the parsed JSON. ExecuteRequest drives
 * one or two sends through ExecuteRequestInternal, and hands a final failure to ExtractException,
 * which picks the exception to throw.
 */
#include "backend/clients/ApiClient.h"

#include "backend/clients/ApiTokenProvider.h"
#include "backend/utils/Exceptions.h"
#include "platform/kits/Device.h"

namespace Trelk::Core::inline Clients {
namespace {

constexpr int Unauthorized = 401;
constexpr int BadGateway = 502;

// The order decides: the two statuses come before the body is looked at, then a version refusal
// found in the body, then a protocol error, which keeps the body as its inner exception. A body
// that is not JSON is replaced by an empty value for the version check.
std::exception_ptr ExtractException(const HttpResponse& response) {
    if (response.Status == BadGateway) {
        return std::make_exception_ptr(BadGatewayException());
    }
    if (response.Status == Unauthorized) {
        return std::make_exception_ptr(UnauthorizedAccessException());
    }
    if (const auto refusal = VersionValidationException::From(Json::TryParse(response.Body).value_or(Json()))) {
        return refusal;
    }
    if (response.Outcome == HttpOutcome::ProtocolError) {
        const auto body = std::make_exception_ptr(std::runtime_error(response.Body));
        return std::make_exception_ptr(WrappedException(response.Error, body));
    }
    return std::make_exception_ptr(std::runtime_error(
        response.Error.empty() ? "Unknown error occurred." : fmt::format("${}: ${}", response.Status, response.Error)));
}

} // namespace

ApiClient::ApiClient(ApiTokenProvider& apiTokenProvider, IHttpClient& http, const Device& device)
    : _apiTokenProvider(apiTokenProvider), _http(http), _device(device) {}

Task<Json> ApiClient::ExecuteRequest(std::string url, std::string method, std::optional<std::string> bodyRaw,
                                     LifetimeToken owner) {
    const HttpRequest request{.Url = std::move(url), .Method = std::move(method), .Body = std::move(bodyRaw)};
    HttpResponse response = co_await ExecuteRequestInternal(request, owner);
    if (response.Status == Unauthorized) {
        // Listeners get the chance to refresh the token here; a 502 goes straight to the second
        // send.
        co_await OnUnauthorizedAccessRetry.Raise();
    }
    // Tests the first answer. The second one is final, even if it is a 401 again.
    if (response.Status == Unauthorized || response.Status == BadGateway) {
        response = co_await ExecuteRequestInternal(request, owner);
    }
    if (!response.IsSuccess()) {
        std::rethrow_exception(ExtractException(response));
    }
    co_return Json::Parse(response.Body);
}

Task<HttpResponse> ApiClient::ExecuteRequestInternal(HttpRequest request, const LifetimeToken& owner) {
    // Built for each send, so the repeat carries a token set in between. Token throws if none is
    // set.
    request.Headers = {{"Authorization", "Bearer " + _apiTokenProvider.Token()},
                       {"Content-Type", "application/json"},
                       {"x-app-version", _device.ApplicationVersion}};
    return _http.Send(std::move(request), owner);
}

} // namespace Trelk::Core::inline Clients
