#pragma once

#include "platform/reactive/Property.h"
#include "progression/models/WorkshopConfigurationModel.h"

namespace Trelk::Core::inline Models {

/// The account's level in one factory's skill.
class WorkshopSkillModel {
public:
    using Level = WorkshopSkillConfig::Level;

    WorkshopSkillModel(std::string symbol, std::shared_ptr<Level> definition, std::shared_ptr<Level> upgradeDefinition)
        : Symbol(std::move(symbol)),
          Definition(std::move(definition)),
          UpgradeDefinition(std::move(upgradeDefinition)) {}

    const std::string& Id() const { return Symbol; }
    bool operator==(const WorkshopSkillModel& other) const { return Symbol == other.Symbol; }

    void UpdateFrom(const WorkshopSkillModel& other) {
        Definition.Set(other.Definition.Value());
        UpgradeDefinition.Set(other.UpgradeDefinition.Value());
    }

    const std::string Symbol;
    /// Never null: an unlearned skill stands at `Level::InitialState()`.
    Property<std::shared_ptr<Level>> Definition;
    /// The next level to buy; null at the top.
    Property<std::shared_ptr<Level>> UpgradeDefinition;
};

/// The account's skills, one for each configured upper-case symbol.
class WorkshopModel : public Repository<WorkshopSkillModel> {};

} // namespace Trelk::Core::inline Models
