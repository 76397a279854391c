#pragma once

#include "sandbox/core/Context.h"

namespace Trelk::Sandbox {

/// What the player's proficiency in a symbol multiplies its factories' inputs by.
double InputFactor(const Context& player, const std::string& symbol);

} // namespace Trelk::Sandbox
