#pragma once

#include "sandbox/core/Context.h"

namespace Trelk::Sandbox {

/// The fraction of a run's time that the player's skill in a symbol saves.
float SkillTimeBonus(const Context& player, const std::string& symbol);

} // namespace Trelk::Sandbox
