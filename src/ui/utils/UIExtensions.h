#pragma once

#include "platform/async/Frame.h"
#include "platform/engine/Widgets.h"

namespace Trelk::Core::inline Utils::inline UIExtensions {

/// Keeps the colour of an image or a text and sets its alpha; raises for any other node.
void SetAlpha(const Node& node, float alpha);

/// For an effect that must go whatever becomes of the view that made it.
void DestroyAfter(const Node& node, Seconds delay);

} // namespace Trelk::Core::inline Utils::inline UIExtensions
