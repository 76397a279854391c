/*
 * Scrolls a view by working out a normalised target and tweening towards it. The target is
 * computed once, when the task is made, so an item that moves later is not followed.
 */
#include "ui/utils/ScrollRectExtension.h"

#include "platform/engine/Tween.h"

namespace Trelk::Core::inline Utils::ScrollRectExtension {

Vector2 CalculateFocusedScrollPosition(const ScrollView& scrollView, const Node& item) {
    // The sizes and positions read below depend on the layout, so it is brought up to date first.
    scrollView.RebuildLayout();
    // Content 300 wide in a view of 200 leaves room of 100; at 0 or less the axis keeps its
    // present value.
    const Vector2 room = scrollView.ContentSize() - scrollView.Size();
    const Vector2 present = scrollView.NormalizedPosition();
    const Vector2 centred = scrollView.PositionCentring(item);
    return {room.X > 0 ? centred.X : present.X, room.Y > 0 ? centred.Y : present.Y};
}

Task<> FocusOnItemCoroutine(const ScrollView& scrollView, const Node& item, Seconds duration, Seconds delay,
                            Ease ease) {
    return LerpToScrollPositionCoroutine(scrollView, CalculateFocusedScrollPosition(scrollView, item), duration, delay,
                                         ease);
}

Task<> LerpToScrollPositionCoroutine(const ScrollView& scrollView, Vector2 target, Seconds duration, Seconds delay,
                                     Ease ease) {
    // The start is read here, before the delay begins, and not at the first step.
    const auto step = [scrollView, target, start = scrollView.NormalizedPosition()](float progress) {
        scrollView.SetNormalizedPosition(Vector2::LerpUnclamped(start, target, progress));
    };
    return Tween(scrollView.Life(), duration, ease, step, delay);
}

} // namespace Trelk::Core::inline Utils::ScrollRectExtension
