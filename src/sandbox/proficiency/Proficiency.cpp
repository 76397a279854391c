/*
 * Tracks how much of each resource a player has collected, lets them claim levels for it and ranks
 * them against rivals. Gameplay events raise the collected amount, a mutation raises the claimed
 * level, and InputFactor turns the claimed level into a factor for factory inputs. The content
 * holds the thresholds and factors, while the player's document holds the amount and the level.
 * Rankings are not stored but built anew for each field that needs one.
 */
#include "sandbox/proficiency/Proficiency.h"

#include "sandbox/account/GameContent.h"
#include "sandbox/core/Feature.h"
#include "sandbox/players/Players.h"
#include "sandbox/research/Research.h"
#include "sandbox/town/TownContent.h"

namespace Trelk::Sandbox {
namespace {

constexpr int DefaultLeaderboardSize = 100;

struct ProficiencyLevel {
    // A total since the start, not an amount on top of the level before.
    double RequiredAmount = 0;
    double InputDiscountFactor = 1;
};
BOOST_DESCRIBE_STRUCT(ProficiencyLevel, (), (RequiredAmount, InputDiscountFactor))

struct ProficiencyDefinition {
    std::string Symbol;
    // Indexed by ClaimedLevel, so the first entry is what a player has before claiming anything.
    std::vector<ProficiencyLevel> Levels;
};
BOOST_DESCRIBE_STRUCT(ProficiencyDefinition, (), (Symbol, Levels))

struct ProficiencyContent {
    static constexpr auto File = "proficiencies.json";

    std::vector<ProficiencyDefinition> Resources;

    void Check(const ContentCheck& check) const {
        check.Unique(Resources, &ProficiencyDefinition::Symbol);
        for (const auto& [symbol, levels] : Resources) {
            CheckFactorySymbol(check.At(symbol), symbol);
            // Starting at 0 fits new entries, which begin at level 0 with nothing collected. Equal
            // neighbours pass the sort check.
            check.At(symbol).That(!levels.empty() && levels.front().RequiredAmount == 0 &&
                                      std::ranges::is_sorted(levels, {}, &ProficiencyLevel::RequiredAmount),
                                  "the required amounts must ascend from 0");
        }
    }
};
BOOST_DESCRIBE_STRUCT(ProficiencyContent, (), (Resources))

struct Proficiency {
    std::string Symbol;
    double CollectedAmount = 0;
    // An index into the definition's Levels. Collecting does not move it; levels have to be
    // claimed.
    int ClaimedLevel = 0;
};
BOOST_DESCRIBE_STRUCT(Proficiency, (), (Symbol, CollectedAmount, ClaimedLevel))

struct Proficiencies {
    static constexpr auto Collection = "proficiencies";

    std::vector<Proficiency> Entries;

