#pragma once

#include "backend/models/IUpdatable.h"
#include "platform/reactive/Property.h"

namespace Trelk::Core::inline DTOs {
struct ProfileDTO;
}

namespace Trelk::Core::inline Models {

class FullProfileModel;

/// A player's public profile. The one that the main scene binds is the player's own.
class LiteProfileModel : public IUpdatable<LiteProfileModel> {
public:
    LiteProfileModel() = default;
    explicit LiteProfileModel(const ProfileDTO& profile);
    explicit LiteProfileModel(const FullProfileModel& profile);

    void UpdateFrom(const LiteProfileModel& other) override;

    /// The name for a list, shortened: the display name, else the wallet address, else the UID.
    std::string FormattedDisplayName() const;

    Property<std::string> UID;
    Property<std::optional<std::string>> WalletAddress;
    Property<std::optional<std::string>> DisplayName;
    Property<std::optional<std::string>> AvatarUrl;
};

} // namespace Trelk::Core::inline Models
