#pragma once

#include "platform/engine/Component.h"

namespace Trelk {

/// Puts a component that has no required fields on an existing node, awake and enabled.
void AddComponent(const Node& node, const std::shared_ptr<Component>& component);

} // namespace Trelk