    // Adds an empty entry when the symbol is new, so even a read through here can change the
    // document. Adding may move the vector's elements: don't keep the reference across a call with
    // another symbol.
    Proficiency& In(const std::string& symbol) {
        auto* found = FindBy(Entries, &Proficiency::Symbol, symbol);
        return found ? *found : Entries.emplace_back(Proficiency{symbol});
    }
};
BOOST_DESCRIBE_STRUCT(Proficiencies, (), (Entries))

const ProficiencyDefinition* FindDefinition(const Context& context, const std::string& symbol) {
    return FindBy(context.Config<ProficiencyContent>().Resources, &ProficiencyDefinition::Symbol, symbol);
}

// For symbols that come from a request, where an unknown one is an error. FindDefinition is for
// callers that carry on without a definition.
const ProficiencyDefinition& RequireDefinition(const Context& context, const std::string& symbol) {
    return RequireBy(context.Config<ProficiencyContent>().Resources, &ProficiencyDefinition::Symbol, symbol,
                     "proficiency");
}

/// What a player of that level would have collected: about half of the last threshold by the end of the game.
double TypicalAmount(const Context& context, const ProficiencyDefinition& definition, int levelIndex) {
    // Levels below the one that unlocks the resource count as 0 rather than negative, which
    // squaring would turn into a positive amount. The double also keeps the division below from
    // being a whole-number one.
    const double levelsSince = std::max(0, levelIndex - ResearchOf(context, definition.Symbol).RequiredLevel);
    const double share = levelsSince / context.Config<GameContent>().LastLevelIndex();
    // With a last threshold of 10000, a last level index of 20, research at 5 and a player at 15,
    // the share is 10 / 20 = 0.5 and the amount 10000 * 0.25 / 2 = 1250.
    return std::floor(definition.Levels.back().RequiredAmount * share * share / 2);
}

Leaderboard RankingFor(const Call& call) {
    const auto& definition = RequireDefinition(call, call.Parent.At("symbol").AsString());
    std::map<std::string, double> scores;
    for (int index = 0; index < call.Config<RivalContent>().Count(); ++index) {
        const auto rival = RivalAt(call, index);
        // Twice the typical amount times a luck from 0 to below 1 averages out near the typical
        // amount: 1250 spreads over 0 to 2499. Using the symbol as topic gives a rival a different
        // standing for each resource.
        scores[rival.Identity.Uid] =
            std::floor(TypicalAmount(call, definition, rival.LevelIndex) * 2 * rival.Luck(definition.Symbol));
    }
    for (const auto& uid : call.Documents().Keys<Proficiencies>()) {
        // FindBy instead of In, so that building a ranking adds no entries to other players'
        // documents. The 0 for a missing entry drops out in Leaderboard.
        const auto* entry = FindBy(call.As(uid).Own<Proficiencies>().Entries, &Proficiency::Symbol, definition.Symbol);
        scores[uid] = entry ? entry->CollectedAmount : 0;
    }
    return {scores, "collectedAmount"};
}

Json ClaimLevel(const Call& call) {
    const auto& definition = RequireDefinition(call, call.Argument("symbol"));
    auto& proficiency = call.Own<Proficiencies>().In(definition.Symbol);
    const int next = ++proficiency.ClaimedLevel;
    Require(next < std::ssize(definition.Levels), "The {} proficiency is at its last level", definition.Symbol);
    Require(proficiency.CollectedAmount >= definition.Levels[next].RequiredAmount,
            "The next level needs {} {} collected", definition.Levels[next].RequiredAmount, definition.Symbol);
    call.Raise({"PROFICIENCY_CLAIMED", definition.Symbol});
    return Json::Object({{"proficiencyState", ToJson(proficiency)}});
}

void Count(const Context& player, const GameplayEvent& event) {
    // Checked before In is called, so resources without a proficiency leave no entry behind.
    if (event.Kind == "RESOURCE_COLLECTED" && FindDefinition(player, event.Subject) != nullptr) {
        player.Own<Proficiencies>().In(event.Subject).CollectedAmount += event.Amount;
    }
}

void SetUp(const Context& player, const Preset& preset) {
    for (const auto& symbol : ResearchedBy(player, preset)) {
        if (const auto* definition = FindDefinition(player, symbol)) {
            // Sets the amount outright and leaves ClaimedLevel at 0, so the levels that the amount
            // reaches are still there to be claimed.
            player.Own<Proficiencies>().In(symbol).CollectedAmount =
                TypicalAmount(player, *definition, preset.LevelIndex);
        }
    }
}

void Install(Registry& registry) {
    registry.Serve<ProficiencyContent>("proficiencyConfiguration");
    registry.OnAccountCreated(SetUp);
    registry.OnGameplay(Count);
    registry.Field("Account", "proficiencies",
                   [](const Context& player) { return player.Own<Proficiencies>().Entries; });
    registry.Mutation("claimProficiencyLevel", ClaimLevel);
    // The definition returned here becomes the parent of the two fields below, and RankingFor
    // reads its symbol from there.
    registry.Query("proficiencyLeaderboard",
                   [](const Call& call) { return RequireDefinition(call, call.Argument("symbol")); });
    registry.Field("ProficiencyLeaderboard", "leaderboard", [](const Call& call) {
        return RankingFor(call).Top(call, call.Argument<std::optional<int>>("count").value_or(DefaultLeaderboardSize));
    });
    registry.Field("ProficiencyLeaderboard", "entryByUserId",
                   [](const Call& call) { return RankingFor(call).EntryOf(call, call.Argument("userId")); });
}

const Feature ProficiencyFeature(Install);

} // namespace

double InputFactor(const Context& player, const std::string& symbol) {
    const auto* definition = FindDefinition(player, symbol);
    // A symbol without a proficiency gets 1, which leaves the inputs unchanged. `at` throws if the
    // claimed level lies beyond the levels in the content.
    return definition ? definition->Levels.at(player.Own<Proficiencies>().In(symbol).ClaimedLevel).InputDiscountFactor
                      : 1;
}

} // namespace Trelk::Sandbox
