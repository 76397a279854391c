#pragma once

#include "platform/json/Records.h"

namespace Trelk::Core::inline DTOs {

/// The levels of one factory's skill, lowest first.
struct WorkshopSkillConfigDTO {
    struct Level {
        int RequiredSkillPoints = 0;
        /// Despite its name, the fraction of production time that is saved.
        float SpeedBonusPercentage = 0;
    };

    std::string Symbol;
    std::vector<Level> Levels;
};
BOOST_DESCRIBE_STRUCT(WorkshopSkillConfigDTO::Level, (), (RequiredSkillPoints, SpeedBonusPercentage))
BOOST_DESCRIBE_STRUCT(WorkshopSkillConfigDTO, (), (Symbol, Levels))

/// Every skill, and the points that each level of the workshop grants.
struct WorkshopConfigDTO {
    std::vector<WorkshopSkillConfigDTO> WorkshopSkills;
    std::vector<int> SkillPointsPerWorkshopLevel;
};
BOOST_DESCRIBE_STRUCT(WorkshopConfigDTO, (), (WorkshopSkills, SkillPointsPerWorkshopLevel))

/// A skill that the account has learned; level 0 is the first one bought.
struct WorkshopSkillDTO {
    std::string Symbol;
    int Level = 0;
};
BOOST_DESCRIBE_STRUCT(WorkshopSkillDTO, (), (Symbol, Level))

/// The skill and the balance after a purchase.
struct UpgradeResourceResultDTO {
    struct Balance {
        int SkillPoints = 0;
    };

    std::optional<WorkshopSkillDTO> WorkshopSkill;
    Balance Account;
};
BOOST_DESCRIBE_STRUCT(UpgradeResourceResultDTO::Balance, (), (SkillPoints))
BOOST_DESCRIBE_STRUCT(UpgradeResourceResultDTO, (), (WorkshopSkill, Account))

} // namespace Trelk::Core::inline DTOs
