#pragma once

#include "state/models/ResourceModel.h"

namespace Trelk::Core::inline Models {

/// What a level of a factory and a level of a mine have in common.
/// A `timeBoost` multiplies the run's length, so one below 1 raises the rates.
class ProducerLevelDefinition {
public:
    /// The output of one run; raises for a level that has none.
    const ResourceModel& RunOutput() const;
    double GetOutputPerHour(double timeBoost) const;
    double GetOutputPerMinute(double timeBoost) const { return GetOutputPerHour(timeBoost) / 60; }

    /// The price of reaching this level.
    ResourceList UpgradeCost;
    std::shared_ptr<ResourceModel> Output;
    float MillisecondsPerCompletion = 0;
};

/// One level of a factory type.
class FactoryLevelDefinitionModel : public ProducerLevelDefinition {
public:
    ResourceList GetMaxInputsPerMinute(double timeBoost) const;

    ResourceList Input;
    int BatteryCost = 0;
};

/// A factory type.
class FactoryDefinitionModel {
public:
    const ResourceList& Cost() const { return Levels.at(0).UpgradeCost; }

    std::string Id;
    std::string DisplayName;
    int ExperiencePointsPerOutput = 0;
    std::vector<FactoryLevelDefinitionModel> Levels;
};

/// One level of a mine type.
class MineLevelDefinitionModel : public ProducerLevelDefinition {
public:
    double OutputPerHour() const { return GetOutputPerHour(1); }
    double OutputPerMinute() const { return GetOutputPerMinute(1); }
    ResourceList MaxInputsPerMinute() const { return {}; }

    bool IsAdAvailable = true;
};

/// A mine type.
class MineDefinitionModel {
public:
    std::string Id;
    std::vector<MineLevelDefinitionModel> Levels;
};

} // namespace Trelk::Core::inline Models
