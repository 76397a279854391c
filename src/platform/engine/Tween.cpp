/*
 * Drives a function from a coroutine, once a frame, with progress taken from the clock rather than
 * from a count of frames.
 */
#include "platform/engine/Tween.h"

namespace Trelk {

Task<> Tween(LifetimeToken owner, Seconds duration, Ease ease, std::function<void(float)> step, Seconds delay) {
    if (delay > Seconds::zero()) {
        co_await Delay(delay);
    }
    if (!owner.IsAlive()) {
        throw TaskCanceledException();
    }
    const double start = Frame::Time();
    // With a duration of 2 and 0.5 elapsed, the curve is evaluated at 0.25. A duration of zero
    // skips the loop and leaves just the final call.
    for (double elapsed = 0; elapsed < duration.count(); elapsed = Frame::Time() - start) {
        step(Evaluate(ease, static_cast<float>(elapsed / duration.count())));
        co_await NextFrame();
    }
    step(1);
}

} // namespace Trelk
