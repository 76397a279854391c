/*
 * Turns a run's start, length, boosters and last claim into progress and whole units. `Run` lays
 * the run on a timeline, and sums the pieces that have elapsed by a given moment, each weighted by
 * its time factor. Units are rounded down from that progress, and what this run still has to claim
 * is the units now less the units at the last claim. Callers pass in the moment, so the same input
 * gives the same result.
 */
#include "state/production/FactoryCore.h"

#include "state/production/ProductionTimeline.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Trelk::Core::inline Production::FactoryCore {

namespace {

int64_t DurationOf(const ProductionData& data) {
    return GetProductionDuration(data.ProductionTimeReduction, data.OriginalProductionDurationInMilliseconds);
}

/// A started run, cut at its boosters' ends. It borrows the thread's one timeline, so only one may exist at a time.
class Run {
public:
    explicit Run(const ProductionData& data) : _start(data.StartedAt), _duration(DurationOf(data)) {
        thread_local ProductionTimeline timeline;
        timeline.Reset();
        // Factors of 1 give the run its nominal speed, which the boosters then scale.
        timeline.AddProductionInterval({_start, _start + _duration, 1, 1});
        for (const auto& booster : data.Boosters) {
            timeline.AddTimeScaleInterval({booster.StartTimeMs, booster.EndTimeMs, booster.BoostValue, 1});
        }
        _pieces = timeline.BuildFlatTimeline();
    }

    double ProgressAt(int64_t timestamp) const {
        // No piece is left when the duration is zero or negative, or when a stopping booster
        // covers the whole run. Leaving here also keeps the division below away from a zero
        // duration.
        if (_pieces.empty()) {
            return ProductionResult::NoProgress;
        }
        double progress = 0;
        for (const auto& piece : _pieces) {
            if (const auto elapsed = piece.TryGetOverlap({_start, timestamp})) {
                // A smaller factor makes time count for more: in a run of 60'000 ms, 15'000 ms at
                // factor 0.5 add 0.25 / 0.5 = 0.5, as much as 30'000 ms without a booster.
                progress +=
                    static_cast<double>(elapsed->Duration()) / static_cast<double>(_duration) / piece.TimeFactor;
            }
        }
        // Boosters can push the sum past the end: 40'000 of 60'000 ms at factor 0.5 come to 1.33.
        return std::min(progress, 1.0);
    }

private:
    int64_t _start;
    int64_t _duration;
    std::span<const ProductionInterval> _pieces;
};

double UnitsAt(const ProductionData& data, double progress) {
    return std::floor(progress * data.OutputAmount);
}

ProductionResult CarriedUnitsOnly(const ProductionData& data) {
    // Widened first, so the product with the experience is computed in 64 bits.
    const int64_t units = data.UnclaimedUnitsBeforeCurrentRun;
    return {.UnitsProduced = units, .Experience = units * data.ExperiencePerOutput};
}

} // namespace

ProductionResult GetProductionResult(const ProductionData& productionData, int64_t nowTimestamp) {
    const ProductionData& data = productionData;
    if (nowTimestamp < data.StartedAt || nowTimestamp < data.ClaimedAt) {
        std::fputs("Invalid timestamp\n", stderr);
        return {};
    }
    // A claim later than the nominal end leaves nothing of this run to count. A claim exactly at
    // the end goes on, and there both unit counts come out equal.
    if (data.StartedAt <= 0 || GetCompletionTime(data) < data.ClaimedAt) {
        return CarriedUnitsOnly(data);
    }

    const Run run(data);
    const double progress = run.ProgressAt(nowTimestamp);
    // Catches `NoProgress` and also the run's very first moment, so both are reported as idle.
    if (progress <= 0) {
        return CarriedUnitsOnly(data);
    }

    const double completed = UnitsAt(data, progress);
    // A claim from before the start makes an empty window, and so counts as 0 units claimed.
    const double claimed = UnitsAt(data, run.ProgressAt(data.ClaimedAt));
    // Both counts are whole before they are subtracted: with an output of 10, progress 0.75 now
    // and 0.35 at the claim give 7 - 3 = 4.
    const int64_t units = static_cast<int64_t>(completed - claimed) + data.UnclaimedUnitsBeforeCurrentRun;
    return {
        .State = progress < 1 ? ProductionState::Running : ProductionState::Idle,
        .UnitsLockedFraction = data.OutputAmount == 0 ? 0 : (data.OutputAmount - completed) / data.OutputAmount,
        .UnitsProduced = units,
        .Experience = units * data.ExperiencePerOutput,
        .ProductionProgress = progress,
    };
}

double GetProductionProgressAt(const ProductionData& productionData, int64_t timestamp) {
    return productionData.StartedAt == 0 ? ProductionResult::NoProgress : Run(productionData).ProgressAt(timestamp);
}

int32_t ComputeClaimableUnits(const ProductionData& productionData, int64_t nowTimestamp) {
    if (productionData.StartedAt <= 0) {
        return productionData.UnclaimedUnitsBeforeCurrentRun;
    }
    const double completed = CalculateCompletedUnits(productionData, nowTimestamp);
    if (productionData.ClaimedAt < productionData.StartedAt) {
        return productionData.UnclaimedUnitsBeforeCurrentRun + static_cast<int32_t>(completed);
    }
    if (GetCompletionTime(productionData) < productionData.ClaimedAt) {
        return 0;
    }
    return static_cast<int32_t>(completed - CalculatePriorClaimedUnits(productionData));
}

double CalculateCompletedUnits(const ProductionData& productionData, int64_t nowTimestamp) {
    // `NoProgress` is -1 and would otherwise turn into a negative number of units.
    return UnitsAt(productionData, std::max(GetProductionProgressAt(productionData, nowTimestamp), 0.0));
}

double CalculatePriorClaimedUnits(const ProductionData& productionData) {
    if (productionData.ClaimedAt <= productionData.StartedAt) {
        return 0;
    }
    return UnitsAt(productionData, GetProductionProgressAt(productionData, productionData.ClaimedAt));
}

int64_t GetCompletionTime(const ProductionData& productionData) {
    return productionData.StartedAt + DurationOf(productionData);
}

int64_t GetProductionDuration(double productionTimeReduction, int64_t millisecondsPerCompletion) {
    // Keeps the conversion, and a start plus the result, defined whatever the server sends.
    constexpr double longest = 1e18;
    // A reduction of 0.25 turns 60'000 ms into 45'000.
    const double duration = std::floor((1 - productionTimeReduction) * static_cast<double>(millisecondsPerCompletion));
    // Clamping does not catch a NaN, so it is replaced by 0, a duration with which the run never
    // advances.
    return std::isnan(duration) ? 0 : static_cast<int64_t>(std::clamp(duration, -longest, longest));
}

} // namespace Trelk::Core::inline Production::FactoryCore
