/*
 * Declares a client that stores no headers itself: it forwards them to the HTTP client and leaves
 * failures to an error handler of its own. The harness and the HTTP client are references and must
 * outlive it.
 */
#pragma once

#include "backend/clients/IGraphQLClient.h"
#include "backend/utils/GraphQLErrorHandler.h"

namespace Trelk::Core::inline Models {
struct LinksConfiguration;
}

namespace Trelk::Core::inline Utils {
class Harness;
}

namespace Trelk::Core::inline Clients {

class GraphQLHTTPClient;

/// Waits for sign-in, repeats a query once when it is refused as unauthenticated, and turns errors into failures.
class GraphQLClient : public IGraphQLClient, public Owner {
public:
    GraphQLClient(Harness& harness, GraphQLHTTPClient& httpClient, ErrorModalFactory& errorModalFactory,
                  ICrashReporter& crashReporter, const LinksConfiguration& links);

    Task<std::optional<Json>> ExecuteQuery(std::string query, Json variables = {},
                                           bool requireAuthentication = true) override;
    Task<std::optional<Json>> ExecuteQueryResilient(std::string query, Json variables = {},
                                                    bool requireAuthentication = true) override;

    void AddHeader(Header header) override;
    void RemoveHeader(const std::string& key) override;
    void ClearHeaders() override;
    // The switch sits in the one handler that all queries of this client share, so it does not
    // apply to a single call.
    void EnableMaintenancePopup(bool enable) override { _errorHandler.EnableMaintenancePopup(enable); }

private:
    // The flag is true for the first send and false for the repeat, which limits the repeats to
    // one.
    Task<std::optional<Json>> Send(std::string query, Json variables, bool retryUnauthenticated);

    Harness& _harness;
    GraphQLHTTPClient& _httpClient;
    GraphQLErrorHandler _errorHandler;
};

} // namespace Trelk::Core::inline Clients
