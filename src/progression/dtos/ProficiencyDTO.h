#pragma once

#include "auth/dtos/ProfileDTO.h"

namespace Trelk::Core::inline DTOs {

/// The proficiency levels of one resource, lowest first.
struct ProficiencyResourceConfigDTO {
    struct Level {
        double RequiredAmount = 0;
        double InputDiscountFactor = 0;
    };

    std::string Symbol;
    std::vector<Level> Levels;
};
BOOST_DESCRIBE_STRUCT(ProficiencyResourceConfigDTO::Level, (), (RequiredAmount, InputDiscountFactor))
BOOST_DESCRIBE_STRUCT(ProficiencyResourceConfigDTO, (), (Symbol, Levels))

/// The proficiency levels of every resource.
struct ProficiencyConfigDTO {
    std::vector<ProficiencyResourceConfigDTO> Resources;
};
BOOST_DESCRIBE_STRUCT(ProficiencyConfigDTO, (), (Resources))

/// One player's rank.
struct ProficiencyLeaderboardEntryDTO {
    int Position = 0;
    double CollectedAmount = 0;
    std::optional<ProfileDTO> Profile;
};
BOOST_DESCRIBE_STRUCT(ProficiencyLeaderboardEntryDTO, (), (Position, CollectedAmount, Profile))

/// The best collectors of a resource, and the asking player's own rank.
struct ProficiencyResourceLeaderboardDTO {
    std::string Symbol;
    std::vector<ProficiencyLeaderboardEntryDTO> Leaderboard;
    std::optional<ProficiencyLeaderboardEntryDTO> EntryByUserId;
};
BOOST_DESCRIBE_STRUCT(ProficiencyResourceLeaderboardDTO, (), (Symbol, Leaderboard, EntryByUserId))

} // namespace Trelk::Core::inline DTOs
