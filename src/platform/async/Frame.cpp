/*
 * Keeps game time and runs what is due in each frame. Step moves the clock first, then raises the
 * events of one shared Loop in a fixed order. Posts, timers and waits are polls subscribed to
 * those events, and When wraps such a poll in a task.
 */
#include "platform/async/Frame.h"

#include "platform/log/Log.h"

#include <array>

namespace Trelk {
namespace {

constexpr float SmoothingWeight = 0.2f;
/// Sums of frame times fall just short of the whole they add up to.
constexpr double TimeTolerance = 1e-9;

struct Loop {
    double Time = 0;
    float Delta = 0;
    float SmoothDelta = 0;
    std::int64_t Count = 0;
    Event<> Posted;
    Event<> Waits;
    // Indexed by Phase; a new phase needs a larger array and its own Raise in Step.
    std::array<Event<>, 5> Phases;

    const Event<>& At(Frame::Phase phase) const { return Phases[static_cast<std::size_t>(phase)]; }
};

/// Never destroyed: objects that go at exit may still cancel their tasks.
Loop& TheLoop() {
    static Loop* const loop = std::make_unique<Loop>().release();
    return *loop;
}

/// Runs `step` each time the event is raised, until it returns true.
Subscription Poll(const Event<>& event, const LifetimeToken& owner, std::function<bool()> step) {
    // The callback disposes a subscription that exists only once Subscribe has returned, hence a
    // shared holder filled in afterwards.
    const auto self = std::make_shared<Subscription>();
    *self = event.Subscribe(owner, [self, step = std::move(step)] {
        // Stays true when the step throws, so a failing step is logged and not run again.
        bool done = true;
        Guarded([&] { done = step(); });
        if (done) {
            self->Dispose();
        }
    });
    return *self;
}

// A wait made during Update of frame 7 still sees Count at 7 when Waits is raised, so even a zero
// delay ends in frame 8 at the earliest.
std::function<bool()> DueAfter(Seconds delay) {
    return [due = Frame::Time() + delay.count() - TimeTolerance, frame = Frame::Count()] {
        return Frame::Count() > frame && Frame::Time() >= due;
    };
}

/// A task that ends once the condition holds. The condition may refer to the waiting coroutine's locals, so it
/// is dropped as soon as nobody holds the task.
Task<> When(const Event<>& event, const LifetimeToken& token, std::function<bool()> condition) {
    const auto state = std::make_shared<Detail::TaskState>();
    // Polled under Forever, not `token`, so that the poll is still there to turn the token's end
    // into a cancelled task.
    Poll(event, Forever(), [weak = std::weak_ptr(state), token, condition = std::move(condition)] {
        const auto state = weak.lock();
        if (!state || state->Status != Detail::TaskStatus::Pending) {
            return true;
        }
        try {
            if (!token.IsAlive()) {
                state->Cancel();
            } else if (condition()) {
                state->Succeed();
            }
        } catch (...) {
            state->Fail({std::current_exception()});
        }
        return state->Status != Detail::TaskStatus::Pending;
    });
    return Task<>(state);
}

} // namespace

void Guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        Log::Exception();
    }
}

namespace Frame {

double Time() {
    return TheLoop().Time;
}

float DeltaTime() {
    return TheLoop().Delta;
}

float SmoothDeltaTime() {
    return TheLoop().SmoothDelta;
}

std::int64_t Count() {
    return TheLoop().Count;
}

int ScheduledCount() {
    const auto& loop = TheLoop();
    int count = loop.Posted.SubscriberCount() + loop.Waits.SubscriberCount();
    for (const auto& phase : loop.Phases) {
        count += phase.SubscriberCount();
    }
    return count;
}

Subscription On(Phase phase, const LifetimeToken& owner, std::function<void()> callback) {
    return TheLoop().At(phase).Subscribe(owner, [callback = std::move(callback)] { Guarded(callback); });
}

void Post(const LifetimeToken& owner, std::function<void()> action) {
    Poll(TheLoop().Posted, owner, [action = std::move(action)] {
        action();
        return true;
    });
}

void Step(Seconds elapsed) {
    auto& loop = TheLoop();
    loop.Time += elapsed.count();
    loop.Delta = static_cast<float>(elapsed.count());
    // The first frame counts in full. Later, an average of 0.010 and a frame of 0.020 give 0.012.
    loop.SmoothDelta = loop.Count == 0 ? loop.Delta : std::lerp(loop.SmoothDelta, loop.Delta, SmoothingWeight);
    ++loop.Count;

    loop.Posted.Raise();
    loop.At(Phase::Begin).Raise();
    loop.At(Phase::Update).Raise();
    loop.Waits.Raise();
    loop.At(Phase::LateUpdate).Raise();
    loop.At(Phase::End).Raise();
    loop.At(Phase::Cleanup).Raise();
}

void Reset() {
    Forever().End();
    Forever().Reset();
    auto& loop = TheLoop();
    loop.Time = 0;
    loop.Delta = loop.SmoothDelta = 0;
    loop.Count = 0;
}

} // namespace Frame

Subscription Every(Seconds period, const LifetimeToken& owner, std::function<void()> callback) {
    return Poll(TheLoop().Waits, owner, [period, isDue = DueAfter(period), callback = std::move(callback)]() mutable {
        if (isDue()) {
            // Counted from now, so lateness is not made up: with a period of 1, a call at 1.3 puts
            // the next near 2.3. A throw that reached Poll would end the timer, hence the guard.
            isDue = DueAfter(period);
            Guarded(callback);
        }
        return false;
    });
}

Subscription After(Seconds delay, const LifetimeToken& owner, std::function<void()> callback) {
    return Poll(TheLoop().Waits, owner, [isDue = DueAfter(delay), callback = std::move(callback)] {
        if (!isDue()) {
            return false;
        }
        callback();
        return true;
    });
}

Task<> NextFrame() {
    return Delay(Seconds::zero());
}

Task<> EndOfFrame() {
    // Has no frame check, so it can end in the frame that asks if End is still to come.
    return When(TheLoop().At(Frame::Phase::End), Forever(), [] { return true; });
}

Task<> Delay(Seconds delay, const LifetimeToken& token) {
    return When(TheLoop().Waits, token, DueAfter(delay));
}

Task<> WaitUntil(std::function<bool()> condition, const LifetimeToken& token) {
    // The first check runs in the caller, who gets what it throws. A condition that already holds
    // wins even over an ended token.
    return condition() ? Task<>() : When(TheLoop().Waits, token, std::move(condition));
}

} // namespace Trelk
