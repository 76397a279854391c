/*
 * Works out when events run from the first launch and the schedule in the content, and grants
 * players extra workers for the collectibles they hold. The dates are not stored: `StartOf`
 * derives them from the clock, and both the event query and the running checks build on it. What
 * is stored is one booster entry per player and event, which `BoosterFor` makes on first use, the
 * claim fills in and `EventWorkersFor` reads.
 */
#include "sandbox/events/Events.h"

#include "sandbox/account/GameContent.h"
#include "sandbox/core/Feature.h"
#include "sandbox/town/TownContent.h"

namespace Trelk::Sandbox {
namespace {

struct EventBoosters {
    static constexpr auto Collection = "eventBoosters";

    std::vector<EventBooster> Entries;
};
BOOST_DESCRIBE_STRUCT(EventBoosters, (), (Entries))

/// The start of the occurrence that runs now, or else of the next.
DateTime StartOf(const Context& context, const EventSchedule& event) {
    double day = event.StartsOnDay;
    if (event.RepeatsAfterDays) {
        // Counting from the end of the first occurrence lets a running one keep its own start.
        // With a start on day 2, a length of 3 and a repeat after 7, day 4 gives -1, whose floor
        // plus 1 is 0 repeats, so day 2; day 5 gives 0, so 1 repeat and day 9. `max` keeps the
        // first start while it is still far off. `LastsDays` can be read here because `Check`
        // rejects a repeat without it.
        const double sinceFirstEnd = (context.Now() - context.FirstLaunch()).TotalDays() - day - *event.LastsDays;
        day += std::max(0.0, std::floor(sinceFirstEnd / *event.RepeatsAfterDays) + 1) * *event.RepeatsAfterDays;
    }
    return context.FirstLaunch().AddDays(day);
}

Json CurrentEvents(const Context& context) {
    auto events = Json::Array();
    for (const auto& event : context.Config<EventContent>().Events) {
        const auto start = StartOf(context, event);
        auto value = ToJson(event);
        value["startTime"] = ToJson(start);
        // An event that never ends has a null `endTime`.
        value["endTime"] = event.LastsDays ? ToJson(start.AddDays(*event.LastsDays)) : Json();
        events.Add(std::move(value));
    }
    return events;
}

std::vector<EventBooster> Boosters(const Context& player) {
    std::vector<EventBooster> boosters;
    for (const auto& event : player.Config<EventContent>().Events) {
        boosters.push_back(BoosterFor(player, event.Id));
    }
    return boosters;
}

/// The highest tier that the player's collectibles reach; 0 below the first. A claim is for good.
Json ClaimEventBoosters(const Call& call) {
    const int eventId = call.Argument<int>("eventId");
    const auto* event = FindBy(call.Config<EventContent>().Events, &EventSchedule::Id, eventId);
    Require(event != nullptr, "There is no event {}", eventId);
    Require(IsEventRunning(call, eventId), "{} is not running", event->Name);
    auto& booster = BoosterFor(call, eventId);
    // A repeated claim returns the amount fixed by the first, even if the player's collectibles
    // have changed since.
    if (booster.Claimed) {
        return booster.Amount;
    }
    const auto& definition =
        RequireBy(call.Config<EventContent>().EventDefinitions, &EventDefinition::SkinName, event->SkinName, "skin");
    int workers = 0;
    // The tiers may stand in any order. If 1 collectible gives 2 workers and 5 give 4, a player
    // with 6 gets 4.
    for (const auto& tier : definition.Boosters) {
        if (booster.NftsAmount >= tier.MinNFTAmount) {
            workers = std::max(workers, tier.BoosterAmount);
        }
    }
    booster.Amount = workers;
    // A claim that earns no workers stays open, so the player can try again later.
    booster.Claimed = workers > 0;
    return workers;
}

void Install(Registry& registry) {
    registry.Mutation("claimEventBoosters", ClaimEventBoosters);
    registry.Serve("eventDefinitions", &EventContent::EventDefinitions);
    registry.Query("events", CurrentEvents);
    registry.Field("Account", "eventBoosters", Boosters);
}

const Feature Events(Install);

} // namespace

void EventContent::Check(const ContentCheck& check) const {
    check.Unique(EventDefinitions, &EventDefinition::SkinName);
    check.Unique(Events, &EventSchedule::Id);
    for (const auto& definition : EventDefinitions) {
        const auto entry = check.At(definition.SkinName);
        for (const auto& symbol : definition.Symbols) {
            CheckSymbol(entry, symbol);
        }
        entry.That(
            FindBy(check.Get<PlotContent>().LandPlotDefinitions, &PlotDefinition::EventName, definition.SkinName),
            "has no land plot");
    }
    for (const auto& event : Events) {
        const auto entry = check.At(event.Name);
        entry.That(FindBy(EventDefinitions, &EventDefinition::SkinName, event.SkinName), "its skin has no definition");
        CheckLevelIndex(entry, event.MinLevelIndex);
        // An empty `RepeatsAfterDays` compares as less than any number, so an event with an end
        // must also repeat. With a length of 3, a repeat after 3 passes and one after 2 does not,
        // as occurrences would overlap.
        entry.That(event.LastsDays ? event.LastsDays > 0 && event.RepeatsAfterDays >= event.LastsDays
                                   : !event.RepeatsAfterDays,
                   "an event either never ends, or comes round again after its end");
    }
}

// The reference points into a vector that grows here, so a later call that adds an entry for
// another event can invalidate it.
EventBooster& BoosterFor(const Context& player, int eventId) {
    auto& boosters = player.Own<EventBoosters>().Entries;
    auto* found = FindBy(boosters, &EventBooster::EventId, eventId);
    return found ? *found : boosters.emplace_back(EventBooster{eventId});
}

int EventWorkersFor(const Context& player, const std::string& symbol) {
    const auto skin = SkinOfSymbol(player, symbol);
    int workers = 0;
    for (const auto& event : player.Config<EventContent>().Events) {
        // A symbol without a skin matches no event and gets 0. A claimed amount counts whether or
        // not the event runs now, and of several events with the same skin the largest counts, not
        // the sum.
        if (const auto& booster = BoosterFor(player, event.Id); event.SkinName == skin && booster.Claimed) {
            workers = std::max(workers, booster.Amount);
        }
    }
    return workers;
}

bool IsEventRunning(const Context& context, int eventId) {
    const auto* event = FindBy(context.Config<EventContent>().Events, &EventSchedule::Id, eventId);
    // Testing the start is enough: once an occurrence is over, `StartOf` already gives the next
    // one.
    return event != nullptr && StartOf(context, *event) <= context.Now();
}

bool IsSkinRunning(const Context& context, const std::string& skinName) {
    return std::ranges::any_of(context.Config<EventContent>().Events, [&](const EventSchedule& event) {
        return event.SkinName == skinName && IsEventRunning(context, event.Id);
    });
}

std::optional<std::string> SkinOfSymbol(const Context& context, const std::string& symbol) {
    for (const auto& definition : context.Config<EventContent>().EventDefinitions) {
        if (std::ranges::count(definition.Symbols, symbol) > 0) {
            return definition.SkinName;
        }
    }
    return std::nullopt;
}

void CheckEvent(const ContentCheck& check, int eventId) {
    check.That(FindBy(check.Get<EventContent>().Events, &EventSchedule::Id, eventId),
               fmt::format("there is no event {}", eventId));
}

} // namespace Trelk::Sandbox
