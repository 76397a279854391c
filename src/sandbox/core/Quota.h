#pragma once

#include "sandbox/core/Context.h"

namespace Trelk::Sandbox {

/// Counts a request towards at most `most` of its kind in any `window`, under a key that names the kind and whom it
/// counts. False, with nothing counted, when the window is full.
///
/// Every peer of the sandbox is on this machine, so what a real server would count by the caller's network address
/// is counted here for all callers together, or by the address or player that a request is about.
bool WithinQuota(const Context& context, const std::string& key, std::size_t most, TimeSpan window);

/// HTTP 429, for a request that a full quota turns away: the caller may try again later.
Refusal TooMany(const std::string& reason);

} // namespace Trelk::Sandbox
