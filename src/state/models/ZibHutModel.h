/*
 * Lets creature huts be claimed from like other producers while they follow one shared cycle. A
 * hut refers to the cycle instead of copying it, so a change to the cycle shows at once in the
 * hut's timing. It reports claimable units, but no rates and no experience.
 */
#pragma once

#include "backend/models/TimeProvider.h"
#include "platform/reactive/ObservableList.h"
#include "state/models/IClaimableModel.h"
#include "state/models/ZibHutDefinition.h"
#include "state/models/ZibModel.h"

namespace Trelk::Core::inline Models {

/// The one cycle on which the creatures of every hut produce.
class ZibProductionCycleModel {
public:
    ZibProductionCycleModel() = default;
    ZibProductionCycleModel(DateTime startedAt, float millisecondsPerCompletion)
        : StartedAt(startedAt), MillisecondsPerCompletion(millisecondsPerCompletion) {}

    void UpdateFrom(const ZibProductionCycleModel& other);
    double ElapsedMilliseconds(const TimeProvider& timeProvider) const;
    bool IsFinishedCycle(const TimeProvider& timeProvider) const;

    Property<DateTime> StartedAt;
    Property<float> MillisecondsPerCompletion;
};

/// The player's creatures that produce one resource.
class ZibHutModel final : public IClaimableModel {
public:
    ZibHutModel(std::string symbol, TimeProvider& timeProvider, ZibProductionCycleModel& productionCycle,
                ZibHutDefinition definition);

    const std::string& Id() const { return Symbol; }
    // Compares the symbol alone, so two states of one hut are equal even when their creatures
    // differ.
    bool operator==(const ZibHutModel& other) const { return Symbol == other.Symbol; }
    /// Pairs the creatures by position.
    void UpdateFrom(const ZibHutModel& other);

    DateTime StartedAt() const { return ProductionCycle.StartedAt.Value(); }
    float MillisecondsPerCompletion() const { return ProductionCycle.MillisecondsPerCompletion.Value(); }
    // Not limited to the cycle's length, so callers that need a bound must apply it themselves.
    double TimeRunningInMillisecond() const { return ProductionCycle.ElapsedMilliseconds(_timeProvider); }
    double CurrentRemainingTimeInMilliseconds() const;
    /// Goes on past the cycle's end.
    float CurrentProgress() const;
    std::shared_ptr<ResourceModel> OutputPerCycle() const;

    bool CanBeBoostedByAd() const { return false; }
    // A storage that sums its producers' rates gets nothing from a hut, though the hut's claimable
    // units still count there.
    double OutputPerMinute() const override { return 0; }
    ResourceList MaxInputsPerMinute() const override { return {}; }
    int GetExpPerOutput() const override { return 0; }
    /// Counts only the whole units of each creature.
    int ComputeClaimableUnits() const override;

    const std::string Symbol;
    const ZibHutDefinition Definition;
    // Borrowed, as is the time provider, so both must outlive the hut. These references also rule
    // out assigning one hut to another, which leaves `UpdateFrom` as the way to bring in new
    // state.
    ZibProductionCycleModel& ProductionCycle;
    ObservableList<std::shared_ptr<ZibModel>> Zibs;
    bool IsInMyWorld = false;

private:
    TimeProvider& _timeProvider;
};

using ZibHutList = std::vector<std::shared_ptr<ZibHutModel>>;

} // namespace Trelk::Core::inline Models
