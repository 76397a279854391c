#pragma once

#include "backend/models/TimeProvider.h"
#include "platform/reactive/ObservableList.h"
#include "state/models/BoosterModel.h"
#include "state/models/IClaimableModel.h"
#include "state/models/ProducerDefinitions.h"
#include "state/production/ProductionData.h"

namespace Trelk::Core::inline Models {

class IProductBonus;
class IProductionBonuses;

/// What a factory's view learns from one progress refresh.
struct ProductionProgressData {
    double CurrentRemainingTimeInMilliseconds = 0;
    double CurrentProgress = 0;
    /// Since the refresh before.
    int ProducedUnits = 0;
};

/// One factory and its current run. Its progress moves only when `FactoryController` refreshes it, and its
/// claimable units grow only when its view reports them as delivered to the storage.
class FactoryModel final : public IClaimableModel {
public:
    FactoryModel(std::string id, std::shared_ptr<FactoryDefinitionModel> definition, IProductionBonuses& bonuses,
                 TimeProvider& timeProvider);

    const std::string& Id() const { return _id; }
    bool operator==(const FactoryModel& other) const { return _id == other._id; }
    /// Takes over what the server knows: the level and the run.
    void UpdateFrom(const FactoryModel& other);

    const FactoryLevelDefinitionModel& CurrentLevelDefinition() const { return Definition->Levels.at(Level.Value()); }
    const FactoryLevelDefinitionModel& CurrentRunLevelDefinition() const;
    /// Null at the last level.
    const FactoryLevelDefinitionModel* NextLevelDefinition() const;
    bool MaxLevelReached() const { return Level.Value() + 1 >= std::ssize(Definition->Levels); }
    const std::string& Symbol() const { return CurrentLevelDefinition().RunOutput().Symbol.Value(); }

    bool WasStarted() const { return StartedAt.Value() != DateTime::MinValue; }
    bool IsRunning() const;
    /// The first booster that runs at that time, or null.
    std::shared_ptr<BoosterModel> GetActiveLandPlotBooster(DateTime time) const;

    /// The share of its nominal length that the current run takes, before time boosters.
    float CurrentTimeBoostFactor() const;
    /// The same for a run that is started now, with the running booster.
    float NextProductionTimeBoostFactor() const;
    float CurrentDurationInMilliseconds() const;
    double TimeRunningInMillisecond() const { return CurrentProgress * CurrentDurationInMilliseconds(); }
    double CurrentRemainingTimeInMilliseconds() const;
    /// Sets the workers' time reduction for runs that are yet to start.
    void SetNextProductionTimeReductionBooster(float booster);

    double OutputPerMinute() const override;
    ResourceList MaxInputsPerMinute() const override;
    int GetExpPerOutput() const override { return Definition->ExperiencePointsPerOutput; }

    /// What a run costs, after the proficiency's discount.
    ResourceList EffectiveInputCost() const;
    ResourceList GetInputAmountPerOutput() const;
    /// The units that the run has yet to produce, and the inputs that they stand for.
    int CalculateMissingUnits() const;
    ResourceList GetUnusedResources() const;

    void UpdateProductionData(ProductionData& data) const;
    ProductionData GetProductionData() const;
    /// The units produced and not claimed at that time, in Unix milliseconds.
    int CalculateClaimableUnits(int64_t nowTimestamp) const;
    /// The same as of the latest refresh, or as of now when there is none.
    int GetProducedUnits() const;

    /// The units that have reached the storage. What was produced before the first call counts as delivered.
    int GetDeliveredUnits() const;
    void AddDeliveredUnits(int amount) { SetDeliveredUnits(GetDeliveredUnits() + amount); }
    void SetDeliveredUnits(int amount) { _deliveredUnits = amount; }
    int ComputeClaimableUnits() const override { return GetDeliveredUnits(); }

    const std::shared_ptr<FactoryDefinitionModel> Definition;
    Property<DateTime> StartedAt;
    Property<DateTime> ClaimedAt;
    /// Counted at the later of the run's start and the last claim.
    Property<int> UnclaimedUnitsBeforeCurrentRun;
    Property<int> CurrentRunLevel;
    Property<std::optional<int>> AreaPosition;
    /// The workers' time reduction, fixed when the run started.
    Property<float> AreaTimeReductionBooster;
    ObservableList<std::shared_ptr<BoosterModel>> Boosters;
    /// These two follow the level in place. The cost is null at the last level.
    std::shared_ptr<ResourceModel> UpgradeCost;
    const std::shared_ptr<ResourceModel> Output = std::make_shared<ResourceModel>();
    /// -1 when the run has nothing to report.
    double CurrentProgress = 0;
    std::optional<ProductionResult> LatestProductionResult;

private:
    void UpdateFields();
    float WorkshopTimeFactor() const;
    double UnitsPerRun() const { return CurrentRunLevelDefinition().RunOutput().Amount.Value(); }
    ResourceList DiscountedInputOf(const FactoryLevelDefinitionModel& level) const;

    std::string _id;
    TimeProvider& _timeProvider;
    float _nextProductionTimeReductionBooster = 0;
    std::shared_ptr<const IProductBonus> _bonus;
    mutable ProductionData _cachedProductionData;
    mutable std::optional<int> _deliveredUnits;
};

using FactoryList = std::vector<std::shared_ptr<FactoryModel>>;

} // namespace Trelk::Core::inline Models
