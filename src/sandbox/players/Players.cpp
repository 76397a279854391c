/*
 * Makes up rivals from content, finds the profile behind a uid and ranks scores. A rival is worked
 * out from an index: the index gives the uid, name and picture, and the uid gives the luck that
 * sets the level. FindProfile tries rivals before stored profiles, so a leaderboard can mix both.
 * Leaderboard sorts once, in its constructor, and looks up profiles when entries are asked for.
 */
#include "sandbox/players/Players.h"

#include "platform/numerics/Random.h"
#include "sandbox/account/GameContent.h"
#include "sandbox/core/Feature.h"

#include <charconv>

namespace Trelk::Sandbox {
namespace {

constexpr std::string_view RivalPrefix = "rival-";

void Install(Registry& registry) {
    registry.Load<RivalContent>();
    // The check for taken names tells a player's own profile from the others by this uid, so it
    // must be set from the start.
    registry.OnAccountCreated([](const Context& player, const Preset&) { player.Own<Profile>().Uid = player.Uid(); });
    registry.Field("Account", "profile", [](const Context& player) { return player.Own<Profile>(); });
    registry.Field("Account", "walletAddress",
                   [](const Context& player) { return player.Own<Profile>().WalletAddress; });
}

const Feature Players(Install);

} // namespace

double Rival::Luck(std::string_view topic) const {
    // A new generator is seeded from uid and topic on each call, so the result does not depend on
    // earlier calls. Forming uids differently would change the levels and scores of rivals.
    return Random(static_cast<uint32_t>(StableHash(Identity.Uid + std::string(topic)))).NextDouble();
}

void RivalContent::Check(const ContentCheck& check) const {
    // RivalAt divides by the sizes of both lists, so neither may be empty. The list of avatars may
    // be.
    check.That(Count() > 0, "needs first and last names");
    CheckLevelIndex(check.At("lowestLevelIndex"), LowestLevelIndex);
}

Rival RivalAt(const Context& context, int index) {
    const auto& content = context.Config<RivalContent>();
    const auto first = index % content.FirstNames.size();
    // Shifting by `first` varies the last name between neighbours without repeating a pair. With 3
    // first and 2 last names, indexes 0 to 5 give 0-0, 1-1, 2-0, 0-1, 1-0 and 2-1.
    const auto last = (index / content.FirstNames.size() + first) % content.LastNames.size();
    Rival rival{{.Uid = fmt::format("{}{}", RivalPrefix, index),
                 .DisplayName = content.FirstNames[first] + content.LastNames[last]}};
    if (!content.AvatarUrls.empty()) {
        rival.Identity.AvatarUrl = content.AvatarUrls[index % content.AvatarUrls.size()];
    }
    // Squared, so that beginners outnumber veterans.
    const int levels = context.Config<GameContent>().LastLevelIndex() + 1 - content.LowestLevelIndex;
    // With level indexes 4 to 23, `levels` is 20 and a luck of 0.5 gives 4 + 20 * 0.25 = 9. As
    // luck stays below 1, the last level index is not exceeded.
    rival.LevelIndex = content.LowestLevelIndex + static_cast<int>(levels * std::pow(rival.Luck("level"), 2));
    return rival;
}

std::optional<Rival> FindRival(const Context& context, const std::string& uid) {
    // Stays -1 if no number follows the prefix or the number overflows, since from_chars then
    // leaves it alone.
    int index = -1;
    if (uid.starts_with(RivalPrefix)) {
        std::from_chars(uid.data() + RivalPrefix.size(), uid.data() + uid.size(), index);
    }
    if (index < 0 || index >= context.Config<RivalContent>().Count()) {
        return std::nullopt;
    }
    auto rival = RivalAt(context, index);
    // Parsing is lenient: "rival-07" and "rival-7x" both yield 7. Comparing with the uid built
    // from 7 turns them away, so a rival has exactly one uid.
    return rival.Identity.Uid == uid ? std::optional(std::move(rival)) : std::nullopt;
}

std::optional<Profile> FindProfile(const Context& context, const std::string& uid) {
    if (const auto rival = FindRival(context, uid)) {
        return rival->Identity;
    }
    const auto* profile = context.Documents().Find<Profile>(uid);
    return profile ? std::optional(*profile) : std::nullopt;
}

Leaderboard::Leaderboard(const std::map<std::string, double>& scores, std::string scoreField)
    : _scoreField(std::move(scoreField)) {
    std::ranges::copy_if(scores, std::back_inserter(_ranking), [](const auto& entry) { return entry.second > 0; });
    // Higher scores come first and equal scores go by ascending uid, which keeps the order fixed.
    // Scores a:5, b:9, c:5 rank as b, a, c.
    std::ranges::sort(_ranking, [](const auto& a, const auto& b) {
        return std::tie(b.second, a.first) < std::tie(a.second, b.first);
    });
}

int Leaderboard::PositionOf(const std::string& uid) const {
    const auto found = std::ranges::find(_ranking, uid, &std::pair<std::string, double>::first);
    return found == _ranking.end() ? 0 : static_cast<int>(found - _ranking.begin()) + 1;
}

Json Leaderboard::Top(const Context& context, int count) const {
    auto entries = Json::Array();
    for (int position = 1; position <= std::min(count, static_cast<int>(_ranking.size())); ++position) {
        entries.Add(EntryAt(context, position));
    }
    return entries;
}

Json Leaderboard::EntryOf(const Context& context, const std::string& uid) const {
    const int position = PositionOf(uid);
    return position == 0 ? Json() : EntryAt(context, position);
}

Json Leaderboard::EntryAt(const Context& context, int position) const {
    const auto& [uid, score] = _ranking.at(position - 1);
    return Json::Object({{"position", position}, {_scoreField, score}, {"profile", ToJson(FindProfile(context, uid))}});
}

} // namespace Trelk::Sandbox
