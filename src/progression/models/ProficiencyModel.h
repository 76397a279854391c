#pragma once

#include "platform/reactive/Property.h"
#include "progression/models/ProficiencyConfigModel.h"

namespace Trelk::Core::inline Models {

/// How much of one resource the account has collected, and the level that it has claimed for that.
class ProficiencyResourceModel {
public:
    using Level = ProficiencyResourceConfigModel::Level;

    explicit ProficiencyResourceModel(std::string symbol) : Symbol(std::move(symbol)) {}

    const std::string& Id() const { return Symbol; }
    void UpdateFrom(const ProficiencyResourceModel& other);
    std::shared_ptr<ProficiencyResourceModel> Clone() const;

    bool IsUpgradeable() const;
    /// The way from the claimed level to the next, from 0 to 1.
    double LevelProgress() const;

    const std::string Symbol;
    Property<double> CollectedAmount;
    Property<std::shared_ptr<Level>> CurrentLevel;
    /// Null at the last level.
    Property<std::shared_ptr<Level>> NextLevel;
};

/// The account's proficiencies, by upper-case symbol.
class ProficiencyModel : public Repository<ProficiencyResourceModel> {};

} // namespace Trelk::Core::inline Models
