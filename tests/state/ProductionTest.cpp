/*
 * Checks the arithmetic of FactoryCore on hand-built runs, with the moment to look at passed in as
 * an argument. Cases start from one sample run, change a field or two, and compare the outcome
 * with figures worked out by hand. Boosters bend the progress, and units and the locked share
 * follow from it, so a wrong progress shows up in all of them. The later cases look at how
 * intervals are merged and described and, under the address sanitizer, at what a repeated
 * computation allocates.
 */
#include "state/production/FactoryCore.h"
#include "state/production/ProductionTimeline.h"

#include <gmock/gmock.h>

#include <limits>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace Trelk::Core {
namespace {

// Milliseconds since 1970. It must not be zero, since a zero start means never started, and the
// debug text case relies on it lying 20 seconds past a whole minute.
constexpr int64_t Start = 1'700'000'000'000;

/// Ten units in 40 seconds, with two carried over.
ProductionData SampleRun(std::vector<BoosterData> boosters = {}) {
    // The reduction of 0.5 halves the 80,000 ms to the 40 seconds. The zero is the claim time,
    // meaning never claimed, and the 3 is the experience per unit.
    return {Start, 0, 80'000, 2, std::move(boosters), 10, 3, 0.5};
}

// The value is a factor on time, not on speed: 0.5 makes ten seconds count as twenty, 2 makes them
// count as five, and 0 stops the run.
BoosterData Boost(int fromSecond, int toSecond, float value) {
    return {Start + int64_t{fromSecond} * 1000, Start + int64_t{toSecond} * 1000, value};
}

TEST(Production, BoostersBendTheClockOfARun) {
    struct Case {
        const char* Name;
        std::vector<BoosterData> Boosters;
        int Second;
        double Progress;
    };
    // In the overlap case the booster from 5 to 10 is the one kept: 5 + 10 + 10 = 25 of 40 seconds
    // give 0.625. In the slowed case 40 seconds count as 20 and nothing after the unboosted end is
    // added, so second 500 still reads 0.5.
    const Case cases[] = {
        {"none", {}, 10, 0.25},
        {"before the start", {}, -1, 0},
        {"only the elapsed part counts", {Boost(10, 30, 0.5f)}, 15, 0.5},
        {"capped", {Boost(0, 40, 0.5f)}, 30, 1},
        {"outside the run", {Boost(-10, 0, 0.5f), Boost(40, 50, 0.5f)}, 20, 0.5},
        {"an overlapping one is dropped whole", {Boost(5, 10, 0.5f), Boost(0, 20, 0.25f)}, 20, 0.625},
        {"touching ones both apply", {Boost(0, 5, 0.5f), Boost(5, 10, 0.5f)}, 10, 0.5},
        {"an empty one displaces nothing", {Boost(5, 5, 0), Boost(0, 10, 0.5f)}, 10, 0.5},
        {"stopped for a while", {Boost(0, 10, 0)}, 20, 0.25},
        {"stopped throughout", {Boost(0, 40, 0)}, 20, -1},
        {"slowed, it never finishes", {Boost(0, 40, 2)}, 500, 0.5},
    };
    for (const auto& [name, boosters, second, progress] : cases) {
        EXPECT_DOUBLE_EQ(FactoryCore::GetProductionProgressAt(SampleRun(boosters), Start + int64_t{second} * 1000),
                         progress)
            << name;
    }
}

TEST(Production, AResultCountsWhatWasProducedSinceTheLastClaim) {
    struct Case {
        const char* Name;
        int64_t StartedAt, ClaimedAt, Now;
        int Units;
        double Progress;
        int Claimable;
        /// The share of the run's output still to come.
        double Locked;
    };
    // Only whole units count: a quarter of ten is 2, so 2 carried + 2 made = 4, and 1 - 2/10 stays
    // locked. A claim within the run takes the carried units and those made by then. Claimed at 10
    // s and looked at after 30 s, the run has made 7 and given 2, so 5 are claimable, while
    // UnitsProduced adds the carried 2 again and reads 7.
    const Case cases[] = {
        {"never started", 0, 0, Start, 2, -1, 2, 1},
        {"at the very start", Start, 0, Start, 2, -1, 2, 1},
        {"under way", Start, 0, Start + 10'000, 4, 0.25, 4, 0.8},
        {"claimed in an earlier run", Start, Start - 1, Start + 40'000, 12, 1, 12, 0},
        {"claimed at its very start", Start, Start, Start + 10'000, 4, 0.25, 2, 0.8},
        {"claimed part-way", Start, Start + 10'000, Start + 30'000, 7, 0.75, 5, 0.3},
        {"claimed a moment ago", Start, Start + 10'000, Start + 10'000, 2, 0.25, 0, 0.8},
        {"claimed at the very end", Start, Start + 40'000, Start + 50'000, 2, 1, 0, 0},
        {"claimed after the end", Start, Start + 40'001, Start + 50'000, 2, -1, 0, 1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Name);
        auto run = SampleRun();
        run.StartedAt = expected.StartedAt;
        run.ClaimedAt = expected.ClaimedAt;
        const auto result = FactoryCore::GetProductionResult(run, expected.Now);
        EXPECT_EQ(result.UnitsProduced, expected.Units);
        EXPECT_EQ(result.Experience, expected.Units * 3);
        EXPECT_EQ(result.ProductionProgress, expected.Progress);
        EXPECT_EQ(result.State == ProductionState::Running, expected.Progress > 0 && expected.Progress < 1);
        EXPECT_DOUBLE_EQ(result.UnitsLockedFraction, expected.Locked);
        EXPECT_EQ(FactoryCore::ComputeClaimableUnits(run, expected.Now), expected.Claimable);
    }
}

TEST(Production, ARunOfOneUnitHoldsItBackUntilItsEnd) {
    auto run = SampleRun();
    run.OutputAmount = 1;
    // Three quarters of one unit round down to none, so all of the output stays locked until
    // progress reaches 1.
    EXPECT_DOUBLE_EQ(FactoryCore::GetProductionResult(run, Start + 30'000).UnitsLockedFraction, 1);
    EXPECT_DOUBLE_EQ(FactoryCore::GetProductionResult(run, Start + 40'000).UnitsLockedFraction, 0);
}

TEST(Production, TheReductionShortensTheRunAndARunOfNoLengthMakesNothing) {
    struct Case {
        double Reduction;
        int64_t Duration;
    };
    // The duration is 60,000 * (1 - reduction). A reduction above 1 gives a negative length, which
    // is handed on as it is, and one that is not a number gives 0.
    const Case cases[] = {{0, 60'000}, {0.25, 45'000}, {0.1, 54'000},
                          {1, 0},      {1.5, -30'000}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& [reduction, duration] : cases) {
        SCOPED_TRACE(reduction);
        EXPECT_EQ(FactoryCore::GetProductionDuration(reduction, 60'000), duration);
        auto run = SampleRun();
        run.OriginalProductionDurationInMilliseconds = 60'000;
        run.ProductionTimeReduction = reduction;
        EXPECT_EQ(FactoryCore::GetCompletionTime(run), Start + duration);
        const double progress = FactoryCore::GetProductionProgressAt(run, Start + 10'000);
        EXPECT_EQ(progress, duration > 0 ? 10'000.0 / static_cast<double>(duration) : ProductionResult::NoProgress);
        if (duration <= 0) {
            const auto result = FactoryCore::GetProductionResult(run, Start + 10'000);
            EXPECT_EQ(result.UnitsProduced, 2);
            EXPECT_EQ(result.ProductionProgress, ProductionResult::NoProgress);
        }
    }
    auto never = SampleRun();
    never.StartedAt = 0;
    EXPECT_EQ(FactoryCore::GetProductionProgressAt(never, Start), ProductionResult::NoProgress);

    // A claim at the very start has taken nothing of the run, even of one that never advances.
    auto stopped = SampleRun({Boost(0, 40, 0)});
    // The progress at this claim is -1, which must not turn into a negative count of units taken.
    stopped.ClaimedAt = Start;
    EXPECT_EQ(FactoryCore::CalculatePriorClaimedUnits(stopped), 0);
}

TEST(Production, ATimeBeforeTheStartYieldsNothing) {
    testing::internal::CaptureStderr();
    // Even the two carried units are left out here, unlike for a run that never started.
    const auto result = FactoryCore::GetProductionResult(SampleRun(), Start - 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Invalid timestamp\n");
    // Nothing made, no experience, nothing of the output unlocked and no progress bar.
    EXPECT_EQ(result.State, ProductionState::Idle);
    EXPECT_EQ(result.UnitsProduced, 0);
    EXPECT_EQ(result.Experience, 0);
    EXPECT_EQ(result.UnitsLockedFraction, 1);
    EXPECT_EQ(result.ProductionProgress, ProductionResult::NoProgress);
    EXPECT_LT(ProductionResult::NoProgress, 0);
}

TEST(Production, AFlatTimelineIsCutAtEveryEnd) {
    const ProductionInterval boosters[] = {{5, 30, 0.5f, 1}};
    // Factors multiply where intervals overlap, as in 3 * 0.5 = 1.5 from 20 to 25. A booster
    // without a production yields factors of 0, and so does the gap from 10 to 20. The productions
    // are given out of order and come back sorted.
    EXPECT_EQ(FactoryCore::BuildFlatTimelineWithTimestamps({{20, 25, 3, 2}, {0, 10, 1, 1}}, boosters),
              (std::vector<ProductionInterval>{
                  {0, 5, 1, 1}, {5, 10, 0.5f, 1}, {10, 20, 0, 0}, {20, 25, 1.5f, 2}, {25, 30, 0, 0}}));
}

// The debug text gives each time as its place within its minute, for times before 1970 as well.
TEST(Production, AnIntervalDescribesItselfWithinItsMinute) {
    EXPECT_EQ((ProductionInterval{Start + 61'500, Start + 100'000, 0.5f, 1}.ToString()),
              "start=21500, end=0, duration=38500, timeFactor=0.5, outcomeFactor=1");
    EXPECT_EQ((ProductionInterval{-1, 59'999, 2, 0}.ToString()),
              "start=59999, end=59999, duration=60000, timeFactor=2, outcomeFactor=0");
}

TEST(Production, OfIntervalsThatStartTogetherTheLastGivenCounts) {
    // Enough of them that an unstable sort would reorder those that tie.
    std::vector<ProductionInterval> productions;
    for (int interval = 1; interval <= 40; ++interval) {
        productions.push_back({0, 10, static_cast<float>(interval), 1});
    }
    EXPECT_EQ(FactoryCore::BuildFlatTimelineWithTimestamps(productions, {}),
              (std::vector<ProductionInterval>{{0, 10, 40, 1}}));
}

#if __has_feature(address_sanitizer)
TEST(Production, AWarmComputationAllocatesNothing) {
    // Thread storage lets the hooks reach the counter without a capture and keeps it valid for
    // them after the test has returned.
    thread_local int allocations = 0;
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                              [](const volatile void*) {});
    const auto run = SampleRun({Boost(1, 2, 0.5f), Boost(3, 4, 0.5f), Boost(5, 6, 0.5f)});
    // The first call may allocate what later ones reuse. A count above zero shows that the hooks
    // work, though building the run adds to it too, and the exchange resets it for the second
    // call.
    FactoryCore::GetProductionResult(run, Start + 1000);
    ASSERT_GT(std::exchange(allocations, 0), 0);

    FactoryCore::GetProductionResult(run, Start + 20'000);
    EXPECT_EQ(allocations, 0);
}
#endif

} // namespace
} // namespace Trelk::Core
