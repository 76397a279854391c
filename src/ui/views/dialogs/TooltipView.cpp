/*
 * Places a balloon beside its target and closes it on the next tap. Each new text leads to a new
 * placement, and the balloon and its target are tied so that the balloon goes when the target
 * does.
 */
#include "ui/views/dialogs/TooltipView.h"

#include "app/utils/TrelkInput.h"
#include "platform/engine/Input.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(TooltipView);

void TooltipView::Initialize(const Node& target, const std::string& text) {
    _target = target;
    const auto withTarget = target.Life().OnEnd([balloon = GetNode()] { balloon.Destroy(); });
    // If the balloon goes first, its hook on the target's life is removed.
    Life().OnEnd([withTarget] { withTarget.Dispose(); });
    SetText(text);
}

void TooltipView::SetText(const std::string& text) {
    _tooltipText.SetText(text);
    // Position reads the panel's size, which the new text may change.
    EndOfFrame().OnCompleted(Life(), [this] { Position(); });
}

void TooltipView::Start() {
    CloseOnNextTap();
}

Routine TooltipView::CloseOnNextTap() {
    // The tap that opened it may not have been reported yet.
    co_await WaitUntil([] { return !Input::IsMouseHeld(); });
    co_await NextFrame();
    TrelkInput::OnTap().Subscribe(Life(), [this] { Close(); });
}

void TooltipView::Position() {
    if (!_target) {
        return;
    }
    const Rect target = _target.ScreenRect();
    const Rect parent = GetNode().Parent().ScreenRect();
    const Vector2 centre = target.Center();
    const Vector2 half = _panel.Size() / 2;
    const bool upward = centre.Y < Screen::Size().Y / 2;
    const float side = upward ? 1 : -1;

    const float x = Math::Clamp(centre.X, parent.X + half.X, parent.XMax() - half.X);
    // With centre.Y 200, height 40, arrow 10, half.Y 50 and side 1, edge is 230 and the node goes
    // to 280.
    const float edge = centre.Y + side * (target.Height / 2 + _arrow.Size().Y);
    GetNode().SetScreenPosition({x, edge + side * half.Y});
    GetNode().Set("upward", upward);
    GetNode().Set("arrowOffset", centre.X - x);

    if (!std::exchange(_isInitialized, true)) {
        Animator(GetNode()).Play("Appear");
    }
}

} // namespace Trelk::Core::inline Views
