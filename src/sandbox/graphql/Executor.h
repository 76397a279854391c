#pragma once

#include "sandbox/core/Context.h"
#include "sandbox/graphql/Syntax.h"

namespace Trelk::Sandbox::GraphQL {

/// Validates and runs an operation, and returns its data. The first error ends it.
Json Execute(const Context& context, const Operation& operation, const Json& variables);

/// Resolves those fields of a value that carry the directive, for an answer that no query asked for.
Json ResolveMarked(const Context& context, const std::string& type, const Json& value, const std::string& directive);

} // namespace Trelk::Sandbox::GraphQL
