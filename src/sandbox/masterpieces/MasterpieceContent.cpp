/*
 * Checks the masterpiece content for the conditions that the code working with builds relies on
 * without testing them again, such as lists that are not empty and divisors that are not zero.
 */
#include "sandbox/masterpieces/MasterpieceContent.h"

#include "sandbox/account/Resources.h"
#include "sandbox/events/Events.h"

namespace Trelk::Sandbox {
namespace {

void CheckRewards(const ContentCheck& check, const Rewards& rewards) {
    for (const auto& item : rewards) {
        const auto& kind = item.Get("__typename");
        if (kind == "Resource") {
            CheckAmounts(check, {FromJson<Resource>(item)});
        } else {
            check.That(kind == "Avatar" || kind == "Badge" || kind == "OnChainToken",
                       "has a reward of an unknown kind");
        }
    }
}

void CheckSeries(const ContentCheck& check, const Series& series) {
    // Begin takes a remainder by the number of names, and CollectedOf divides by HoursToBuild.
    // Without resources a build would count as collected at once, and each tick would begin
    // another.
    check.That(!series.Names.empty() && !series.Resources.empty() && series.HoursToBuild > 0,
               "needs names, resources and hoursToBuild");
    if (series.EventId) {
        CheckEvent(check, *series.EventId);
    }
    for (const auto& material : series.Resources) {
        CheckAmounts(check, {{material.Symbol, material.Target}});
        check.At(material.Symbol).That(material.PointsPerUnit > 0, "earns no points");
    }
    // ClaimRewards takes the first stage as the lowest threshold. Equal thresholds pass.
    check.That(std::ranges::is_sorted(series.RewardStages, {}, &RewardStage::RequiredMasterpiecePoints),
               "the stages must ascend");
    for (const auto& stage : series.RewardStages) {
        CheckRewards(check, stage.Rewards);
        CheckRewards(check, stage.BattlePassRewards);
    }
    for (const auto& tier : series.LeaderboardRewards) {
        CheckRewards(check, tier.Rewards);
    }
}

} // namespace

void MasterpieceContent::Check(const ContentCheck& check) const {
    // Both numbers serve as divisors: rivals share points by their summed weights, and a uid picks
    // its squad by remainder.
    check.That(RivalsPerBuild > 0 && !SquadNames.empty(), "needs rivals and squads");
    std::set<std::optional<int>> owners;
    for (const auto& series : Series) {
        const auto entry = check.At(series.EventId ? fmt::format("event {}", *series.EventId) : "the town");
        // Builds find their series by EventId alone, so a second series with the same id, or a
        // second town, would be out of reach.
        entry.That(owners.insert(series.EventId).second, "has two series");
        CheckSeries(entry, series);
    }
}

} // namespace Trelk::Sandbox
