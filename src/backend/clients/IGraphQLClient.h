#pragma once

#include "backend/utils/Exceptions.h"
#include "platform/async/AsyncEvent.h"
#include "platform/json/Json.h"
#include "platform/net/Http.h"

namespace Trelk::Core::inline Clients {

/// The way of every query and mutation to the backend. Null `variables` mean none.
class IGraphQLClient {
public:
    virtual ~IGraphQLClient() = default;

    /// Awaited before a query is repeated after UNAUTHENTICATED.
    AsyncEvent<> OnBeforeQueryRetry;

    /// The answer's "data" object. It is absent when the query failed and the player has been told so.
    virtual Task<std::optional<Json>> ExecuteQuery(std::string query, Json variables = {},
                                                   bool requireAuthentication = true) = 0;
    /// As `ExecuteQuery`, trying up to four times. It fails with an `AggregateException` of the last attempt.
    virtual Task<std::optional<Json>> ExecuteQueryResilient(std::string query, Json variables = {},
                                                            bool requireAuthentication = true) = 0;

    /// `ExecuteQuery` and `ExecuteQueryResilient` for callers that need the data: without it they fail.
    Task<Json> Fetch(std::string query, Json variables = {}, bool requireAuthentication = true);
    Task<Json> FetchResilient(std::string query, Json variables = {}, bool requireAuthentication = true);

    /// Stores a header for every later request, replacing one with the same key.
    virtual void AddHeader(Header header) = 0;
    virtual void RemoveHeader(const std::string& key) = 0;
    virtual void ClearHeaders() = 0;

    /// Whether an internal server error is shown as maintenance.
    virtual void EnableMaintenancePopup(bool enable) = 0;
};

} // namespace Trelk::Core::inline Clients
