/*
 * Checks the content for factories, mines, plots and creatures, serves the definitions to the
 * client, and looks up single entries for the rest of the game. The checks establish what the
 * lookups and the town builder rely on: unique keys, at least two levels per producer, and enough
 * slot costs in rising order. FactoryContent, MineContent and ZibContent are also read while plots
 * are checked, because an area is valid only if something can stand on it. The lookups return
 * references into the configuration, except for SlotOf, which returns a value.
 */
#include "sandbox/town/TownContent.h"

#include "sandbox/account/GameContent.h"
#include "sandbox/core/Feature.h"

namespace Trelk::Sandbox {
namespace {

/// The client measures a run in 32 bits of milliseconds.
constexpr int LongestRunMilliseconds = 24 * 24 * 60 * 60 * 1000;

// Serves factories and mines alike, as both have an id and levels with a cost, an output and a
// duration.
template <class Definition>
void CheckProducer(const ContentCheck& check, const Definition& definition) {
    CheckSymbol(check, definition.Id);
    check.That(definition.Levels.size() >= 2, "needs at least two levels");
    // The index goes up inside the first check of the loop body, so the entry's name has to be
    // formed before it. Three levels are reported as level 0, level 1 and level 2.
    for (std::size_t index = 0; const auto& level : definition.Levels) {
        const auto entry = check.At(fmt::format("level {}", index));
        // The client pays the first entry of an upgrade's cost and no other.
        entry.That(index++ == 0 || level.Cost.size() == 1, "needs a cost of exactly one resource");
        CheckAmounts(entry, level.Cost);
        entry.That(level.Output.Symbol == definition.Id, "the output must be the definition's id");
        // The comparison with the rounded value rejects fractions: 2 passes, while 1.5 differs
        // from its floor of 1.
        entry.That(level.Output.Amount >= 1 && level.Output.Amount == std::floor(level.Output.Amount),
                   "the output is a whole number above 0");
        // The limit is 2,073,600,000 ms, below the 2,147,483,647 that a signed 32-bit number
        // holds; 25 days would exceed it. A run of exactly 24 days is refused too.
        entry.That(level.MillisecondsPerCompletion > 0 && level.MillisecondsPerCompletion < LongestRunMilliseconds,
                   "a run takes some time, and less than 24 days");
        // Decided at compile time: the levels of a factory have an input, and those of a mine do
        // not.
        if constexpr (requires { level.Input; }) {
            CheckAmounts(entry, level.Input);
        }
    }
}

void CheckSlots(const ContentCheck& check, const FactoryBuildingCost& costs) {
    CheckAmounts(check, {costs.FlexibleBuildingCost});
    // Equal levels are allowed, so 0, 3, 3, 7 passes and 0, 5, 3 fails. The town builder appends
    // open slots one after another and needs this order to keep index and slot equal.
    check.That(std::ranges::is_sorted(costs.FixedBuildingCosts, {}, &FactorySlot::RequiredLevel),
               "the levels of the slots must not decrease");
    for (const auto& slot : costs.FixedBuildingCosts) {
        CheckLevelIndex(check, slot.RequiredLevel);
        CheckAmounts(check, {slot.Cost});
    }
}

void CheckArea(const ContentCheck& check, const AreaDefinition& area) {
    if (area.IsFlexible()) {
        // The cost is dereferenced right after this, so the check must not return when it fails.
        check.That(area.Type == AreaType::Factory && area.Cost && area.RefundFactor > 0 && area.RefundFactor <= 1,
                   "a flexible area is a factory area with a cost and a refund factor");
        CheckAmounts(check, {*area.Cost});
    } else if (area.Type == AreaType::Factory) {
        const auto* costs =
            FindBy(check.Get<FactoryContent>().FactoryBuildingCosts, &FactoryBuildingCost::Symbol, *area.Symbol);
        // SlotOf indexes the costs by slot number, so there must be at least as many as slots. An
        // area of three slots may use a list of four.
        check.That(costs && std::ssize(costs->FixedBuildingCosts) >= area.FactorySlotsCount,
                   "needs a building cost for every slot");
    } else if (area.Type == AreaType::Mine) {
        check.That(FindBy(check.Get<MineContent>().MineDefinitions, &MineDefinition::Id, *area.Symbol), "has no mine");
    } else {
        // What remains is a hut, which needs a creature that produces the area's symbol.
        const auto livesHere = [&](const Zib& zib) { return zib.Production.Symbol == area.Symbol; };
        check.That(std::ranges::any_of(check.Get<ZibContent>().Zibs, livesHere), "has no creature");
    }
}

void Install(Registry& registry) {
    // Creatures are loaded here without being served as they stand, unlike the definitions below.
    registry.Load<ZibContent>();
    registry.Serve("factoryDefinitions", &FactoryContent::FactoryDefinitions);
    registry.Serve("factoryBuildingCosts", &FactoryContent::FactoryBuildingCosts);
    registry.Serve("mineDefinitions", &MineContent::MineDefinitions);
    registry.Serve("landPlotDefinitions", &PlotContent::LandPlotDefinitions);
}

const Feature TownDefinitions(Install);

} // namespace

void FactoryContent::Check(const ContentCheck& check) const {
    check.Unique(FactoryDefinitions, &FactoryDefinition::Id);
    for (const auto& definition : FactoryDefinitions) {
        const auto entry = check.At(definition.Id);
        CheckProducer(entry, definition);
        // Costs are kept in a list apart from the definitions and are joined to them by symbol.
        // SlotOf makes the same join when the game runs.
        const auto* costs = FindBy(FactoryBuildingCosts, &FactoryBuildingCost::Symbol, definition.Id);
        entry.That(costs != nullptr, "has no building cost");
        CheckSlots(entry, *costs);
    }
}

void MineContent::Check(const ContentCheck& check) const {
    check.Unique(MineDefinitions, &MineDefinition::Id);
    for (const auto& definition : MineDefinitions) {
        CheckProducer(check.At(definition.Id), definition);
    }
}

void PlotContent::Check(const ContentCheck& check) const {
    // The town builder always gives the first plot to a new account.
    check.That(!LandPlotDefinitions.empty(), "needs a plot to start on");
    // A stored plot refers to its definition by name alone, so two plots of one name could not be
    // told apart.
    check.Unique(LandPlotDefinitions, &PlotDefinition::Name);
    for (const auto& plot : LandPlotDefinitions) {
        CheckLevelIndex(check.At(plot.Name), plot.UnlockLevel);
        for (const auto& area : plot.Areas) {
            // A flexible area has no symbol, so errors name it by this label.
            CheckArea(check.At(plot.Name).At(area.Symbol.value_or("flexible area")), area);
        }
    }
}

void ZibContent::Check(const ContentCheck& check) const {
    check.That(MillisecondsPerCompletion > 0, "the cycle needs a length");
    for (const auto& zib : Zibs) {
        CheckAmounts(check.At(zib.Meta.DisplayName), {zib.Production});
    }
}

const FactoryDefinition& FactoryDefinitionOf(const Context& context, const std::string& symbol) {
    return RequireBy(context.Config<FactoryContent>().FactoryDefinitions, &FactoryDefinition::Id, symbol,
                     "kind of factory");
}

const MineDefinition& MineDefinitionOf(const Context& context, const std::string& symbol) {
    return RequireBy(context.Config<MineContent>().MineDefinitions, &MineDefinition::Id, symbol, "kind of mine");
}

const PlotDefinition& PlotDefinitionOf(const Context& context, const std::string& name) {
    return RequireBy(context.Config<PlotContent>().LandPlotDefinitions, &PlotDefinition::Name, name, "land plot");
}

const AreaDefinition& AreaDefinitionOf(const Context& context, const std::string& plotName, int position) {
    const auto& areas = PlotDefinitionOf(context, plotName).Areas;
    // A valid position runs from 0 to one less than the number of areas. A plot of four areas
    // accepts 0 to 3 and refuses 4.
    Require(position >= 0 && position < std::ssize(areas), "{} has no area {}", plotName, position);
    return areas[position];
}

// The symbol is passed separately because the definition of a flexible area has none. The result
// is a copy, since the flexible case builds a slot that exists nowhere in the content.
FactorySlot SlotOf(const Context& context, const AreaDefinition& area, const std::string& symbol, int slot) {
    Require(slot >= 0 && slot < area.FactorySlotsCount, "The area has no slot {}", slot);
    const auto& costs = RequireBy(context.Config<FactoryContent>().FactoryBuildingCosts, &FactoryBuildingCost::Symbol,
                                  symbol, "kind of factory");
    // Each slot of a flexible area has level 0 and the same price. In a fixed area, slot 2 takes
    // the third entry of the costs.
    return area.IsFlexible() ? FactorySlot{0, costs.FlexibleBuildingCost} : costs.FixedBuildingCosts.at(slot);
}

void CheckFactorySymbol(const ContentCheck& check, const std::string& symbol) {
    check.That(FindBy(check.Get<FactoryContent>().FactoryDefinitions, &FactoryDefinition::Id, symbol),
               "no factory makes it");
}

} // namespace Trelk::Sandbox
