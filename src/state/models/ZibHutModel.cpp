/*
 * Works out a hut's timing and totals afresh on each call. Time is measured from the start of the
 * cycle that the hut refers to, and amounts are summed over its creatures.
 */
#include "state/models/ZibHutModel.h"

#include "backend/utils/CollectionDiff.h"
#include "platform/numerics/Math.h"

namespace Trelk::Core::inline Models {

void ZibProductionCycleModel::UpdateFrom(const ZibProductionCycleModel& other) {
    StartedAt.Set(other.StartedAt.Value());
    MillisecondsPerCompletion.Set(other.MillisecondsPerCompletion.Value());
}

double ZibProductionCycleModel::ElapsedMilliseconds(const TimeProvider& timeProvider) const {
    return (timeProvider.Now() - StartedAt.Value()).TotalMilliseconds();
}

bool ZibProductionCycleModel::IsFinishedCycle(const TimeProvider& timeProvider) const {
    // The end itself counts: a cycle of 60'000 ms is finished at exactly 60'000.
    return ElapsedMilliseconds(timeProvider) >= MillisecondsPerCompletion.Value();
}

ZibHutModel::ZibHutModel(std::string symbol, TimeProvider& timeProvider, ZibProductionCycleModel& productionCycle,
                         ZibHutDefinition definition)
    : Symbol(std::move(symbol)),
      Definition(std::move(definition)),
      ProductionCycle(productionCycle),
      _timeProvider(timeProvider) {}

void ZibHutModel::UpdateFrom(const ZibHutModel& other) {
    // Only the creatures are taken over; the symbol and definition are constant, and the cycle is
    // updated on its own.
    UpdatableUtil::UpdateCollection(other.Zibs.Items(), Zibs);
}

double ZibHutModel::CurrentRemainingTimeInMilliseconds() const {
    // An overdue cycle has 0 left: 75'000 ms into one of 60'000 is not -15'000.
    return std::max(0.0, MillisecondsPerCompletion() - TimeRunningInMillisecond());
}

float ZibHutModel::CurrentProgress() const {
    return static_cast<float>(TimeRunningInMillisecond() / MillisecondsPerCompletion());
}

std::shared_ptr<ResourceModel> ZibHutModel::OutputPerCycle() const {
    double amount = 0;
    for (const auto& zib : Zibs) {
        amount += zib->ProductionAmount();
    }
    return MakeResource(Symbol, amount);
}

int ZibHutModel::ComputeClaimableUnits() const {
    double units = 0;
    for (const auto& zib : Zibs) {
        // Truncated before adding, so two creatures with 1.6 each give 2 units, not 3.
        units += std::trunc(zib->ClaimableAmount());
    }
    return Math::SaturatingCast<int>(units);
}

} // namespace Trelk::Core::inline Models
