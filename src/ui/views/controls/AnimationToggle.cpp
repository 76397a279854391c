/*
 * Keeps an animation in step with a toggle, from its initial state onwards.
 */
#include "ui/views/controls/AnimationToggle.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(AnimationToggle);

void AnimationToggle::Awake() {
    Control().OnChanged(Life(), [this](bool on) { Animate(on); });
    Animate(Control().IsOn());
}

void AnimationToggle::SetStateWithoutNotify(bool on) const {
    Control().SetOnWithoutNotify(on);
    // The silent change does not reach the handler from Awake, so the animation is started here.
    Animate(on);
}

void AnimationToggle::Animate(bool on) const {
    // Without an animator child, the node itself is animated.
    const Animator animator = _animator ? Animator(_animator) : Animator(GetNode());
    animator.Stop();
    if (on) {
        animator.Play(*_isOnAnimationParameter);
    }
}

} // namespace Trelk::Core::inline Views
