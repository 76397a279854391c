/*
 * Reads profiles from the backend and keeps the player's own model in step with it. `_profile` is
 * written on two paths, from the start-up query's account and from the answer to a change of name
 * or avatar, and both go through the converter. Other people's profiles, avatars and name checks
 * are returned to the caller and leave `_profile` alone.
 */
#include "auth/clients/ProfileClient.h"

#include "backend/clients/IGraphQLClient.h"

namespace Trelk::Core::inline Clients {
namespace {

// Shared by the start-up fragment, the full profile and both changes, so that each answer fills
// the same fields. A field dropped here would be missing from all of them.
const std::string ProfileFields = "uid walletAddress avatarUrl displayName";

/// A record would take null for an empty profile.
template <class Profile>
Profile ReadProfile(const Json& profile) {
    // With an answer of {"changeAvatar": null} this throws, and the player's model stays as it
    // was.
    if (profile.IsNull()) {
        throw JsonException("The answer holds no profile");
    }
    return FromJson<Profile>(profile);
}

} // namespace

ProfileClient::ProfileClient(IGraphQLClient& graphQL, LiteProfileModel& profile, const IProfileConverter& converter)
    : _graphQL(graphQL), _profile(profile), _converter(converter) {}

// Selects under the key `profile`, which UpdateProfileFromAccount reads; the two have to change
// together.
std::string ProfileClient::PlayerProfileFragment() {
    return "profile { " + ProfileFields + " }";
}

void ProfileClient::UpdateProfileFromAccount(const Json& account) {
    // An account may have no profile yet: that is an empty one, not a failed start. Only the answer to a change of
    // the profile must carry it.
    const Json& profile = account["profile"];
    _profile.UpdateFrom(*_converter.Convert(profile.IsNull() ? ProfileDTO{} : FromJson<ProfileDTO>(profile)));
}

// Builds a new model at each call, even for the player's own uid.
Task<std::shared_ptr<FullProfileModel>> ProfileClient::GetFullProfile(std::string uid) {
    const Json data =
        co_await _graphQL.Fetch("query ProfileByUID($uid: ID!) { profileByUID(uid: $uid) { " + ProfileFields +
                                    " level badges { url description displayName infoUrl } } }",
                                Json::Object({{"uid", uid}}));
    co_return std::make_shared<FullProfileModel>(ReadProfile<FullProfileDTO>(data["profileByUID"]));
}

// A name that is turned down is an ordinary answer with `IsValid` false, not an exception.
Task<UserNameValidation> ProfileClient::ValidateUserName(std::string displayName) {
    const Json data = co_await _graphQL.Fetch("query IsValidDisplayName($displayName: String!) { "
                                              "isValidDisplayName(displayName: $displayName) { isValid reason } }",
                                              Json::Object({{"displayName", displayName}}));
    co_return FromJson<UserNameValidation>(data.At("isValidDisplayName"));
}

Task<> ProfileClient::UpdateUserName(std::string displayName) {
    const Json data = co_await _graphQL.Fetch(
        "mutation ($displayName: String!) { changeDisplayName(displayName: $displayName) { " + ProfileFields + " } }",
        Json::Object({{"displayName", displayName}}));
    // The model takes the server's version of the profile, not the name that was asked for, and
    // nothing changes before the answer is in.
    Apply(data["changeDisplayName"]);
}

Task<std::vector<AvatarModel>> ProfileClient::GetAvailableAvatars() {
    const Json data = co_await _graphQL.Fetch("query { account { availableAvatars { avatarUrl isEns } } }");
    const auto avatars = FromJson<std::vector<AvatarDTO>>(data.At("account").At("availableAvatars"));
    co_return std::vector<AvatarModel>(avatars.begin(), avatars.end());
}

// `$avatarUrl` is declared without an exclamation mark, so null is a legal value for it.
Task<> ProfileClient::UpdateAvatar(std::optional<std::string> avatarUrl) {
    const Json data = co_await _graphQL.Fetch("mutation ($avatarUrl: String) { changeAvatar(avatarUrl: $avatarUrl) { " +
                                                  ProfileFields + " } }",
                                              Json::Object({{"avatarUrl", ToJson(avatarUrl)}}));
    Apply(data["changeAvatar"]);
}

// ReadProfile comes first, so a null answer throws before the model is touched.
void ProfileClient::Apply(const Json& profile) {
    _profile.UpdateFrom(*_converter.Convert(ReadProfile<ProfileDTO>(profile)));
}

} // namespace Trelk::Core::inline Clients
