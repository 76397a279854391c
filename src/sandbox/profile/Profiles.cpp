/*
 * Serves profiles and lets players change their name and picture. A name passes through
 * ObjectionTo both when a client asks whether it is valid and when it is changed, so the two
 * answers follow the same rules. Pictures are chosen from the free avatars together with those the
 * player has earned. Profiles of rivals are worked out on request and get their badges here, while
 * those of players come from the stored documents.
 */
#include "platform/text/Regex.h"
#include "sandbox/account/Account.h"
#include "sandbox/core/Feature.h"
#include "sandbox/players/Players.h"

namespace Trelk::Sandbox {
namespace {

/// The rules for names, and the pictures that need not be earned.
struct ProfileContent {
    static constexpr auto File = "profiles.json";

    int ShortestName = 0;
    int LongestName = 0;
    std::vector<Avatar> FreeAvatars;
    /// A rival holds each of these with a chance that grows with their level.
    std::vector<Badge> RivalBadges;

    void Check(const ContentCheck& check) const {
        // A minimum of at least 1 also keeps empty names away from IsTaken, where they would match
        // players without a name.
        check.That(0 < ShortestName && ShortestName <= LongestName, "needs a range of name lengths");
        check.Unique(FreeAvatars, &Avatar::AvatarUrl);
    }
};
BOOST_DESCRIBE_STRUCT(ProfileContent, (), (ShortestName, LongestName, FreeAvatars, RivalBadges))

bool IsTaken(const Context& player, const std::string& name) {
    const auto bearsIt = [&](const Profile& other) {
        // Skipping the player's own profile lets them change just the case of their name, say from
        // "fox" to "Fox".
        return other.Uid != player.Uid() && EqualsIgnoreCase(other.DisplayName.value_or(""), name);
    };
    const auto rivals = std::views::iota(0, player.Config<RivalContent>().Count());
    // Stored profiles and all rivals are searched one by one, as there is no index of names.
    return std::ranges::any_of(player.Documents().Keys<Profile>(),
                               [&](const std::string& uid) { return bearsIt(player.As(uid).Own<Profile>()); }) ||
           std::any_of(rivals.begin(), rivals.end(),
                       [&](int index) { return bearsIt(RivalAt(player, index).Identity); });
}

std::optional<std::string> ObjectionTo(const Context& player, const std::string& name) {
    // Words joined by one space each: "Red Fox" passes, while a double space or one at either end
    // does not. \z also rejects a trailing line break.
    static const Regex words(R"(\A[\p{L}\p{N}_-]+( [\p{L}\p{N}_-]+)*\z)");
    const auto& rules = player.Config<ProfileContent>();
    if (Utf16Length(name) < rules.ShortestName || Utf16Length(name) > rules.LongestName) {
        return fmt::format("A name has {} to {} characters.", rules.ShortestName, rules.LongestName);
    }
    if (!words.IsMatch(name)) {
        return "Use only letters, digits, -, _ and single spaces.";
    }
    // Comes last because it is the costliest test and relies on the name not being empty.
    return IsTaken(player, name) ? std::optional("That name is already taken.") : std::nullopt;
}

Json IsValidDisplayName(const Call& call) {
    const auto objection = ObjectionTo(call, call.Argument("displayName"));
    return Json::Object({{"isValid", !objection}, {"reason", ToJson(objection)}});
}

Profile ChangeDisplayName(const Call& call) {
    const std::string name = call.Argument("displayName");
    // Checked again even if the client has just asked isValidDisplayName, since someone may have
    // taken the name in between.
    if (const auto objection = ObjectionTo(call, name)) {
        throw Refusal(*objection);
    }
    call.Own<Profile>().DisplayName = name;
    return call.Own<Profile>();
}

// Free avatars come first, then the earned ones. An earned avatar whose URL is already listed is
// left out, so no picture appears twice.
std::vector<Avatar> AvailableAvatars(const Context& player) {
    auto avatars = player.Config<ProfileContent>().FreeAvatars;
    for (const Avatar& earned : player.Own<Profile>().EarnedAvatars) {
        if (FindBy(avatars, &Avatar::AvatarUrl, earned.AvatarUrl) == nullptr) {
            avatars.push_back(earned);
        }
    }
    return avatars;
}

Profile ChangeAvatar(const Call& call) {
    auto& profile = call.Own<Profile>();
    profile.AvatarUrl.reset();
    if (const auto url = call.Argument<std::optional<std::string>>("avatarUrl")) {
        for (const Avatar& avatar : AvailableAvatars(call)) {
            // The client sends the address that call.Url makes of a path, so that form is
            // compared, but the bare path is what gets stored.
            if (call.Url(avatar.AvatarUrl) == *url) {
                profile.AvatarUrl = avatar.AvatarUrl;
            }
        }
        Require(profile.AvatarUrl.has_value(), "That avatar is not yours to choose");
    }
    return profile;
}

Json FullProfile(const Profile& profile, int levelIndex) {
    Json value = ToJson(profile);
    // Indexes count from 0, but the level shown counts from 1.
    value["level"] = levelIndex + 1;
    return value;
}

Json ProfileByUid(const Call& call) {
    const std::string uid = call.Argument("uid");
    if (auto rival = FindRival(call, uid)) {
        std::ranges::copy_if(call.Config<ProfileContent>().RivalBadges, std::back_inserter(rival->Identity.Badges),
                             [&](const Badge& badge) { return rival->Luck(badge.BadgeName) * 25 < rival->LevelIndex; });
        return FullProfile(rival->Identity, rival->LevelIndex);
    }
    const auto profile = FindProfile(call, uid);
    Require(profile.has_value(), "Unknown player");
    return FullProfile(*profile, LevelIndex(call.As(uid)));
}

// Asking again keeps the time of the first request, so repeating the call does not push the date
// back.
bool MarkForDeletion(const Context& player) {
    auto& deletedAt = player.Own<Account>().DeletedAt;
    deletedAt = deletedAt.value_or(player.Now());
    return true;
}

void Install(Registry& registry) {
    registry.Load<ProfileContent>();
    registry.Field("Account", "availableAvatars", AvailableAvatars);
    registry.Query("profileByUID", ProfileByUid);
    registry.Query("isValidDisplayName", IsValidDisplayName);
    registry.Mutation("changeDisplayName", ChangeDisplayName);
    registry.Mutation("changeAvatar", ChangeAvatar);
    registry.Mutation("markForDeletion", MarkForDeletion);
}

const Feature Profiles(Install);

} // namespace
} // namespace Trelk::Sandbox
