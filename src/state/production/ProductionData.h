#pragma once

#include <cstdint>
#include <vector>

// Times are Unix epoch milliseconds throughout the production core.
namespace Trelk::Core::inline Production {

/// A window in which a run's clock is bent: 0.5 doubles the speed, 2 halves it, 0 or less stops it.
struct BoosterData {
    int64_t StartTimeMs = 0;
    int64_t EndTimeMs = 0;
    float BoostValue = 0;
};

/// Everything that decides what one run yields.
struct ProductionData {
    /// 0 when no run was started.
    int64_t StartedAt = 0;
    /// 0 when nothing was ever claimed.
    int64_t ClaimedAt = 0;
    int64_t OriginalProductionDurationInMilliseconds = 0;
    /// Counted at the later of the run's start and the last claim.
    int32_t UnclaimedUnitsBeforeCurrentRun = 0;
    /// Of boosters that overlap, only the first applies.
    std::vector<BoosterData> Boosters;
    int32_t OutputAmount = 0;
    int32_t ExperiencePerOutput = 0;
    /// The fraction cut from the nominal length.
    double ProductionTimeReduction = 0;
};

enum class ProductionState { Idle, Running };

/// Where a run stands at one moment.
struct ProductionResult {
    static constexpr double NoProgress = -1;

    ProductionState State = ProductionState::Idle;
    /// The share of the run's output that is still to be produced.
    double UnitsLockedFraction = 1;
    /// Produced and not yet claimed, carried-over units included.
    int64_t UnitsProduced = 0;
    int64_t Experience = 0;
    double ProductionProgress = NoProgress;
};

} // namespace Trelk::Core::inline Production
