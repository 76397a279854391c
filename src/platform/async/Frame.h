#pragma once

#include "platform/async/Task.h"
#include "platform/reactive/Stream.h"

#include <chrono>
#include <cstdint>

namespace Trelk {

/// A span of game time: `Seconds(0.5f)`, or any chrono duration such as `300ms`.
using Seconds = std::chrono::duration<double>;

/// Runs an action and logs what it throws: for the places where a failure has no caller to go to.
void Guarded(const std::function<void()>& action);

/// The frame loop and game time. The engine steps it; a test without the engine steps it by hand.
namespace Frame {

/// The parts of a frame, in order. Posted actions run before them, and waits end between Update and LateUpdate.
enum class Phase { Begin, Update, LateUpdate, End, Cleanup };

/// Game time in seconds since launch, the same throughout a frame.
double Time();
/// The seconds since the last frame, plain and averaged over the last few.
float DeltaTime();
float SmoothDeltaTime();
std::int64_t Count();
/// How many callbacks, posted actions, timers and waits the loop holds; a figure that must not grow in a long game.
int ScheduledCount();

/// Calls back once in every frame. What the callback throws is logged.
Subscription On(Phase phase, const LifetimeToken& owner, std::function<void()> callback);

/// Runs an action at the start of the next frame.
void Post(const LifetimeToken& owner, std::function<void()> action);

void Step(Seconds elapsed);

/// Ends everything that has no owner, and starts game time again: the application has quit.
void Reset();

} // namespace Frame

inline Subscription EveryUpdate(const LifetimeToken& owner, std::function<void()> callback) {
    return Frame::On(Frame::Phase::Update, owner, std::move(callback));
}

/// Calls back each time `period` of game time has passed, at most once a frame.
Subscription Every(Seconds period, const LifetimeToken& owner, std::function<void()> callback);

/// Calls back once, after `delay` of game time and not before the next frame.
Subscription After(Seconds delay, const LifetimeToken& owner, std::function<void()> callback);

Task<> NextFrame();
Task<> EndOfFrame();

/// Ends after `delay` of game time and not before the next frame; is cancelled when `token` ends first.
Task<> Delay(Seconds delay, const LifetimeToken& token = Forever());

/// Checks now, and then once a frame for as long as somebody holds or awaits the task.
Task<> WaitUntil(std::function<bool()> condition, const LifetimeToken& token = Forever());

} // namespace Trelk
