/*
 * Rewards players for watched ads, limits how often each kind pays in a day, and checks the
 * content that sets those limits. The skipAdWatch mutation and the rewarded-ad route both end in
 * Grant, which finds the kind in Offers, tests the level and the daily limit, gives the reward and
 * counts the watch. The counts lie in the player's WatchCounts, with one row for each offer made
 * when the account is created. StartNewDay clears them after midnight, on the player's tick and
 * again at the start of Grant.
 */
#include "sandbox/ads/Ads.h"

#include "sandbox/core/Feature.h"
#include "sandbox/research/Research.h"
#include "sandbox/town/Town.h"

namespace Trelk::Sandbox {
namespace {

struct WatchCount {
    std::string AdPlacement;
    int Count = 0;
    DateTime ResetsAt;
};
BOOST_DESCRIBE_STRUCT(WatchCount, (), (AdPlacement, Count, ResetsAt))

struct WatchCounts {
    static constexpr auto Collection = "adWatchCounts";

    std::vector<WatchCount> Counts;
};
BOOST_DESCRIBE_STRUCT(WatchCounts, (), (Counts))

/// Kept under the player and the event's id, because an ad network repeats its callbacks. Each player's ids are
/// their own: another player's id that happens to be the same is another event.
struct Callback {
    static constexpr auto Collection = "adCallbacks";

