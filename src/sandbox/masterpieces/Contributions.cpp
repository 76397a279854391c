/*
 * Turns a player's gift of resources into progress on a build. spendResources merges the gifts,
 * holds them against what the build still lacks, takes resources and power from the player, and
 * records the amounts in the build's Gifts; predictReward only computes the outcome. Points are
 * not stored with a gift: PointsOn derives them from Gifts, and the prize pool is summed from them
 * anew whenever it is queried or broadcast.
 */
#include "sandbox/account/Account.h"
#include "sandbox/core/Feature.h"
#include "sandbox/masterpieces/Masterpieces.h"

namespace Trelk::Sandbox {
namespace {

/// What a contribution earns and costs. A gift earns nothing back but points and experience.
struct Outcome {
    double MasterpiecePoints = 0;
    double ExperiencePoints = 0;
    double RequiredPower = 0;
    std::vector<Resource> Resources;
};
BOOST_DESCRIBE_STRUCT(Outcome, (), (MasterpiecePoints, ExperiencePoints, RequiredPower, Resources))

const Material& MaterialOf(const Series& series, const Resource& gift) {
    return RequireBy(series.Resources, &Material::Symbol, gift.Symbol, "resource of the masterpiece");
}

// Sums amount times rate over the gifts: 10 units at 3 points and 2 experience each make 30 and
// 20. Resources stays empty. A symbol that the series does not need is refused by MaterialOf.
Outcome OutcomeOf(const Series& series, const std::vector<Resource>& gifts) {
    Outcome outcome;
    for (const auto& gift : gifts) {
        const auto& material = MaterialOf(series, gift);
        outcome.MasterpiecePoints += gift.Amount * material.PointsPerUnit;
        outcome.ExperiencePoints += gift.Amount * material.ExperiencePerUnit;
        outcome.RequiredPower += gift.Amount * material.ConsumedPowerPerUnit;
    }
    return outcome;
}

/// Every point that players have given to the event builds of the running events.
Json PrizePoolValue(const Context& context) {
    const auto& pool = context.Config<MasterpieceContent>().PrizePool;
    double points = 0;
    for (const auto& key : context.Documents().Keys<Masterpiece>()) {
        const auto& build = RequireMasterpiece(context, std::stoi(key));
        if (build.EventId) {
            for (const auto& [uid, given] : PointsOn(context, build)) {
                // PointsOn mixes rivals with players, and only players have an entry in Gifts, so
                // this leaves the rivals' points out of the pool.
                points += build.Gifts.contains(uid) ? given : 0;
            }
        }
    }
    return Json::Object({{"symbol", pool.Symbol},
                         {"amount", pool.Base + BigInteger(static_cast<int64_t>(points)) * BigInteger(pool.PerPoint)}});
}

// A forecast looks at neither the player's stock nor what the build still needs.
Json PredictReward(const Call& call) {
    const auto& build = RequireMasterpiece(call, call.Parent.At("id").AsInt());
    return ToJson(OutcomeOf(SeriesOf(call, build), call.Argument<std::vector<Resource>>("resources")));
}

/// One entry a symbol, in the order of first mention, so that what the build still needs is held against the
/// whole of what is given of it.
std::vector<Resource> AddedUpBySymbol(const std::vector<Resource>& gifts) {
    std::vector<Resource> total;
    for (const auto& gift : gifts) {
        Require(gift.Amount > 0 && gift.Amount == std::floor(gift.Amount), "Resource {}: {} is not a whole amount",
                gift.Symbol, gift.Amount);
        if (auto* entry = FindBy(total, &Resource::Symbol, gift.Symbol)) {
            entry->Amount += gift.Amount;
        } else {
            total.push_back(gift);
        }
    }
    return total;
}

/// Checks everything first: whole positive amounts, the player's stock, what the build still needs, and power.
Json SpendResources(const Call& call) {
    auto& build = RequireMasterpiece(call, call.Argument<int>("masterpieceId"));
    const auto& series = SeriesOf(call, build);
    Require(!build.IsFinished, "{} is already finished", build.Name);
    const auto gifts = AddedUpBySymbol(call.Argument<std::vector<Resource>>("resources"));
    Require(!gifts.empty(), "Nothing to give");
    for (const auto& gift : gifts) {
        const auto& material = MaterialOf(series, gift);
        // The rivals' share grows with time, so the room left can shrink between two requests.
        // With a target of 100 and 70 collected, two entries of 20 arrive here as one of 40 and
        // are refused, though each alone would fit.
        Require(gift.Amount <= material.Target - CollectedOf(call, build, material),
                "Resource {}: {} needs no more than {}", gift.Symbol, build.Name,
                material.Target - CollectedOf(call, build, material));
    }
    const auto outcome = OutcomeOf(series, gifts);
    Debit(call, gifts);
    SpendPower(call, static_cast<float>(outcome.RequiredPower));
    // The first gift creates the player's entry; later ones add to it.
    auto& given = build.Gifts[call.Uid()];
    for (const auto& gift : gifts) {
        given[gift.Symbol] += gift.Amount;
    }
    GainExperience(call, static_cast<int64_t>(outcome.ExperiencePoints));
    if (build.EventId) {
        // Sent after Gifts is updated, so that the new total includes this gift.
        call.Broadcast("PRIZE_POOL_UPDATE", PrizePoolValue(call));
    }
    return Json::Object({{"account", AccountValue(call)}});
}

void Install(Registry& registry) {
    registry.Field("Masterpiece", "predictReward", PredictReward);
    registry.Mutation("spendResources", SpendResources);
    registry.Query("prizePool", PrizePoolValue);
}

const Feature Contributions(Install);

} // namespace
} // namespace Trelk::Sandbox
