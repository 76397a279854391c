#pragma once

#include "platform/json/Records.h"

namespace Trelk::Core::inline DTOs {

/// A trophy in a player's profile.
struct AchievementBadgeDTO {
    std::string BadgeName;
    std::string Url;
    std::string Description;
    std::string DisplayName;
    std::string InfoUrl;
};
BOOST_DESCRIBE_STRUCT(AchievementBadgeDTO, (), (BadgeName, Url, Description, DisplayName, InfoUrl))

} // namespace Trelk::Core::inline DTOs
