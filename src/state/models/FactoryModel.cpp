/*
 * Derives a factory's durations, rates, costs and unit counts from its definition, its levels and
 * its bonuses. The run in progress reads `CurrentRunLevel`, while rates and the cost of a new run
 * read `Level`, so the two must not be mixed. For unit counts, the run is packed into a plain
 * record that `FactoryCore` evaluates at a given time. `CurrentProgress` and
 * `LatestProductionResult` are only read here; whoever refreshes the model sets them.
 */
#include "state/models/FactoryModel.h"

#include "backend/utils/CollectionDiff.h"
#include "platform/numerics/Math.h"
#include "platform/text/Strings.h"
#include "state/models/IProductionBonuses.h"
#include "state/production/FactoryCore.h"

namespace Trelk::Core::inline Models {

namespace {

/// The production core takes 0 for "never".
int64_t TimestampOf(DateTime time) {
    // `DateTime::MinValue`, which marks a run that was not started, lies before 1970 and would
    // come out negative; the clamp makes it 0.
    return std::max<int64_t>(0, time.ToUnixMilliseconds());
}

} // namespace

FactoryModel::FactoryModel(std::string id, std::shared_ptr<FactoryDefinitionModel> definition,
                           IProductionBonuses& bonuses, TimeProvider& timeProvider)
    : Definition(std::move(definition)), _id(std::move(id)), _timeProvider(timeProvider) {
    Level.Subscribe(Life(), [this] { UpdateFields(); });

    // The bonus is looked up once, by the upper-case symbol of the level at construction, so the
    // definition must already hold that level.
    _bonus = bonuses.Follow(ToUpper(Symbol()), Life());

    AreaTimeReductionBooster.Changed().Subscribe(Life(), [this] { OnMaxThroughputRateChanged(); });
    Boosters.Added.Subscribe(Life(), [this] { OnMaxThroughputRateChanged(); });
}

void FactoryModel::UpdateFields() {
    Output->UpdateFrom(CurrentLevelDefinition().RunOutput());

    const auto* next = NextLevelDefinition();
    // Only the first cost entry is used. A next level without a cost gives null, just as the last
    // level does.
    if (!next || next->UpgradeCost.empty()) {
        UpgradeCost = nullptr;
        return;
    }
    if (!UpgradeCost) {
        UpgradeCost = std::make_shared<ResourceModel>();
    }
    UpgradeCost->UpdateFrom(*next->UpgradeCost.front());
}

void FactoryModel::UpdateFrom(const FactoryModel& other) {
    Level.Set(other.Level.Value());
    StartedAt.Set(other.StartedAt.Value());
    ClaimedAt.Set(other.ClaimedAt.Value());
    UnclaimedUnitsBeforeCurrentRun.Set(other.UnclaimedUnitsBeforeCurrentRun.Value());
    AreaTimeReductionBooster.Set(other.AreaTimeReductionBooster.Value());
    CurrentRunLevel.Set(other.CurrentRunLevel.Value());
    if (UpgradeCost && other.UpgradeCost) {
        UpgradeCost->UpdateFrom(*other.UpgradeCost);
    }
    // Boosters carry no id, so one with the same start and end counts as the same booster.
    CollectionDiff::ApplyDiff(Boosters, other.Boosters.Items(), [](const auto& fresh, const auto& held) {
        return fresh->StartTime == held->StartTime && fresh->EndTime == held->EndTime;
    });
}

const FactoryLevelDefinitionModel& FactoryModel::CurrentRunLevelDefinition() const {
    return Definition->Levels.at(CurrentRunLevel.Value());
}

const FactoryLevelDefinitionModel* FactoryModel::NextLevelDefinition() const {
    // Levels count from 0: with five of them, level 4 is the last, and level 3 yields the entry at
    // 4.
    return MaxLevelReached() ? nullptr : &Definition->Levels.at(Level.Value() + 1);
}

bool FactoryModel::IsRunning() const {
    const DateTime now = _timeProvider.Now();
    const DateTime start = StartedAt.Value();
    // The progress is as old as the latest refresh, so the clock is checked too: a 60-second run
    // from 12:00:00 no longer runs at 12:01:00, even if its progress still says 0.98.
    return WasStarted() && start < now && now < start.AddMilliseconds(CurrentDurationInMilliseconds()) &&
           CurrentProgress > 0 && CurrentProgress < 1;
}

std::shared_ptr<BoosterModel> FactoryModel::GetActiveLandPlotBooster(DateTime time) const {
    return Boosters.Find([time](const auto& booster) { return booster->IsRunning(time); });
}

float FactoryModel::WorkshopTimeFactor() const {
    return 1 - _bonus->ProductionTimeBonus();
}

float FactoryModel::CurrentTimeBoostFactor() const {
    // Reductions multiply: a bonus of 0.1 and a workers' reduction of 0.2 give 0.9 * 0.8 = 0.72.
    // Land plot boosters are left out here and reach the core as windows of their own.
    return WorkshopTimeFactor() * (1 - AreaTimeReductionBooster.Value());
}

float FactoryModel::NextProductionTimeBoostFactor() const {
    const auto booster = GetActiveLandPlotBooster(_timeProvider.Now());
    return WorkshopTimeFactor() * (1 - _nextProductionTimeReductionBooster) * (booster ? booster->BoostValue : 1);
}

float FactoryModel::CurrentDurationInMilliseconds() const {
    return CurrentRunLevelDefinition().MillisecondsPerCompletion * CurrentTimeBoostFactor();
}

double FactoryModel::CurrentRemainingTimeInMilliseconds() const {
    return CurrentDurationInMilliseconds() - TimeRunningInMillisecond();
}

void FactoryModel::SetNextProductionTimeReductionBooster(float booster) {
    _nextProductionTimeReductionBooster = booster;
    OnMaxThroughputRateChanged();
}

double FactoryModel::OutputPerMinute() const {
    return CurrentLevelDefinition().GetOutputPerMinute(NextProductionTimeBoostFactor());
}

ResourceList FactoryModel::MaxInputsPerMinute() const {
    return CurrentLevelDefinition().GetMaxInputsPerMinute(NextProductionTimeBoostFactor());
}

ResourceList FactoryModel::DiscountedInputOf(const FactoryLevelDefinitionModel& level) const {
    return _bonus->AdjustInput(level.Input);
}

ResourceList FactoryModel::EffectiveInputCost() const {
    return DiscountedInputOf(CurrentLevelDefinition());
}

ResourceList FactoryModel::GetInputAmountPerOutput() const {
    ResourceList inputs;
    for (const auto& input : EffectiveInputCost()) {
        inputs.push_back(input->FromAmount(input->Amount.Value() / Output->Amount.Value()));
    }
    return inputs;
}

int FactoryModel::CalculateMissingUnits() const {
    // A unit that is partly done still counts as missing: at progress 0.25 with 10 units per run,
    // 7.5 becomes 8.
    return WasStarted() ? Math::CeilToInt((1 - CurrentProgress) * UnitsPerRun()) : 0;
}

ResourceList FactoryModel::GetUnusedResources() const {
    // `UnitsPerRun` is a double, so this is a true fraction: 8 missing units of 10 give back 0.8
    // of the run's discounted input.
    return MultiplyAndCopy(DiscountedInputOf(CurrentRunLevelDefinition()), CalculateMissingUnits() / UnitsPerRun());
}

void FactoryModel::UpdateProductionData(ProductionData& data) const {
    data.StartedAt = TimestampOf(StartedAt.Value());
    data.ClaimedAt = TimestampOf(ClaimedAt.Value());
    data.OriginalProductionDurationInMilliseconds =
        Math::SaturatingCast<int64_t>(CurrentRunLevelDefinition().MillisecondsPerCompletion);
    data.ProductionTimeReduction = 1 - CurrentTimeBoostFactor();
    data.OutputAmount = Math::SaturatingCast<int>(UnitsPerRun());
    data.ExperiencePerOutput = GetExpPerOutput();
    data.UnclaimedUnitsBeforeCurrentRun = UnclaimedUnitsBeforeCurrentRun.Value();
    // The record is reused between calls; without this, the windows of earlier calls would pile
    // up.
    data.Boosters.clear();
    for (const auto& booster : Boosters) {
        data.Boosters.push_back({TimestampOf(booster->StartTime), TimestampOf(booster->EndTime), booster->BoostValue});
    }
}

ProductionData FactoryModel::GetProductionData() const {
    UpdateProductionData(_cachedProductionData);
    return _cachedProductionData;
}

int FactoryModel::CalculateClaimableUnits(int64_t nowTimestamp) const {
    UpdateProductionData(_cachedProductionData);
    return Math::SaturatingCast<int>(
        FactoryCore::GetProductionResult(_cachedProductionData, nowTimestamp).UnitsProduced);
}

int FactoryModel::GetProducedUnits() const {
    return LatestProductionResult ? Math::SaturatingCast<int>(LatestProductionResult->UnitsProduced)
                                  : CalculateClaimableUnits(TimestampOf(_timeProvider.Now()));
}

int FactoryModel::GetDeliveredUnits() const {
    // The first read fixes the starting count, and later production does not raise it. If
    // `SetDeliveredUnits` came first, its amount stands and nothing is calculated.
    if (!_deliveredUnits) {
        _deliveredUnits = CalculateClaimableUnits(TimestampOf(_timeProvider.Now()));
    }
    return *_deliveredUnits;
}

} // namespace Trelk::Core::inline Models
