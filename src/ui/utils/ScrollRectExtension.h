#pragma once

#include "platform/async/Frame.h"
#include "platform/engine/Widgets.h"

namespace Trelk::Core::inline Utils::ScrollRectExtension {

/// The normalised position that centres the item. An axis that cannot scroll keeps its value.
Vector2 CalculateFocusedScrollPosition(const ScrollView& scrollView, const Node& item);

/// Scrolls to where the item is now. These two end with the scroll view.
Task<> FocusOnItemCoroutine(const ScrollView& scrollView, const Node& item, Seconds duration, Seconds delay = {},
                            Ease ease = Ease::Linear);
Task<> LerpToScrollPositionCoroutine(const ScrollView& scrollView, Vector2 target, Seconds duration, Seconds delay = {},
                                     Ease ease = Ease::Linear);

} // namespace Trelk::Core::inline Utils::ScrollRectExtension
