/*
 * Turns a level into a row of stars and animates those that change. StarsRenderer numbers the star
 * components below its node in the order found and hands each its state. A star shows its first
 * state at once, then runs Transition for later ones.
 */
#include "ui/views/progress/StarsRenderer.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(StarStateRenderer);
HALVORA_COMPONENT(StarsRenderer);

StarState StarUtils::GetStarAtPosition(int level, int position) {
    if (level < 0 || position < 0) {
        return StarState::Empty;
    }
    // Level 5 gives 5 / 2 = 2: positions 0 and 1 are full, 2 is half, and the rest are empty.
    if (position < level / 2) {
        return StarState::Full;
    }
    return position == level / 2 && level % 2 == 1 ? StarState::Half : StarState::Empty;
}

void StarStateRenderer::Render(const StarState& state) {
    if (!_state || !GetNode().IsActiveInHierarchy()) {
        Show(state);
    } else if (state != _targetState.value_or(*_state)) {
        // Settles an unfinished change first, so that two routines do not drive the scale
        // together.
        Finish();
        _targetState = state;
        Transition();
    }
}

Routine StarStateRenderer::Transition() {
    for (float time = 0; time < *_animationDuration; time += Frame::DeltaTime()) {
        const float fraction = time / *_animationDuration;
        // With a duration of 0.6 and a reveal point of 0.45, the picture changes from 0.27 seconds
        // on.
        if (fraction >= *_revealPoint) {
            Show(*_targetState);
        }
        GetNode().SetScale(_sizeCurve->Evaluate(fraction));
        co_await NextFrame();
    }
    Finish();
}

void StarStateRenderer::Finish() {
    // Taking the target out first makes a repeated call do nothing.
    if (const auto target = std::exchange(_targetState, std::nullopt)) {
        Show(*target);
        GetNode().SetScale(1);
        StopRoutines();
    }
}

void StarStateRenderer::Show(StarState state) {
    _state = state;
    _empty.SetActive(state == StarState::Empty);
    _half.SetActive(state == StarState::Half);
    _full.SetActive(state == StarState::Full);
}

void StarsRenderer::Render(const int& level) {
    int position = 0;
    for (const auto& star : GetNode().GetComponentsInChildren<StarStateRenderer>()) {
        star->Render(StarUtils::GetStarAtPosition(level, position++));
    }
}

} // namespace Trelk::Core::inline Views
