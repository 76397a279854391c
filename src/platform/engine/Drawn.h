#pragma once

#include "platform/engine/Node.h"

namespace Trelk {

/// Whether neither the node nor any ancestor is switched off for drawing (Node::SetDrawn). What moves where nothing
/// is drawn is seen by nobody.
bool IsDrawnInHierarchy(const Node& node);

} // namespace Trelk
