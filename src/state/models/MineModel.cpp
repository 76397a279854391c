/*
 * Works out a mine's progress, finished units and claimable units from its start time, its last
 * claim and the clock, so no running count has to be stored. The calculations for the current run
 * use `CurrentRunLevel` and `BoostValue`, while upgrades and the rate of a new run use `Level`. An
 * upgrade in the middle of a run therefore leaves that run's length and yield alone.
 */
#include "state/models/MineModel.h"

#include "platform/numerics/Math.h"

namespace Trelk::Core::inline Models {

MineModel::MineModel(std::string id, std::shared_ptr<MineDefinitionModel> definition, TimeProvider& timeProvider)
    : Definition(std::move(definition)), _id(std::move(id)), _timeProvider(timeProvider) {
    Level.Subscribe(Life(), [this] { Output.Value()->UpdateFrom(CurrentLevelDefinition().RunOutput()); });
}

void MineModel::UpdateFrom(const MineModel& other) {
    if (*this != other) {
        throw std::invalid_argument("Cannot update from mine with mismatching id");
    }
    StartedAt.Set(other.StartedAt.Value());
    ClaimedAt.Set(other.ClaimedAt.Value());
    CurrentRunLevel.Set(other.CurrentRunLevel.Value());
    // `Output` is not copied: it follows from the level through the constructor's subscription.
    Level.Set(other.Level.Value());
    UnclaimedUnitsBeforeCurrentRun.Set(other.UnclaimedUnitsBeforeCurrentRun.Value());
    BoostValue.Set(other.BoostValue.Value());
    BoostedNextRun.Set(other.BoostedNextRun.Value());
    IsCurrentlyBoostedByAd.Set(other.IsCurrentlyBoostedByAd.Value());
}

const MineLevelDefinitionModel& MineModel::CurrentRunLevelDefinition() const {
    return Definition->Levels.at(CurrentRunLevel.Value());
}

std::shared_ptr<ResourceModel> MineModel::CurrentUpgradeCost() const {
    if (MaxLevelReached()) {
        throw std::logic_error("Mine is already at its last level");
    }
    // Levels count from 0 and each holds the price of reaching it. With three levels, a mine at 1
    // reads the price in entry 2, and a mine at 2 is at its last. Only the first resource of the
    // price is used.
    return Definition->Levels.at(Level.Value() + 1).UpgradeCost.at(0);
}

float MineModel::CurrentDurationInMilliseconds() const {
    // A boost of 0.25 cuts a run of 60,000 ms to 45,000. The boost must stay below 1, since the
    // progress divides by this length.
    return CurrentRunLevelDefinition().MillisecondsPerCompletion * (1 - BoostValue.Value());
}

float MineModel::CurrentProgress() const {
    return static_cast<float>(TimeRunningInMillisecond() / CurrentDurationInMilliseconds());
}

double MineModel::CurrentRemainingTimeInMilliseconds() const {
    return CurrentDurationInMilliseconds() - TimeRunningInMillisecond();
}

DateTime MineModel::CompleteAt() const {
    return WasEverStarted() ? StartedAt.Value().AddMilliseconds(std::round(CurrentDurationInMilliseconds()))
                            : DateTime::MinValue;
}

double MineModel::CalculateUnitDuration() const {
    return std::ceil(CurrentDurationInMilliseconds() / UnitsPerRun());
}

double MineModel::NextBatchInMilliseconds() const {
    const double running = TimeRunningInMillisecond();
    const double unit = CalculateUnitDuration();
    // A run of 10,000 ms with 3 units has a unit time of 3,334, rounded up. After 7,000 ms, 332 of
    // the third unit have passed and 3,002 remain.
    return running >= CurrentDurationInMilliseconds() ? 0 : unit - std::fmod(running, unit);
}

double MineModel::CalculateCompletedUnits(double runningMilliseconds) const {
    // Only whole units count, and the cap stops the count at the run's end. With 30 units in
    // 60,000 ms, 45,000 ms give 22.5, so 22.
    return std::floor(std::min(runningMilliseconds / CurrentDurationInMilliseconds(), 1.0) * UnitsPerRun());
}

double MineModel::CalculatePriorClaimedUnits() const {
    return CalculateCompletedUnits((ClaimedAt.Value() - StartedAt.Value()).TotalMilliseconds());
}

int MineModel::ComputeClaimableUnits() const {
    if (!WasEverStarted()) {
        return 0;
    }
    const double completed = CalculateCompletedUnits(TimeRunningInMillisecond());
    if (!WasEverClaimed() || WasLastClaimBeforeStart()) {
        return Math::SaturatingCast<int>(UnclaimedUnitsBeforeCurrentRun.Value() + completed);
    }
    // After a claim within the run, only the units finished since then count, and those from
    // before the run are left out. In the run of 30 units in 60,000 ms, a claim at 15,000 ms
    // covers 7, so at 45,000 ms 22 - 7 = 15 are left.
    return ClaimedAt.Value() > CompleteAt() ? 0 : Math::SaturatingCast<int>(completed - CalculatePriorClaimedUnits());
}

double MineModel::OutputPerMinute() const {
    // The boost counts only while it comes from an ad: a value of 0.25 turns 30 units a minute
    // into 40.
    return CurrentLevelDefinition().GetOutputPerMinute(IsCurrentlyBoostedByAd.Value() ? 1 - BoostValue.Value() : 1);
}

} // namespace Trelk::Core::inline Models
