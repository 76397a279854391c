#pragma once

#include "backend/models/Repository.h"

namespace Trelk::Core::inline Models {

/// The levels of one factory's skill.
class WorkshopSkillConfig {
public:
    /// Shared with the skills that stand at it, which so see a new configuration's values.
    struct Level {
        /// The level of a skill that has not been learned.
        static const std::shared_ptr<Level>& InitialState();

        void UpdateFrom(const Level& other) { *this = other; }
        /// The gain in speed that the saved time amounts to.
        float ProductionSpeedBonus() const { return 1 / (1 - ProductionTimeBonus) - 1; }

        int Index = -1;
        int RequiredSkillPoints = 0;
        /// The fraction of production time that is saved.
        float ProductionTimeBonus = 0;
    };

    const std::string& Id() const { return Symbol; }
    bool operator==(const WorkshopSkillConfig& other) const { return Symbol == other.Symbol; }
    void UpdateFrom(const WorkshopSkillConfig& other);

    /// Null outside the table.
    std::shared_ptr<Level> GetLevel(int index) const;

    std::string Symbol;
    std::vector<std::shared_ptr<Level>> Levels;
};

/// The workshop's skills by upper-case symbol, and the points that upgrading the building grants.
class WorkshopConfigurationModel : public Repository<WorkshopSkillConfig> {
public:
    /// Null for an unknown symbol or level.
    std::shared_ptr<WorkshopSkillConfig::Level> GetLevelConfig(const std::string& symbol, int levelIndex) const;
    int GetSkillPointPointReward(int newWorkshopLevel) const;

    std::vector<int> SkillPointsPerWorkshopLevel;
};

} // namespace Trelk::Core::inline Models