    // Stays false when the level or the daily limit turns the ad down, so the same event can still
    // be granted later.
    bool WasGranted = false;
};
BOOST_DESCRIBE_STRUCT(Callback, (), (WasGranted))

void BoostMine(const Context& player, const AdPlacement&, const std::string& mineId) {
    auto& mine = RequireMine(player, mineId);
    Require(MineDefinitionOf(player, mine.Symbol).Levels.at(mine.Level).AdAvailable,
            "The mine takes no boost at its level");
    // A flag and not a counter: a second ad while it is still set adds no further boost, yet
    // counts as a watch.
    mine.BoostedNextRun = true;
}

void FillBattery(const Context& player, const AdPlacement& placement, const std::string&) {
    AddPower(player, static_cast<float>(placement.MaxFillValue));
}

void SkipResearchTime(const Context& player, const AdPlacement& placement, const std::string& symbol) {
    Require(ResearchOf(player, symbol).DurationInMilliseconds >= placement.MinResearchDurationToSkip,
            "The research is too short to skip");
    ShortenResearch(player, symbol, TimeSpan::FromMilliseconds(placement.SkipAmount));
}

void BoostPlot(const Context& player, const AdPlacement& placement, const std::string& plotId) {
    // Replaces the plot's earlier booster, so a second ad restarts the time from now instead of
    // adding to it.
    RequirePlot(player, plotId).GrantedBooster = {player.Now(), player.Now().AddMilliseconds(placement.Duration),
                                                  placement.BoostValue};
}

struct Offer {
    std::string_view Key;
    // A pointer to a member lets this constant table name a placement whose values are read from
    // the content at each grant.
    AdPlacement AdContent::* Placement;
    void (*Reward)(const Context&, const AdPlacement&, const std::string& customData);
};

// The keys are in lower case because KeyOf lowers what it is given. They also name the rows of
// WatchCounts, so a changed key no longer finds the rows of existing accounts, and a new one has a
// row only in accounts created later.
constexpr Offer Offers[] = {{"minebooster", &AdContent::MineBoosterPlacement, BoostMine},
                            {"batteryfill", &AdContent::BatteryFillPlacement, FillBattery},
                            {"skipresearchtime", &AdContent::ResearchTimeSkipPlacement, SkipResearchTime},
                            {"landplotbooster", &AdContent::LandPlotBoosterPlacement, BoostPlot}};

/// A mine's placement is its symbol; the others are "<key>_<where it was offered>".
std::string KeyOf(const std::string& placement) {
    // "BatteryFill_Shop" gives "batteryfill". A name without an underscore counts as a mine, so a
    // mine's symbol must not contain one.
    return Contains(placement, "_") ? ToLower(placement.substr(0, placement.find('_'))) : "minebooster";
}

DateTime NextMidnight(const Context& context) {
    return context.Now().Date().AddDays(1);
}

void PushCount(const Context& player, const WatchCount& count) {
    player.Push("AD_WATCH_COUNT_UPDATE", Json::Object({{"adWatchCount", ToJson(count)}}));
}

void StartNewDay(const Context& player) {
    for (auto& count : player.Own<WatchCounts>().Counts) {
        if (count.ResetsAt <= player.Now()) {
            // Counted from now and not from the old time, so a player who was away for several
            // days is reset once.
            count.ResetsAt = NextMidnight(player);
            // The count is set to zero before the push, which therefore sends 0. A count that was
            // zero already is not sent.
            if (std::exchange(count.Count, 0) > 0) {
                PushCount(player, count);
            }
        }
    }
}

bool Grant(const Context& player, const std::string& placementName, const std::string& customData) {
    const auto key = KeyOf(placementName);
    const auto& offer = RequireBy(Offers, &Offer::Key, key, "ad placement");
    const auto& placement = player.Config<AdContent>().*offer.Placement;
    // Must come before the limit is tested, or yesterday's full count would turn down today's
    // first ad.
    StartNewDay(player);
    auto& count = RequireBy(player.Own<WatchCounts>().Counts, &WatchCount::AdPlacement, key, "ad placement");
    // With a limit of 5, counts 0 to 4 pass and 5 is turned down. Turning down returns false,
    // while an unknown placement is refused by RequireBy.
    if (LevelIndex(player) < placement.MinLevel || (placement.DailyLimit > 0 && count.Count >= placement.DailyLimit)) {
        return false;
    }
    // The reward comes before the count, so a reward that throws uses up none of the day's
    // watches.
    offer.Reward(player, placement, customData);
    ++count.Count;
    PushCount(player, count);
    player.Raise({"AD_WATCHED", key});
    return true;
}

Json SkipAdWatch(const Call& call) {
    const auto input = call.Argument<Json>("input");
    return Json::Object(
        {{"success", Grant(call, input.At("adPlacement").AsString(), FromJson<std::string>(input.Get("customData")))}});
}

/// Stands for the ad network's call to the backend, which a real network signs. Here the proof is the bearer of the
/// player whom the reward is for: a user_id alone is anyone's word.
HttpResponse ReceiveCallback(const Context& context, const HttpRequest& request) {
    if (!context.IsSignedIn() || context.Uid() != request.Parameter("user_id")) {
        throw Refusal("The callback is not signed by the player that it rewards", 401, "UNAUTHENTICATED");
    }
    const auto player = context.As(request.Parameter("user_id"));
    const auto eventId = request.Parameter("event_id");
    Require(player.HasAccount() && !eventId.empty(), "The callback needs a known user_id and an event_id");
    auto& callback = context.Documents().Open<Callback>(player.Uid() + "/" + eventId);
    // Once granted, a repeated callback answers true again without reaching Grant, and so gives no
    // second reward.
    callback.WasGranted =
        callback.WasGranted || Grant(player, request.Parameter("ad_placement"), request.Parameter("custom_data"));
    return JsonResponse(Json::Object({{"success", callback.WasGranted}}));
}

void Install(Registry& registry) {
    registry.Serve<AdContent>("ads");
    registry.OnAccountCreated([](const Context& player, const Preset&) {
        for (const auto& offer : Offers) {
            player.Own<WatchCounts>().Counts.push_back({std::string(offer.Key), 0, NextMidnight(player)});
        }
    });
    registry.OnPlayerTick(StartNewDay);
    registry.Field("Account", "adWatchCounts", [](const Context& player) { return player.Own<WatchCounts>().Counts; });
    registry.Mutation("skipAdWatch", SkipAdWatch);
    registry.Route("GET", "/webhooks/v1/rewarded-ad", ReceiveCallback, Access::Public);
}

const Feature Ads(Install);

} // namespace

void AdContent::Check(const ContentCheck& check) const {
    // Both ends are excluded: 0.25 passes, 0 and 1 do not.
    const auto isFraction = [](float value) { return value > 0 && value < 1; };
    check.At("mineBoosterPlacement").That(isFraction(MineBoosterPlacement.BoostValue), "the boost is a fraction");
    check.At("batteryFillPlacement").That(BatteryFillPlacement.MaxFillValue > 0, "must fill something");
    check.At("researchTimeSkipPlacement").That(ResearchTimeSkipPlacement.SkipAmount > 0, "must skip some time");
    check.At("landPlotBoosterPlacement")
        .That(isFraction(LandPlotBoosterPlacement.BoostValue) && LandPlotBoosterPlacement.Duration > 0,
              "the boost is a fraction and lasts some time");
}

} // namespace Trelk::Sandbox
