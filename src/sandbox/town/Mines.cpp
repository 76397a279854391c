/*
 * Builds, starts, claims and upgrades the player's mines, with at most one mine per symbol. Unlike
 * factories, they charge no inputs, and their output grows evenly over the run and can be claimed
 * while it goes on. Nothing is stored as output is made: ClaimableAt derives it from the start
 * time, the last claim and the units carried over from earlier runs. Start saves those units
 * before it replaces the data of the old run.
 */
#include "sandbox/ads/Ads.h"
#include "sandbox/core/Feature.h"
#include "sandbox/town/Town.h"

namespace Trelk::Sandbox {
namespace {

struct MinePayload {
    std::string MineId;
    std::string DefinitionId;
};
BOOST_DESCRIBE_STRUCT(MinePayload, (), (MineId, DefinitionId))

const MineLevel& RunLevel(const Context& context, const Mine& mine) {
    return MineDefinitionOf(context, mine.Symbol).Levels.at(mine.CurrentRunLevel);
}

/// The length is in single precision, as on the client.
double ProgressAt(const Context& context, const Mine& mine, DateTime time) {
    const float length = static_cast<float>(RunLevel(context, mine).MillisecondsPerCompletion) * (1 - mine.BoostValue);
    // Needs StartedAt to be set, which callers check first. The clamp holds a finished run at 1
    // and gives 0 for a moment before the start.
    return std::clamp((time - *mine.StartedAt).TotalMilliseconds() / length, 0.0, 1.0);
}

int ClaimableAt(const Context& context, const Mine& mine, DateTime time) {
    if (!mine.StartedAt) {
        return 0;
    }
    const auto completedAt = [&](DateTime moment) {
        // Rounds down the total since the start, so repeated claims lose no fractions. With an
        // output of 10, a claim at 0.39 and a look at 0.81 give 8 - 3 = 5, where rounding the
        // difference of 4.2 would give 4.
        return static_cast<int>(ProgressAt(context, mine, moment) * RunLevel(context, mine).Output.Amount);
    };
    // ClaimedAt may stem from an earlier run. It then lies before StartedAt and counts as progress
    // 0, so Start needn't clear it.
    return mine.UnclaimedUnitsBeforeCurrentRun + completedAt(time) -
           completedAt(mine.ClaimedAt.value_or(*mine.StartedAt));
}

void Build(const Context& player, const MinePayload& action) {
    const auto& symbol = MineDefinitionOf(player, action.DefinitionId).Id;
    auto& mines = player.Own<Town>().Mines;
    Require(FindBy(mines, &Mine::Symbol, symbol) == nullptr, "The {} mine is already built", symbol);
    RequireLandFor(player, symbol);
    RequireNewId(player, action.MineId);
    mines.push_back({{action.MineId}, symbol});
    player.Raise({"MINE_BUILT", symbol});
}

void Start(const Context& player, const MinePayload& action) {
    auto& mine = RequireMine(player, action.MineId);
    const auto latestEnd = player.Now() + RunEndTolerance;
    // A run that ends within RunEndTolerance counts as over. A mine that never ran has no
    // StartedAt and skips the progress check, which would dereference it.
    Require(!mine.StartedAt || ProgressAt(player, mine, latestEnd) >= 1, "Mine is already running");
    // Has to precede the changes below, because it reads the old run's start, level and boost.
    mine.UnclaimedUnitsBeforeCurrentRun = ClaimableAt(player, mine, latestEnd);
    mine.StartedAt = player.Now();
    mine.CurrentRunLevel = mine.Level;
    // Takes the boost and clears the flag in one step, so it serves a single run. A BoostValue of
    // 0.5 halves that run's length.
    const bool isBoosted = std::exchange(mine.BoostedNextRun, false);
    mine.BoostValue = isBoosted ? player.Config<AdContent>().MineBoosterPlacement.BoostValue : 0;
    player.Raise({"MINE_STARTED", mine.Symbol});
}

void Claim(const Context& player, const MinePayload& action) {
    auto& mine = RequireMine(player, action.MineId);
    const double units = ClaimableAt(player, mine, player.Now());
    Require(units > 0, "Nothing to claim on the mine");
    // Both fields are needed: the time marks the current run's units as taken, and the zero does
    // so for those carried over.
    mine.ClaimedAt = player.Now();
    mine.UnclaimedUnitsBeforeCurrentRun = 0;
    Credit(player, {mine.Symbol, units});
    player.Raise({"RESOURCE_COLLECTED", mine.Symbol, units});
}

void UpgradeMine(const Context& player, const MinePayload& action) {
    auto& mine = RequireMine(player, action.MineId);
    // The run is measured by CurrentRunLevel, so a new Level counts from the next start.
    Upgrade(player, mine, MineDefinitionOf(player, mine.Symbol));
    player.Raise({"MINE_UPGRADED", mine.Symbol});
}

void Install(Registry& registry) {
    registry.Action("BUILD_MINE", Build);
    registry.Action("START_MINE", Start);
    registry.Action("CLAIM_MINE", Claim);
    registry.Action("UPGRADE_MINE", UpgradeMine);
}

const Feature Mines(Install);

} // namespace
} // namespace Trelk::Sandbox
