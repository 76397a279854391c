#pragma once

#include "backend/models/TimeProvider.h"
#include "state/models/BoosterModel.h"
#include "state/models/IClaimableModel.h"
#include "state/models/ProducerDefinitions.h"

namespace Trelk::Core::inline Models {

/// A mine: it needs no input and no power, and yields its output evenly over a run.
/// A run keeps the level and the boost that it was started with.
class MineModel final : public IClaimableModel {
public:
    MineModel(std::string id, std::shared_ptr<MineDefinitionModel> definition, TimeProvider& timeProvider);

    const std::string& Id() const { return _id; }
    bool operator==(const MineModel& other) const { return _id == other._id; }
    /// Raises for another mine's data.
    void UpdateFrom(const MineModel& other);

    const MineLevelDefinitionModel& CurrentLevelDefinition() const { return Definition->Levels.at(Level.Value()); }
    const MineLevelDefinitionModel& CurrentRunLevelDefinition() const;
    const std::string& Symbol() const { return CurrentLevelDefinition().RunOutput().Symbol.Value(); }
    bool MaxLevelReached() const { return Level.Value() + 1 >= std::ssize(Definition->Levels); }
    /// Raises at the last level.
    std::shared_ptr<ResourceModel> CurrentUpgradeCost() const;

    bool WasEverStarted() const { return StartedAt.Value() != DateTime::MinValue; }
    bool WasEverClaimed() const { return ClaimedAt.Value() != DateTime::MinValue; }
    /// Includes a claim at the very start, which is what a run without a claim is loaded as.
    bool WasLastClaimBeforeStart() const { return ClaimedAt.Value() <= StartedAt.Value(); }

    float ProductionSpeedBonus() const { return SpeedBonusOf(BoostValue.Value()); }
    float CurrentDurationInMilliseconds() const;
    double TimeRunningInMillisecond() const { return (_timeProvider.Now() - StartedAt.Value()).TotalMilliseconds(); }
    /// These two go on past the run's end.
    float CurrentProgress() const;
    double CurrentRemainingTimeInMilliseconds() const;
    bool IsInProgress() const { return CurrentProgress() < 1; }
    DateTime CompleteAt() const;

    /// The milliseconds that one unit takes, and those until the next one is done.
    double CalculateUnitDuration() const;
    double NextBatchInMilliseconds() const;

    double CalculateCompletedUnits(double runningMilliseconds) const;
    double CalculatePriorClaimedUnits() const;
    int ComputeClaimableUnits() const override;
    double OutputPerMinute() const override;
    ResourceList MaxInputsPerMinute() const override { return CurrentLevelDefinition().MaxInputsPerMinute(); }
    int GetExpPerOutput() const override { return 0; }

    const std::shared_ptr<MineDefinitionModel> Definition;
    Property<DateTime> StartedAt;
    Property<DateTime> ClaimedAt;
    Property<int> UnclaimedUnitsBeforeCurrentRun;
    /// The held resource follows the level in place.
    const Property<std::shared_ptr<ResourceModel>> Output{std::make_shared<ResourceModel>()};
    Property<int> CurrentRunLevel;
    /// The fraction cut from the current run's length.
    Property<float> BoostValue;
    Property<bool> BoostedNextRun;

private:
    double UnitsPerRun() const { return CurrentRunLevelDefinition().RunOutput().Amount.Value(); }

    std::string _id;
    TimeProvider& _timeProvider;
};

} // namespace Trelk::Core::inline Models
