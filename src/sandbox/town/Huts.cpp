/*
 * Computes what the creature huts hold from the clock instead of storing it. Cycles are counted
 * from the first launch, and a hut holds its production times the cycles completed since its
 * symbol was last emptied. The town stores just that moment per symbol, so Claim sums the
 * creatures making the symbol, resets the time and credits the units. ZibsValue shows the same
 * holdings to the client.
 */
#include "sandbox/core/Feature.h"
#include "sandbox/town/Town.h"

namespace Trelk::Sandbox {
namespace {

struct HutPayload {
    std::string ProductionSymbol;
};
BOOST_DESCRIBE_STRUCT(HutPayload, (), (ProductionSymbol))

/// All huts share one cycle, which has run since the first launch.
double CyclesUntil(const Context& context, DateTime time) {
    return std::floor((time - context.FirstLaunch()).TotalMilliseconds() /
                      context.Config<ZibContent>().MillisecondsPerCompletion);
}

Resource HeldBy(const Context& context, const Town& town, const Zib& zib) {
    const auto emptied = town.HutsEmptiedAt.find(zib.Production.Symbol);
    // A symbol with no entry was never emptied, so its cycles count from the first launch.
    const auto since = emptied == town.HutsEmptiedAt.end() ? context.FirstLaunch() : emptied->second;
    // Compares completed cycles, not elapsed time. With cycles of 60 seconds, emptied at 90 and
    // read at 130, it is 2 - 1 = 1 cycle, although just 40 seconds passed.
    return zib.Production.Times(std::max(0.0, CyclesUntil(context, context.Now()) - CyclesUntil(context, since)));
}

Json CurrentCycle(const Context& context) {
    const int length = context.Config<ZibContent>().MillisecondsPerCompletion;
    // Multiplying the whole cycles by the length gives the start of the current one: 130 seconds
    // after launch with cycles of 60 gives 120.
    const auto startedAt = context.FirstLaunch().AddMilliseconds(CyclesUntil(context, context.Now()) * length);
    return Json::Object({{"startedAt", ToJson(startedAt)}, {"millisecondsPerCompletion", length}});
}

/// An empty hut is no error: the client's cycle drifts from ours, so it may find something where we do not.
void Claim(const Context& player, const HutPayload& action) {
    const auto& symbol = action.ProductionSymbol;
    auto& town = player.Own<Town>();
    // Stays empty when no creature makes the symbol, which is refused, as opposed to 0 units,
    // which is accepted.
    std::optional<double> units;
    for (const auto& zib : player.Config<ZibContent>().Zibs) {
        if (zib.Production.Symbol == symbol) {
            // Rounds down for each creature before adding: two that hold 1.6 each yield 2, not 3.
            units = units.value_or(0) + std::floor(HeldBy(player, town, zib).Amount);
        }
    }
    Require(units.has_value(), "No creature makes \"{}\"", symbol);
    RequireLandFor(player, symbol);
    // One time serves all creatures of the symbol, so their holdings must be summed before it is
    // overwritten.
    town.HutsEmptiedAt[symbol] = player.Now();
    Credit(player, {symbol, *units});
    player.Raise({"RESOURCE_COLLECTED", symbol, *units});
}

void Install(Registry& registry) {
    registry.Query("zibProductionCycle", CurrentCycle);
    registry.Field("Account", "zibs", [](const Context& player) { return ZibsValue(player, player.Own<Town>()); });
    registry.Action("CLAIM_ZIBS", Claim);
}

const Feature Huts(Install);

} // namespace

Json ZibsValue(const Context& context, const Town& town) {
    auto zibs = Json::Array();
    for (const auto& zib : context.Config<ZibContent>().Zibs) {
        auto value = ToJson(zib);
        // This amount is not rounded, whereas Claim rounds it down.
        value["claimableResources"] = ToJson(HeldBy(context, town, zib));
        zibs.Add(std::move(value));
    }
    return zibs;
}

} // namespace Trelk::Sandbox
