#pragma once

#include "auth/dtos/ProfileDTO.h"
#include "engagement/models/AchievementBadgeModel.h"

namespace Trelk::Core::inline Models {

/// A profile with the player's level and badges, as it was when it was fetched.
class FullProfileModel {
public:
    explicit FullProfileModel(const FullProfileDTO& profile)
        : UID(profile.Uid),
          WalletAddress(profile.WalletAddress),
          DisplayName(profile.DisplayName),
          AvatarUrl(profile.AvatarUrl),
          LevelNumber(profile.Level) {
        for (const AchievementBadgeDTO& badge : profile.Badges) {
            Badges.push_back(std::make_shared<AchievementBadgeModel>(badge));
        }
    }

    std::string UID;
    std::optional<std::string> WalletAddress;
    std::optional<std::string> DisplayName;
    std::optional<std::string> AvatarUrl;
    int LevelNumber;
    std::vector<std::shared_ptr<AchievementBadgeModel>> Badges;
};

} // namespace Trelk::Core::inline Models
