#pragma once

#include "auth/converters/ProfileConverter.h"
#include "auth/models/AvatarModel.h"
#include "auth/models/FullProfileModel.h"
#include "platform/async/Task.h"

namespace Trelk::Core::inline Clients {

class IGraphQLClient;

/// The backend's verdict on a display name.
struct UserNameValidation {
    bool IsValid = false;
    /// None when the server gives no reason.
    std::optional<std::string> Reason;
};
BOOST_DESCRIBE_STRUCT(UserNameValidation, (), (IsValid, Reason))

/// Fetches profiles, and changes the player's own.
class ProfileClient : public Owner {
public:
    ProfileClient(IGraphQLClient& graphQL, LiteProfileModel& profile, const IProfileConverter& converter);

    /// The profile's slice of the start-up query's account, and its reader.
    static std::string PlayerProfileFragment();
    void UpdateProfileFromAccount(const Json& account);

    Task<std::shared_ptr<FullProfileModel>> GetFullProfile(std::string uid);
    Task<UserNameValidation> ValidateUserName(std::string displayName);
    Task<> UpdateUserName(std::string displayName);
    Task<std::vector<AvatarModel>> GetAvailableAvatars();
    /// No address chooses the default picture.
    Task<> UpdateAvatar(std::optional<std::string> avatarUrl);

private:
    void Apply(const Json& profile);

    IGraphQLClient& _graphQL;
    LiteProfileModel& _profile;
    const IProfileConverter& _converter;
};

} // namespace Trelk::Core::inline Clients
