/*
 * Handles buying flexible areas, choosing what they make and placing workers on them. Each action
 * looks up a Site, whose Place refers to the player's own Area, so writing to it changes the town
 * even though the Site is const. A change of symbol first empties the area by way of ClaimOutput
 * and StopFactories, both of which need the old symbol. Workers affect a factory when its next run
 * starts, because FactoryRun stores their reduction at that point.
 */
#include "sandbox/account/GameContent.h"
#include "sandbox/core/Feature.h"
#include "sandbox/events/Events.h"
#include "sandbox/town/FactoryRun.h"

namespace Trelk::Sandbox {
namespace {

struct AreaPayload {
    std::string AreaId;
    // When empty, ASSIGN_AREA_SYMBOL clears the area and leaves it making nothing.
    std::optional<std::string> Symbol;
    std::string LandPlotId;
    int LandPlotPosition = -1;
};
BOOST_DESCRIBE_STRUCT(AreaPayload, (), (AreaId, Symbol, LandPlotId, LandPlotPosition))

struct WorkersPayload {
    std::string AreaId;
    int Amount = 0;
    int EventAmount = 0;
};
BOOST_DESCRIBE_STRUCT(WorkersPayload, (), (AreaId, Amount, EventAmount))

void Buy(const Context& player, const AreaPayload& action) {
    auto& plot = RequirePlot(player, action.LandPlotId);
    const auto& definition = AreaDefinitionOf(player, plot.Name, action.LandPlotPosition);
    Require(definition.IsFlexible(), "Only flexible areas can be bought");
    AddArea(player, plot, action.LandPlotPosition, action.AreaId);
    Debit(player, definition.Cost.value());
    player.Raise({"AREA_BOUGHT", plot.Name});
}

void RefundFactory(const Context& player, const Site& site, const Factory& factory) {
    const auto& symbol = *site.Place.Symbol;
    const double share = site.Definition.RefundFactor;
    Credit(player, SlotOf(player, site.Definition, symbol, 0).Cost.Times(share));
    // Each level paid for so far gives back its share: at level 2 with a factor of 0.5, half of
    // the costs of levels 1 and 2. A factory at level 0 gets nothing from this loop.
    for (int level = 1; level <= factory.Level; ++level) {
        for (const auto& cost : FactoryDefinitionOf(player, symbol).Levels.at(level).Cost) {
            Credit(player, cost.Times(share));
        }
    }
}

/// The client does all of this without sending an action for any of it.
void Clear(const Context& player, const Site& site) {
    // The finished units are claimed without a limit before the runs are stopped. Stopping then
    // pays back the inputs of the units that were not made.
    ClaimOutput(player, site, std::numeric_limits<int>::max());
    StopFactories(player, site);
    for (const auto& factory : site.Place.Factories) {
        if (factory) {
            RefundFactory(player, site, *factory);
        }
    }
    // Keeps the id and the position and returns every other member to its default, including
    // symbol, factories and workers. This has to come last, since the steps above read the symbol
    // and the factories.
    site.Place = {site.Place.Id, site.Place.LandPlotPosition};
}

void AssignSymbol(const Context& player, const AreaPayload& action) {
    const auto site = RequireSite(player, action.AreaId);
    Require(site.Definition.IsFlexible(), "Area is not flexible");
    if (action.Symbol) {
        const auto& kind =
            RequireBy(player.Config<ResourceContent>().Resources, &ResourceKind::Symbol, *action.Symbol, "resource");
        Require(!kind.IsFixed, "{} has an area of its own", kind.Symbol);
    }
    // Runs after all checks and for any accepted symbol, so even assigning the one the area
    // already has empties it.
    Clear(player, site);
    site.Place.Symbol = action.Symbol;
}

void SetWorkers(const Context& player, const WorkersPayload& action) {
    const auto& rules = player.Config<GameContent>().GameConfiguration.AreaBoostConfiguration;
    const auto site = RequireSite(player, action.AreaId);
    auto& area = site.Place;
    Require(site.Definition.WorkerHut && area.Symbol, "The area has no worker hut");
    RequireLevel(player, rules.UnlockLevelIndex, "A worker");
    // The limit is shared by both kinds: with 3 time reductions and 1 event worker, Amount may be
    // at most 2. Subtracting on the signed size avoids the overflow that adding two large amounts
    // could cause.
    Require(action.Amount >= 0 && action.EventAmount >= 0 &&
                action.Amount <= std::ssize(rules.TimeReductions) - action.EventAmount,
            "An area takes 0 to {} workers", rules.TimeReductions.size());

    // exchange stores the new number and returns the old one, so going from 1 to 3 gives 2. The
    // counts below therefore include the new numbers already.
    const int added = action.Amount - std::exchange(area.BoosterAmount, action.Amount);
    const int addedForEvent = action.EventAmount - std::exchange(area.EventBoosterAmount, action.EventAmount);
    const auto& town = player.Own<Town>();
    // The limit is checked just when workers are added, so taking some away works even if the
    // total is above it.
    Require(added <= 0 || town.CountWorkers(&Area::BoosterAmount) <= rules.UnlockedAmount, "No worker is free");
    Require(addedForEvent <= 0 || town.CountWorkers(&Area::EventBoosterAmount) <= EventWorkersFor(player, *area.Symbol),
            "No event worker is free");
    // Fewer workers of either kind stop the area's runs, even if the other kind grew by as much.
    // Adding workers leaves a run going with the reduction it started with.
    if (added < 0 || addedForEvent < 0) {
        StopFactories(player, site);
    }
    // The event reports the net change: 2 more workers and 1 event worker fewer count as 1.
    if (added + addedForEvent > 0) {
        player.Raise({"WORKERS_ASSIGNED", *area.Symbol, static_cast<double>(added + addedForEvent)});
    }
}

void Install(Registry& registry) {
    registry.Action("BUY_AREA", Buy);
    registry.Action("ASSIGN_AREA_SYMBOL", AssignSymbol);
    registry.Action("SET_AREA_BOOSTER", SetWorkers);
    registry.Field("Account", "assignedWorkers",
                   [](const Context& player) { return player.Own<Town>().CountWorkers(&Area::BoosterAmount); });
    registry.Field("Account", "assignedEventWorkers",
                   [](const Context& player) { return player.Own<Town>().CountWorkers(&Area::EventBoosterAmount); });
}

const Feature Areas(Install);

} // namespace
} // namespace Trelk::Sandbox
