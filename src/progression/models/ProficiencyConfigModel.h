#pragma once

#include "backend/models/Repository.h"

namespace Trelk::Core::inline Models {

/// The proficiency levels of one resource.
class ProficiencyResourceConfigModel {
public:
    /// Shared with the proficiencies that stand at it, which so see a new configuration's values.
    struct Level {
        void UpdateFrom(const Level& other) { *this = other; }

        double RequiredAmount = 0;
        /// Multiplies the inputs of the resource's factories.
        double InputDiscountFactor = 1;
        int LevelIndex = 0;
    };

    const std::string& Id() const { return Symbol; }
    void UpdateFrom(const ProficiencyResourceConfigModel& other);

    /// The first level for a negative index; null beyond the table.
    std::shared_ptr<Level> GetLevelByIdx(int index) const;
    /// The highest level that the amount reaches; the first when it reaches none.
    std::shared_ptr<Level> GetLevelByAmount(double amount) const;

    std::string Symbol;
    std::vector<std::shared_ptr<Level>> Levels;
};

/// The proficiency levels of every resource, by upper-case symbol.
class ProficiencyConfigModel : public Repository<ProficiencyResourceConfigModel> {};

} // namespace Trelk::Core::inline Models
