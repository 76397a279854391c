/*
 * Adds to the two query calls a form that throws when the answer holds no data, so callers get a
 * plain Json.
 */
#include "backend/clients/IGraphQLClient.h"

namespace Trelk::Core::inline Clients {
namespace {

// Takes the task by value, which keeps it alive in this coroutine after Fetch has returned.
Task<Json> RequireData(Task<std::optional<Json>> query) {
    std::optional<Json> data = co_await query;
    if (!data) {
        throw std::runtime_error("The server sent no data.");
    }
    co_return *std::move(data);
}

} // namespace

Task<Json> IGraphQLClient::Fetch(std::string query, Json variables, bool requireAuthentication) {
    return RequireData(ExecuteQuery(std::move(query), std::move(variables), requireAuthentication));
}

Task<Json> IGraphQLClient::FetchResilient(std::string query, Json variables, bool requireAuthentication) {
    return RequireData(ExecuteQueryResilient(std::move(query), std::move(variables), requireAuthentication));
}

} // namespace Trelk::Core::inline Clients
