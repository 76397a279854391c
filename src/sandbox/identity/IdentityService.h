#pragma once

#include "sandbox/core/Context.h"

namespace Trelk::Sandbox {

bool IsEmailAddress(std::string_view text);

/// A short-lived token that the identity service exchanges for a session of that user.
std::string IssueCustomToken(const Context& context, const std::string& uid);

} // namespace Trelk::Sandbox
