/*
 * Carries a player's public profile as observable properties, built from either a DTO or a full
 * profile.
 */
#include "auth/models/LiteProfileModel.h"

#include "app/utils/StringExtensions.h"
#include "auth/models/FullProfileModel.h"

namespace Trelk::Core::inline Models {

LiteProfileModel::LiteProfileModel(const ProfileDTO& profile)
    : UID(profile.Uid),
      WalletAddress(profile.WalletAddress),
      DisplayName(profile.DisplayName),
      AvatarUrl(profile.AvatarUrl) {}

// The DTO is filled by position, so these arguments must follow its field order. Level and badges
// are dropped.
LiteProfileModel::LiteProfileModel(const FullProfileModel& profile)
    : LiteProfileModel(ProfileDTO{profile.UID, profile.WalletAddress, profile.DisplayName, profile.AvatarUrl}) {}

// Sets values on the existing properties instead of replacing the object, so whoever observes this
// instance sees the change.
void LiteProfileModel::UpdateFrom(const LiteProfileModel& other) {
    UID.Set(other.UID.Value());
    WalletAddress.Set(other.WalletAddress.Value());
    DisplayName.Set(other.DisplayName.Value());
    AvatarUrl.Set(other.AvatarUrl.Value());
}

// Emojis go before shortening, so they take up none of the shortened length.
std::string LiteProfileModel::FormattedDisplayName() const {
    if (const auto& name = DisplayName.Value()) {
        return ToShortDisplayName(RemoveEmojis(*name));
    }
    if (const auto& address = WalletAddress.Value()) {
        return ToWalletAddressFormatted(*address);
    }
    return ToShortDisplayName(UID.Value());
}

} // namespace Trelk::Core::inline Models
