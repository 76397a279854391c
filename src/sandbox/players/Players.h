#pragma once

#include "sandbox/core/Context.h"

namespace Trelk::Sandbox {

/// A picture that a player may choose.
struct Avatar {
    std::string AvatarUrl;
    bool IsEns = false;
};
BOOST_DESCRIBE_STRUCT(Avatar, (), (AvatarUrl, IsEns))

/// A trophy.
struct Badge {
    std::string BadgeName;
    std::string Url;
    std::string Description;
    std::string DisplayName;
    std::optional<std::string> InfoUrl;
};
BOOST_DESCRIBE_STRUCT(Badge, (), (BadgeName, Url, Description, DisplayName, InfoUrl))

/// What others see of a player. Pictures are kept as paths, such as "/art/avatars/fox.png".
struct Profile {
    static constexpr auto Collection = "profiles";

    std::string Uid;
    std::optional<std::string> WalletAddress;
    std::optional<std::string> AvatarUrl;
    std::optional<std::string> DisplayName;
    std::vector<Avatar> EarnedAvatars;
    std::vector<Badge> Badges;
};
BOOST_DESCRIBE_STRUCT(Profile, (), (Uid, WalletAddress, AvatarUrl, DisplayName, EarnedAvatars, Badges))

/// A made-up player who fills leaderboards and the map. Rivals are worked out, never stored.
struct Rival {
    Profile Identity;
    int LevelIndex = 0;

    /// A fixed number from 0 to below 1 for this rival and topic.
    double Luck(std::string_view topic) const;
};

/// What rivals are made from: every first name meets every last name.
struct RivalContent {
    static constexpr auto File = "rivals.json";

    std::vector<std::string> FirstNames;
    std::vector<std::string> LastNames;
    std::vector<std::string> AvatarUrls;
    int LowestLevelIndex = 0;

    int Count() const { return static_cast<int>(FirstNames.size() * LastNames.size()); }
    void Check(const ContentCheck& check) const;
};
BOOST_DESCRIBE_STRUCT(RivalContent, (), (FirstNames, LastNames, AvatarUrls, LowestLevelIndex))

/// The index runs from 0 to below `RivalContent::Count`.
Rival RivalAt(const Context& context, int index);
std::optional<Rival> FindRival(const Context& context, const std::string& uid);

/// The profile of a player or a rival.
std::optional<Profile> FindProfile(const Context& context, const std::string& uid);

/// Scores by uid, ranked from the highest down. Whoever has nothing is not ranked.
class Leaderboard {
public:
    /// `scoreField` is what the schema calls the score of an entry.
    Leaderboard(const std::map<std::string, double>& scores, std::string scoreField);

    /// Counted from 1; 0 for someone who is not ranked.
    int PositionOf(const std::string& uid) const;
    /// Entries with their position, score and profile.
    Json Top(const Context& context, int count) const;
    /// Null for someone who is not ranked.
    Json EntryOf(const Context& context, const std::string& uid) const;

private:
    Json EntryAt(const Context& context, int position) const;

    std::vector<std::pair<std::string, double>> _ranking;
    std::string _scoreField;
};

} // namespace Trelk::Sandbox
