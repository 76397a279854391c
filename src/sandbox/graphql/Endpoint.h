#pragma once

#include "sandbox/core/Feature.h"

namespace Trelk::Sandbox::GraphQL {

inline constexpr auto EndpointPath = "/graphql";

/// The "query" and "variables" of a GET or a POST. Raises `JsonException` when they are not JSON.
Json ReadRequest(const HttpRequest& request);

/// GraphQL reports a failed operation inside a successful answer.
HttpResponse ErrorResponse(const Refusal& refusal);

} // namespace Trelk::Sandbox::GraphQL
