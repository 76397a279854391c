/*
 * Ranks those who gave to a build, alone or by squad, and pays out its rewards once it is
 * finished. Rankings are computed from PointsOn at each request; what is stored here is each
 * player's list of claimed builds. A claim checks its conditions first, then notes the build's id
 * and grants the stages reached and the tiers for the player's rank.
 */
#include "sandbox/account/Account.h"
#include "sandbox/core/Feature.h"
#include "sandbox/masterpieces/Masterpieces.h"

namespace Trelk::Sandbox {
namespace {

constexpr int LeaderboardSize = 100;

// Kept per player, in the order of claiming. The same list refuses a second claim and answers
// claimedMasterpieceIds.
struct ClaimedRewards {
    static constexpr auto Collection = "claimedMasterpieces";

    std::vector<int> Ids;
};
BOOST_DESCRIBE_STRUCT(ClaimedRewards, (), (Ids))

struct ClaimPayload {
    int MasterpieceId = 0;
};
BOOST_DESCRIBE_STRUCT(ClaimPayload, (), (MasterpieceId))

struct Squad {
    std::string Name;
    std::vector<Profile> Members;
    double Points = 0;
};
// Points is left out of the description, so ToJson does not write it; SquadRanking puts it beside
// the squad as masterpiecePoints.
BOOST_DESCRIBE_STRUCT(Squad, (), (Name, Members))

const Masterpiece& BuildOf(const Call& call) {
    return RequireMasterpiece(call, call.Parent.At("id").AsInt());
}

/// Nobody chooses a squad: the uid decides.
Json SquadRanking(const Call& call) {
    auto entries = Json::Array();
    if (SeriesOf(call, BuildOf(call)).Type != MasterpieceType::SQUAD) {
        return entries;
    }
    std::vector<Squad> squads;
    for (const auto& name : call.Config<MasterpieceContent>().SquadNames) {
        squads.push_back({name});
    }
    for (const auto& [uid, points] : PointsOn(call, BuildOf(call))) {
        // The unsigned cast rules out a negative index: a hash of 4294967295 among 4 squads gives
        // index 3. Changing the number of squad names moves players to other squads, in past
        // builds too.
        auto& squad = squads[static_cast<uint32_t>(StableHash(uid)) % squads.size()];
        // A uid without a profile still counts as a member, with a profile that holds little but
        // the uid.
        squad.Members.push_back(FindProfile(call, uid).value_or(Profile{uid}));
        squad.Points += points;
    }
    std::erase_if(squads, [](const Squad& squad) { return squad.Members.empty(); });
    // Highest points first; equal points are ordered by name, descending, so that the order does
    // not vary between requests.
    std::ranges::sort(squads, std::greater(), [](const Squad& squad) { return std::tie(squad.Points, squad.Name); });
    for (const auto& squad : squads) {
        auto value = ToJson(squad);
        value["id"] = squad.Name;
        // Size() is read before the entry is added, so positions start at 1.
        entries.Add(
            Json::Object({{"position", entries.Size() + 1}, {"masterpiecePoints", squad.Points}, {"squad", value}}));
    }
    return entries;
}

std::vector<Resource> GiftsOf(const Call& call) {
    std::vector<Resource> given;
    const auto& gifts = BuildOf(call).Gifts;
    // A user who gave nothing gets an empty list, not an error.
    if (const auto found = gifts.find(call.Argument("userId")); found != gifts.end()) {
        for (const auto& [symbol, amount] : found->second) {
            given.push_back({symbol, amount});
        }
    }
    return given;
}

/// A token reward is only an announcement, here as on the client.
void Grant(const Context& player, const Rewards& rewards) {
    // Badges are appended each time, whereas an avatar is added only if its URL is not there yet.
    // Other kinds change nothing.
    auto& profile = player.Own<Profile>();
    for (const auto& item : rewards) {
        const auto& kind = item.At("__typename");
        if (kind == "Resource") {
            Credit(player, FromJson<Resource>(item));
        } else if (kind == "Badge") {
            profile.Badges.push_back(FromJson<Badge>(item));
        } else if (kind == "Avatar" &&
                   !FindBy(profile.EarnedAvatars, &Avatar::AvatarUrl, item.At("avatarUrl").AsString())) {
            profile.EarnedAvatars.push_back(FromJson<Avatar>(item));
        }
    }
}

/// Every stage reached counts, and so does every tier that covers the player's rank.
void ClaimRewards(const Context& player, const ClaimPayload& action) {
    const auto& build = RequireMasterpiece(player, action.MasterpieceId);
    const auto& series = SeriesOf(player, build);
    auto& claimed = player.Own<ClaimedRewards>().Ids;
    // The subscript yields 0 for a player who is not among the points.
    const double points = PointsOn(player, build)[player.Uid()];
    // Points and ranks still move while a build is under way. Once it is finished, spendResources
    // refuses gifts and CollectedOf stays at the target, so a rank paid here is not overtaken by
    // later gifts.
    Require(build.IsFinished, "{} is not finished", build.Name);
    Require(std::ranges::count(claimed, build.Id) == 0, "The rewards of {} were already claimed", build.Name);
    Require(!series.RewardStages.empty() && points >= series.RewardStages.front().RequiredMasterpiecePoints,
            "No reward stage of {} was reached", build.Name);
    claimed.push_back(build.Id);

    for (const auto& stage : series.RewardStages) {
        // With stages at 100, 500 and 1000, a player with 600 points gets the first two.
        if (points >= stage.RequiredMasterpiecePoints) {
            Grant(player, stage.Rewards);
            Grant(player, stage.BattlePassRewards);
        }
    }
    const int position = RankingOn(player, build).PositionOf(player.Uid());
    for (const auto& tier : series.LeaderboardRewards) {
        // Tiers add up: with tiers down to 1, 3 and 10, rank 2 earns the second and the third. A
        // position of 0 earns none.
        if (position > 0 && position <= tier.Top) {
            Grant(player, tier.Rewards);
        }
    }
    player.Raise({"MASTERPIECE_REWARDS_CLAIMED"});
}

void Install(Registry& registry) {
    registry.Field("Masterpiece", "leaderboard",
                   [](const Call& call) { return RankingOn(call, BuildOf(call)).Top(call, LeaderboardSize); });
    registry.Field("Masterpiece", "profileByUserId", [](const Call& call) {
        return RankingOn(call, BuildOf(call)).EntryOf(call, call.Argument("userId"));
    });
    registry.Field("Masterpiece", "squadLeaderboard", SquadRanking);
    registry.Field("Masterpiece", "resourcesByUserId", GiftsOf);
    registry.Field("Account", "claimedMasterpieceIds",
                   [](const Context& player) { return player.Own<ClaimedRewards>().Ids; });
    registry.Action("CLAIM_MASTERPIECE_REWARDS", ClaimRewards);
}

const Feature Standings(Install);

} // namespace
} // namespace Trelk::Sandbox
