/*
 * Moves a bar to a value over time and raises OnAnimationReachedNextTarget at each stop on the
 * way. SetProgress ends what is running and starts Animate, which chains calls of MoveTo;
 * _changing marks a change that has not run to its end, and _targetValue holds the latest stop.
 */
#include "ui/views/progress/ProgressBar.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ProgressBar);

void ProgressBar::SetProgress(float value, bool forceReachFull) {
    // A change that is cut short still announces its target, for listeners that wait on it; an
    // equal value is left for the new run to announce.
    if (Stop() && _targetValue != value) {
        OnAnimationReachedNextTarget.Raise(_targetValue);
    }
    _changing = true;
    if (GetNode().IsActiveInHierarchy()) {
        Animate(value, forceReachFull);
    } else {
        // Nothing animates while it is hidden, and it must not come back with an old value.
        Bar().SetValue(_targetValue = Clamped(value));
    }
}

void ProgressBar::SetProgressWithoutAnimation(float value) {
    if (Stop()) {
        OnAnimationReachedNextTarget.Raise(_targetValue);
    }
    Bar().SetValue(_targetValue = Clamped(value));
}

bool ProgressBar::Stop() {
    StopRoutines();
    return std::exchange(_changing, false);
}

float ProgressBar::Clamped(float value) const {
    // A ratio of 0 to 0 is NaN, which equals nothing and would keep MoveTo looping.
    return std::isnan(value) ? 0 : Math::Clamp(value, Bar().Get("from").As<float>(), Bar().Get("to").As<float>());
}

Routine ProgressBar::Animate(float value, bool forceReachFull) {
    co_await Delay(Seconds(*_timeToWaitOnProgressChanged));
    // A forced change from 0.8 to 0.3 runs up to full, back to 0 and on to 0.3, raising the event
    // at all three.
    if (forceReachFull) {
        co_await MoveTo(MAX_PROGRESS);
        if (*_waitOnFull) {
            co_await Delay(Seconds(*_timeToWaitOnFull));
        }
        co_await MoveTo(0);
    }
    co_await MoveTo(value);
    _changing = false;
}

Routine ProgressBar::MoveTo(float value) {
    const float start = Bar().GetValue();
    const float target = _targetValue = Clamped(value);
    // The loop needs an exact match, so its last step sets the target itself. A bar that is
    // already there raises the event without waiting a frame.
    for (float elapsed = 0; Bar().GetValue() != target;) {
        elapsed += Frame::DeltaTime();
        const float fraction = Math::Clamp01(Evaluate(*_progressCurve, elapsed / *_animationDuration));
        Bar().SetValue(elapsed >= *_animationDuration ? target : std::lerp(start, target, fraction));
        co_await NextFrame();
    }
    OnAnimationReachedNextTarget.Raise(target);
}

void ProgressBar::SetForegroundColor(Color color) const {
    if (!_fillForeground) {
        throw MissingReferenceException("No foreground element linked");
    }
    _fillForeground.Set("color", color);
}

void ProgressBar::SetProgressText(std::string_view text) const {
    _progressText.SetText(text);
}

} // namespace Trelk::Core::inline Views
