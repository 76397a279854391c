#pragma once

#include "engagement/dtos/AchievementBadgeDTO.h"

namespace Trelk::Core::inline DTOs {

/// What every list of players shows of one.
struct ProfileDTO {
    std::string Uid;
    std::optional<std::string> WalletAddress;
    std::optional<std::string> DisplayName;
    std::optional<std::string> AvatarUrl;
};
BOOST_DESCRIBE_STRUCT(ProfileDTO, (), (Uid, WalletAddress, DisplayName, AvatarUrl))

struct FullProfileDTO : ProfileDTO {
    /// As players see it, counted from 1.
    int Level = 0;
    std::vector<AchievementBadgeDTO> Badges;
};
BOOST_DESCRIBE_STRUCT(FullProfileDTO, (ProfileDTO), (Level, Badges))

struct AvatarDTO {
    std::optional<std::string> AvatarUrl;
    /// The picture belongs to an ENS name.
    bool IsEns = false;
};
BOOST_DESCRIBE_STRUCT(AvatarDTO, (), (AvatarUrl, IsEns))

} // namespace Trelk::Core::inline DTOs
