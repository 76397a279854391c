/*
 * Turns a GraphQL operation into an HTTP request and the response into data and errors. The query
 * is tidied first, since its first word selects GET or POST, and a GET that grows too long is
 * rebuilt as a POST. A failed status is reported and then returned as an error entry, so callers
 * find server errors and HTTP errors in the same list.
 */
#include "backend/clients/GraphQLHTTPClient.h"

#include "app/models/Configurations.h"
#include "platform/kits/CrashReporter.h"
#include "platform/text/Regex.h"
#include "platform/text/Strings.h"
#include "platform/text/Url.h"

namespace Trelk::Core::inline Clients {
namespace {

// Turns "  query {\n  a }" into "query { a }". The trim matters because CreateWebRequest tests how
// the text starts. Spaces inside quoted arguments shrink too, so text whose spacing counts belongs
// in the variables.
std::string PrepareQuery(std::string_view query) {
    static const Regex whiteSpace(R"(\s+)");
    return Trim(whiteSpace.Replace(query, " "));
}

GraphQLResult ReadResult(Json answer) {
    if (!answer.IsObject()) {
        throw JsonException("The answer is not a JSON object");
    }
    GraphQLResult result;
    if (answer.Get("errors").IsArray()) {
        result.Errors = answer.Get("errors").Items();
    }
    // A missing "data" gives an empty object, while one that is null or not an object leaves Data
    // absent, which callers see as no data.
    if (!answer.Contains("data")) {
        result.Data = Json::Object();
    } else if (answer["data"].IsObject()) {
        result.Data = std::move(answer["data"]);
    }
    return result;
}

} // namespace

GraphQLHTTPClient::GraphQLHTTPClient(const GraphQLConfiguration& configuration, IHttpClient& http,
                                     ICrashReporter& crashReporter)
    : _configuration(configuration), _http(http), _crashReporter(crashReporter) {}

Task<GraphQLResult> GraphQLHTTPClient::ExecuteQuery(std::string query, Json variables) {
    const HttpRequest request = CreateWebRequest(PrepareQuery(query), variables);
    co_return HandleResponse(request.Url, co_await _http.Send(request, Life()));
}

HttpRequest GraphQLHTTPClient::CreateWebRequest(const std::string& query, const Json& variables) const {
    if (query.starts_with("query")) {
        return CreateGetRequest(query, variables);
    }
    if (query.starts_with("mutation")) {
        return CreatePostRequest(query, variables);
    }
    // The shorthand form that starts with "{" ends up here as well, so an operation has to spell
    // out its keyword.
    throw std::invalid_argument("Unable to create web request for query " + query);
}

HttpRequest GraphQLHTTPClient::CreateGetRequest(const std::string& query, const Json& variables) const {
    std::string url = _configuration.GraphQLEndpointURL + "?query=" + EscapeForm(query);
    if (!variables.IsNull()) {
        url += "&variables=" + EscapeForm(variables.ToString());
    }
    // Measured after escaping, which lengthens the text: "{" alone becomes "%7B". A URL of exactly
    // the maximum length still goes by GET.
    if (std::ssize(url) > _configuration.MaxRequestSizeForGet) {
        return CreatePostRequest(query, variables);
    }
    return {url, "GET", RequestHeaders()};
}

HttpRequest GraphQLHTTPClient::CreatePostRequest(const std::string& query, const Json& variables) const {
    const Json body = Json::Object({{"query", query}, {"variables", variables}});
    return {_configuration.GraphQLEndpointURL, "POST", RequestHeaders(), body.ToString()};
}

std::vector<Header> GraphQLHTTPClient::RequestHeaders() const {
    std::vector<Header> headers;
    // A header that the client was given takes the place of the default of the same name.
    for (Header fixed : {Header{"Content-Type", "application/json"}, Header{"Accept", "application/json"}}) {
        if (!HasHeader(fixed.Key)) {
            headers.push_back(std::move(fixed));
        }
    }
    // Read for each request, so a changed header takes effect with the next one.
    for (const auto& [key, value] : _httpHeaders) {
        headers.push_back({key, value});
    }
    return headers;
}

GraphQLResult GraphQLHTTPClient::HandleResponse(const std::string& url, const HttpResponse& response) const {
    // Other success codes, such as 204, count as failures too.
    if (response.Status == 200) {
        return ReadResult(Json::Parse(response.Body));
    }
    _crashReporter.CaptureException(
        std::make_exception_ptr(std::runtime_error(fmt::format("{}: {}", response.Outcome, url))),
        {{"source", url}, {"code", std::to_string(response.Status)}, {"data", response.Body}});
    const std::string message = fmt::format("Http returned {} Data: {}", response.Status, response.Body);
    // GraphQLClient.cpp takes this message apart again and reads the code, so the wording and both
    // keys are a contract with it.
    return {{Json::Object({{"message", message}, {"code", response.Status}})}, Json::Object()};
}

} // namespace Trelk::Core::inline Clients
