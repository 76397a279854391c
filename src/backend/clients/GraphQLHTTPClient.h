#pragma once

#include "platform/json/Json.h"
#include "platform/net/Http.h"
#include "platform/reactive/OrderedMap.h"

namespace Trelk {
class ICrashReporter;
}

namespace Trelk::Core::inline Models {
struct GraphQLConfiguration;
}

namespace Trelk::Core::inline Clients {

/// The endpoint's answer. One with a status other than 200 becomes a single error that carries the status.
struct GraphQLResult {
    Json::ItemList Errors;
    std::optional<Json> Data;
};

/// Carries GraphQL over HTTP: short queries by GET, long ones and all mutations by POST.
class GraphQLHTTPClient : public Owner {
public:
    GraphQLHTTPClient(const GraphQLConfiguration& configuration, IHttpClient& http, ICrashReporter& crashReporter);

    Task<GraphQLResult> ExecuteQuery(std::string query, Json variables);

    void AddHeader(const std::string& key, std::string value) { _httpHeaders.Set(key, std::move(value)); }
    void RemoveHeader(const std::string& key) { _httpHeaders.Remove(key); }
    void ClearHeaders() { _httpHeaders.Clear(); }
    bool HasHeader(const std::string& key) const { return _httpHeaders.Contains(key); }

private:
    HttpRequest CreateWebRequest(const std::string& query, const Json& variables) const;
    HttpRequest CreateGetRequest(const std::string& query, const Json& variables) const;
    HttpRequest CreatePostRequest(const std::string& query, const Json& variables) const;
    std::vector<Header> RequestHeaders() const;
    GraphQLResult HandleResponse(const std::string& url, const HttpResponse& response) const;

    const GraphQLConfiguration& _configuration;
    IHttpClient& _http;
    ICrashReporter& _crashReporter;
    OrderedMap<std::string, std::string> _httpHeaders;
};

} // namespace Trelk::Core::inline Clients
