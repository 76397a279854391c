#pragma once

#include "state/production/ProductionData.h"

/// The arithmetic of one production run. It knows no clock and no model, and is safe on any thread.
namespace Trelk::Core::inline Production::FactoryCore {

/// A moment before the start or the last claim is reported on standard error and yields nothing.
ProductionResult GetProductionResult(const ProductionData& productionData, int64_t nowTimestamp);

/// From 0 to 1, or `ProductionResult::NoProgress` without a run or when the run never advances.
double GetProductionProgressAt(const ProductionData& productionData, int64_t timestamp);

/// As `UnitsProduced`, except that units which a claim inside the run left behind are not counted.
int32_t ComputeClaimableUnits(const ProductionData& productionData, int64_t nowTimestamp);

/// The whole units that this run has yielded so far.
double CalculateCompletedUnits(const ProductionData& productionData, int64_t nowTimestamp);

/// The whole units that this run had yielded at the last claim.
double CalculatePriorClaimedUnits(const ProductionData& productionData);

/// The end of the run's span, which boosters do not move.
int64_t GetCompletionTime(const ProductionData& productionData);

int64_t GetProductionDuration(double productionTimeReduction, int64_t millisecondsPerCompletion);

} // namespace Trelk::Core::inline Production::FactoryCore
