/*
 * Sends GraphQL operations through the HTTP client and decides what each outcome means for the
 * caller. Both public calls end in Send, which returns the data, repeats the operation once, or
 * passes one exception made from the error list to the error handler. The headers live in the HTTP
 * client, so the wait for sign-in watches the same store that AddHeader fills.
 */
#include "backend/clients/GraphQLClient.h"

#include "app/models/Configurations.h"
#include "backend/clients/GraphQLHTTPClient.h"
#include "backend/utils/Harness.h"
#include "platform/async/Frame.h"
#include "platform/net/Network.h"
#include "platform/text/Format.h"
#include "platform/text/Regex.h"

namespace Trelk::Core::inline Clients {
namespace {

// Makes the number 400 and the string "400" compare alike.
std::string TextOf(const Json& value) {
    return value.IsString() ? value.AsString() : value.ToString();
}

// Tries a number first and an enum name second, and is empty when neither can be read.
std::optional<ErrorCode> ReadCode(const Json& code) {
    if (const auto number = TryParseInt(TextOf(code))) {
        return static_cast<ErrorCode>(*number);
    }
    return TryParseEnum<ErrorCode>(TextOf(code));
}

/// A bad request may be the server refusing this version of the game.
std::exception_ptr ParseHttpError(const std::string& message) {
    // Cuts off what GraphQLHTTPClient::HandleResponse puts before the body: "Http returned 400
    // Data: {...}" leaves "{...}". The two formats must change together.
    static const Regex preamble(R"(^Http returned \d{3} Data: )");
    const auto refusal = VersionValidationException::From(Json::Parse(preamble.Replace(message, "")));
    return refusal ? refusal : std::make_exception_ptr(GraphQLException(ErrorCode::UNKNOWN, message));
}

/// The first error with a readable code decides.
std::exception_ptr ExtractError(const Json::ItemList& errors) {
    const auto failure = [&](ErrorCode code) {
        return std::make_exception_ptr(GraphQLException(code, "Data: " + Json::Array(errors).ToIndentedString()));
    };
    for (const Json& entry : errors) {
        const Json* extensions = entry.Find("extensions");
        // HandleResponse builds entries without extensions for a failed HTTP status. Only 400 is
        // looked into here; a 503 goes on to ReadCode and becomes the numeric code.
        if (!extensions && TextOf(entry.Get("code")) == "400") {
            return ParseHttpError(TextOf(entry.Get("message")));
        }
        if (const auto code = ReadCode((extensions ? *extensions : entry).Get("code"))) {
            return failure(*code);
        }
    }
    return failure(ErrorCode::UNKNOWN);
}

} // namespace

GraphQLClient::GraphQLClient(Harness& harness, GraphQLHTTPClient& httpClient, ErrorModalFactory& errorModalFactory,
                             ICrashReporter& crashReporter, const LinksConfiguration& links)
    : _harness(harness), _httpClient(httpClient), _errorHandler(errorModalFactory, crashReporter, links.Community) {}

Task<std::optional<Json>> GraphQLClient::ExecuteQuery(std::string query, Json variables, bool requireAuthentication) {
    if (requireAuthentication) {
        // There is no time limit here: the query is held back until the header has been set.
        co_await WaitUntil([this] { return _httpClient.HasHeader("Authorization"); }, Life());
    }
    co_return co_await Send(std::move(query), std::move(variables), true);
}

Task<std::optional<Json>> GraphQLClient::ExecuteQueryResilient(std::string query, Json variables,
                                                               bool requireAuthentication) {
    // This method is no coroutine and returns before the attempts are over, so the lambda must
    // copy its arguments. Each attempt then receives fresh copies.
    return _harness.Run(
        Life(), [=, this] { return ExecuteQuery(query, variables, requireAuthentication); },
        GraphQLErrorHandler::ShouldRetry);
}

Task<std::optional<Json>> GraphQLClient::Send(std::string query, Json variables, bool retryUnauthenticated) {
    if (!Network::IsReachable()) {
        co_await _errorHandler.TryToHandle(std::make_exception_ptr(std::runtime_error("No internet connection")),
                                           "Check your internet connection and try again", "No internet connection");
    }
    // Passed as copies, because the repeat below needs both again.
    GraphQLResult result = co_await _httpClient.ExecuteQuery(query, variables);
    if (result.Errors.empty()) {
        co_return std::move(result.Data);
    }
    const std::exception_ptr error = ExtractError(result.Errors);
    const auto* refusal = ExceptionAs<GraphQLException>(error);
    // The repeat passes false, so a second UNAUTHENTICATED goes to the error handler instead of
    // looping.
    if (retryUnauthenticated && refusal && refusal->Code == ErrorCode::UNAUTHENTICATED) {
        // Awaited before the repeat, whose headers are read anew and so include what a handler has
        // set.
        co_await OnBeforeQueryRetry.Raise();
        co_return co_await Send(std::move(query), std::move(variables), false);
    }
    co_await _errorHandler.TryToHandle(error);
    co_return std::nullopt;
}

void GraphQLClient::AddHeader(Header header) {
    _httpClient.AddHeader(header.Key, std::move(header.Value));
}

void GraphQLClient::RemoveHeader(const std::string& key) {
    _httpClient.RemoveHeader(key);
}

void GraphQLClient::ClearHeaders() {
    _httpClient.ClearHeaders();
}

} // namespace Trelk::Core::inline Clients
