/*
 * Checks when coroutine tasks resume, end and fail, by stepping frames by hand and reading the
 * trace they leave in a string. The worker owns its coroutines, so destroying it or ending its
 * life cancels them. The string belongs to the test and outlives the worker, which lets the trace
 * be read after the worker is gone.
 */
#include "platform/async/Frame.h"
#include "platform/reactive/ScopeExit.h"
#include "support/LoggedErrors.h"

#include <gmock/gmock.h>

namespace Trelk {
namespace {

using namespace std::chrono_literals;

class Worker : public Owner {
public:
    explicit Worker(std::string& steps) : _steps(steps) {}

    Task<int> Double(Task<int> input) {
        // Runs when the coroutine's locals are destroyed, by finishing or by being cancelled. It
        // refers to the string itself and not to the worker, which may be on its way out by then.
        const ScopeExit leave([&steps = _steps] { steps += "left "; });
        const int value = co_await input;
        _steps += "resumed ";
        co_return 2 * value;
    }

    Task<> WaitForLocal() {
        const auto polls = std::make_unique<int>();
        // The condition reads a local of this coroutine, so it must not be polled once the
        // coroutine has been cancelled. One step never reaches the 101 polls it needs, so the test
        // destroys it while it waits.
        co_await WaitUntil([&] { return ++*polls > 100; });
    }

    Task<> EndItself() {
        co_await NextFrame();
        EndLife();
        _steps += "ended ";
        co_await NextFrame();
        _steps += "unreachable";
    }

private:
    std::string& _steps;
};

// The message is taken by value because the coroutine reads it a frame later, when the caller's
// argument is gone.
Task<> FailNextFrame(std::string message) {
    co_await NextFrame();
    throw std::runtime_error(message);
}

TEST(Task, SeveralMayAwaitOneResult) {
    std::string steps;
    Worker worker(steps);
    const TaskSource<int> source;
    const auto first = worker.Double(source.GetTask());
    const auto second = worker.Double(source.GetTask());

    source.SetResult(21);

    EXPECT_EQ(first.Result(), 42);
    EXPECT_EQ(second.Result(), 42);
}

TEST(Task, EndsWithItsOwnerAndCancelsThoseWhoWait) {
    std::string steps;
    auto worker = std::make_unique<Worker>(steps);
    const TaskSource<int> source;
    // The task is passed in and not captured: parameters live in the coroutine, but the lambda is
    // gone after this statement.
    const auto waiting = [](Task<int> task) -> Task<> { co_await task; }(worker->Double(source.GetTask()));
    worker->WaitForLocal();

    worker.reset();
    // The result comes after the owner's end and must resume nothing, so "resumed" stays out of
    // the trace.
    source.SetResult(1);
    Frame::Step(16ms);

    EXPECT_EQ(steps, "left ");
    EXPECT_TRUE(waiting.IsCanceled());
}

TEST(Task, CancelledWhileRunningStopsAtItsNextWait) {
    std::string steps;
    Worker worker(steps);
    const auto task = worker.EndItself();

    Frame::Step(16ms);
    Frame::Step(16ms);

    EXPECT_EQ(steps, "ended ");
    EXPECT_TRUE(task.IsCanceled());
}

TEST(Task, WhenAllGathersFailuresAndOnlyUnobservedOnesAreLogged) {
    Testing::ExpectLoggedError("dropped");
    // Nobody keeps this task, so its failure is logged; the two gathered below are observed and
    // are not.
    FailNextFrame("dropped");
    const auto all = WhenAll({FailNextFrame("first"), FromResult(1), FailNextFrame("second")});

    Frame::Step(16ms);

    const auto failure = all.Exception();
    EXPECT_STREQ(ExceptionAs<AggregateException>(failure)->what(), "One or more errors occurred. (first) (second)");
    EXPECT_THROW(all.Result(), std::runtime_error);
}

TEST(Task, DelaysFollowGameTimeAndTheirToken) {
    Lifetime debounce;
    const auto stale = Delay(300ms, debounce);
    debounce.Reset();
    const auto fresh = Delay(300ms, debounce);
    // The 300 ms delay beats the one of a second, and the result is its position, 1.
    const auto first = WhenAny({Delay(1s), fresh});
    int ticks = 0;
    Every(100ms, debounce, [&] { ++ticks; });

    Frame::Step(100ms);
    Frame::Step(100ms);
    // Two steps make 200 ms of the 300; the third completes the delay and brings the third tick.
    EXPECT_FALSE(fresh.IsCompleted());
    Frame::Step(100ms);

    EXPECT_TRUE(stale.IsCanceled());
    EXPECT_EQ(first.Result(), 1);
    EXPECT_EQ(ticks, 3);
}

} // namespace
} // namespace Trelk
