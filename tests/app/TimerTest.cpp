/*
 * Drives the timer, the focus tracker, the countdown and the loading counter on a frozen clock, so
 * that limits can be hit to the millisecond. Pass is the one way time moves: it advances the clock
 * and then steps a frame, in which due work runs. Timer callbacks append to a shared string, whose
 * final text shows both which tasks ran and in what order.
 */
#include "app/utils/Timer.h"

#include "app/utils/FloatCountDownReactiveProperty.h"
#include "app/utils/FocusChangeProvider.h"
#include "app/utils/Loader.h"
#include "platform/async/Frame.h"
#include "platform/time/Clock.h"
#include "support/LoggedErrors.h"

namespace Trelk::Core {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Timing : public testing::Test {
protected:
    Timing() { Clock::Freeze(DateTime(2030, 1, 1)); }
    ~Timing() override { Clock::Release(); }

    static void Pass(std::chrono::milliseconds span) {
        // The clock goes first, so that the work of this frame already sees the new time.
        Clock::Advance(span);
        Frame::Step(span);
    }

    void Schedule(const std::string& id, int64_t milliseconds, const std::string& note) {
        timer.ScheduleTaskIn(life, id, milliseconds, note, [this](const std::string& data) { ran += data; });
    }

    // Declared before the lifetime and the timer, and so destroyed after them, because scheduled
    // callbacks write to it.
    std::string ran;
    Lifetime life;
    Timer timer;
};

TEST_F(Timing, ATaskRunsOnceAfterItsTimeAndKeepsItsPlaceWhenReplaced) {
    Schedule("first", 100, "x");
    Schedule("second", 100, "b");
    // Scheduling under an id that is already waiting replaces the task but not its place in the
    // queue, hence "ab" and not "ba".
    Schedule("first", 100, "a");
    Pass(100ms);
    // A task is not yet due at exactly its delay of 100 ms; it runs at 101 ms, and the further
    // second shows that it does not repeat.
    EXPECT_EQ(ran, "");
    Pass(1ms);
    Pass(1s);
    EXPECT_EQ(ran, "ab");
    EXPECT_THROW(Schedule("", 0, ""), std::invalid_argument);
}

TEST_F(Timing, WhatACallbackSchedulesWaitsAFrameAndWhatItAbortsNeverRuns) {
    timer.ScheduleTaskIn(life, "poll", 0, [&] {
        // A negative delay is overdue at once, yet the task still waits for the next frame, so a
        // callback that reschedules itself cannot loop within one frame.
        Schedule("poll", -5, "again");
        timer.AbortTask("doomed");
    });
    Schedule("doomed", 0, "doomed");
    Pass(1ms);
    EXPECT_EQ(ran, "");
    Pass(1ms);
    EXPECT_EQ(ran, "again");
}

TEST_F(Timing, TasksWaitForTheFocusOutliveAThrowerAndEndWithTheirOwner) {
    Testing::ExpectLoggedError("broken");
    timer.ScheduleTaskIn(life, "thrower", 0, [] { throw std::runtime_error("broken"); });
    Schedule("patient", 0, "patient");
    // The owner is a temporary that is destroyed at the end of this statement, so the task has no
    // living owner when its time comes.
    timer.ScheduleTaskIn(Lifetime(), "orphan", 0, [&] { ran += "orphan"; });
    timer.OnApplicationFocus(false);
    Pass(1h);
    timer.OnApplicationFocus(true);
    Pass(1ms);
    // The hour without focus ran nothing. "patient" stands behind the thrower in the queue and is
    // heard in the second frame after the focus returns.
    EXPECT_EQ(ran, "");
    Pass(1ms);
    EXPECT_EQ(ran, "patient");
}

TEST_F(Timing, APauseIsLongAfterMoreThanFiveMinutes) {
    FocusChangeProvider focus;
    std::vector<bool> wereLong;
    focus.OnFocusGained.Subscribe(life, [&](bool isLongPause) { wereLong.push_back(isLongPause); });
    focus.OnApplicationFocus(true);
    for (const auto away : {300s, 301s}) {
        focus.OnApplicationFocus(false);
        Pass(away);
        focus.OnApplicationFocus(true);
    }
    // The first entry comes from gaining focus without having lost it, which counts as a short
    // pause. Exactly 300 s is still short; 301 s is long.
    EXPECT_THAT(wereLong, ElementsAre(false, false, true));
}

// The wall clock steps back an hour at 01:00 UTC that night; ten minutes away are still ten minutes.
TEST_F(Timing, APauseIsMeasuredAcrossAClockChange) {
    // Copied into a string, because a later setenv may overwrite the text that getenv points to.
    const std::string formerZone = getenv("TZ") ? getenv("TZ") : "";
    // In this zone the ten minutes run from 02:55 summer time to 02:05 winter time, so a
    // difference of local times would be minus 50 minutes and the pause would not count as long.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    Clock::Freeze(DateTime(2030, 10, 27, 0, 55, 0));
    FocusChangeProvider focus;
    std::vector<bool> wereLong;
    focus.OnFocusGained.Subscribe(life, [&](bool isLongPause) { wereLong.push_back(isLongPause); });
    focus.OnApplicationFocus(false);
    Pass(10min);
    focus.OnApplicationFocus(true);
    // The zone belongs to the whole process, so it is put back for the tests that follow, and
    // tzset makes the C library read it again.
    formerZone.empty() ? unsetenv("TZ") : setenv("TZ", formerZone.c_str(), 1);
    tzset();
    EXPECT_THAT(wereLong, ElementsAre(true));
}

TEST_F(Timing, ACountdownReportsItsEndOnceOrTwice) {
    for (const bool always : {false, true}) {
        FloatCountDownReactiveProperty countdown(2500, 0, 1000, always);
        int reached = 0;
        countdown.SubscribeOnReachedMinValue(life, [&] { ++reached; });
        Pass(1001ms);
        // A tick takes off the time that really passed, not the nominal 1000: 2500 - 1001 = 1499.
        // The next ticks give 498 and then 0, since the value stops at the minimum.
        EXPECT_FLOAT_EQ(countdown.Value(), 1499);
        for (int tick = 0; tick < 4; ++tick) {
            Pass(1001ms);
        }
        EXPECT_EQ(countdown.Value(), 0);
        EXPECT_EQ(std::exchange(reached, 0), always ? 2 : 1);

        // Refilling does not rearm a countdown that reports once: it stays silent at the second
        // zero, while the other kind reports again.
        countdown.Set(500);
        countdown.Set(0);
        EXPECT_EQ(reached, always ? 1 : 0);
    }
}

TEST_F(Timing, ADisposedCountdownTellsNobodyMore) {
    FloatCountDownReactiveProperty countdown(2500, 0, 1000, true);
    std::vector<float> seen;
    int reached = 0;
    countdown.Subscribe(life, [&](float left) { seen.push_back(left); });
    countdown.SubscribeOnReachedMinValue(life, [&] { ++reached; });
    countdown.Dispose();
    Pass(1001ms);
    countdown.Set(0);
    // The single 2500 is the current value, delivered on subscribing; after Dispose neither a tick
    // nor Set reaches a subscriber.
    EXPECT_THAT(seen, ElementsAre(2500));
    EXPECT_EQ(reached, 0);
}

TEST_F(Timing, ATaskIsPendingUntilItEndsInAnyWayOrTheCountIsCleared) {
    std::vector<int> counts;
    Loader::SubscribeRequestCountChanged(life, [&](int count) { counts.push_back(count); });
    const TaskSource<> failing, forgotten;
    WithLoadingStatus(Task<>());
    const auto task = WithLoadingStatus(failing.GetTask());
    WithLoadingStatus(forgotten.GetTask());
    failing.SetException(std::make_exception_ptr(std::runtime_error("no")));
    Loader::Clear();
    forgotten.SetResult();

    // The leading 0 is the count on subscribing. The default task adds nothing, the two open ones
    // raise it to 2, the failure lowers it to 1 and Clear to 0. The result that arrives after
    // Clear must not push it to -1.
    EXPECT_THAT(counts, ElementsAre(0, 1, 2, 1, 0));
    EXPECT_THROW(task.Result(), std::runtime_error);
}

} // namespace
} // namespace Trelk::Core
