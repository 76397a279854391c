/*
 * Builds the town of a new account from its preset, turns towns into the JSON that the client
 * reads, and looks up or refuses the parts of a town that a request names. Creating an account
 * stores the result of MakeTown as the player's Town, and the account fields and the Require
 * functions work on that stored value. Plots and areas carry only a name or a position, so their
 * rules are looked up in the content by those keys. The Require functions return references into
 * the town's vectors, which hold only until the vector in question grows.
 */
#include "sandbox/town/Town.h"

#include "platform/numerics/Uuid.h"
#include "sandbox/core/Feature.h"
#include "sandbox/research/Research.h"

namespace Trelk::Sandbox {
namespace {

constexpr std::size_t LongestId = 64;

/// Lays out the town that a preset stands for.
class TownBuilder {
public:
    TownBuilder(const Context& context, const Preset& preset)
        : _context(context), _preset(preset), _researched(ResearchedBy(context, preset)) {
        // Keeps the order of the configured resources, which decides the symbol that each flexible
        // area receives. Fixed resources are left out because they have areas of their own.
        for (const auto& kind : context.Config<ResourceContent>().Resources) {
            if (!kind.IsFixed && _researched.contains(kind.Symbol)) {
                _flexibleSymbols.push_back(kind.Symbol);
            }
        }
    }

    Town Build() {
        for (const auto& definition : _context.Config<PlotContent>().LandPlotDefinitions) {
            // The first definition is built whatever its level or event, because the list is still
            // empty then. A later one needs a level that the preset has, and must not belong to an
            // event.
            if (_town.Plots.empty() || (!definition.EventName && _preset.Has(definition.UnlockLevel))) {
                _town.Plots.push_back(BuildPlot(definition));
            }
        }
        for (const auto& zib : _context.Config<ZibContent>().Zibs) {
            // Counts each hut as emptied at this moment, so that production is measured from the
            // creation of the town.
            _town.HutsEmptiedAt[zib.Production.Symbol] = _context.Now();
        }
        return _town;
    }

private:
    // Areas without research are skipped, but the others keep their index in the definition. If
    // the second of three areas is missing, the positions are 0 and 2, so a position must not be
    // used as an index into the plot's areas.
    Plot BuildPlot(const PlotDefinition& definition) {
        Plot plot{Uuid::V7(), definition.Name};
        for (int position = 0; position < std::ssize(definition.Areas); ++position) {
            const auto& area = definition.Areas[position];
            const auto symbol = area.IsFlexible() ? TakeFlexibleSymbol() : *area.Symbol;
            if (_researched.contains(symbol)) {
                plot.Areas.push_back({Uuid::V7(), position, symbol});
                AddProducers(plot.Areas.back(), area);
            }
        }
        return plot;
    }

    // Moves on with each call, so two flexible areas never share an entry, even across plots.
    std::string TakeFlexibleSymbol() {
        return _flexibleTaken < _flexibleSymbols.size() ? _flexibleSymbols[_flexibleTaken++] : "";
    }

    // A mine goes into the town's own list, while factories go into the area. The area must
    // already have its symbol.
    void AddProducers(Area& area, const AreaDefinition& definition) {
        const auto& symbol = *area.Symbol;
        if (definition.Type == AreaType::Mine && _preset.IsDeveloped) {
            _town.Mines.push_back({NewProducer(MineDefinitionOf(_context, symbol), 0), symbol});
        }
        // Factories are appended without gaps, yet their index must equal their slot. That holds
        // because the content check keeps the slot levels from decreasing, so the open slots are
        // always the first ones.
        for (int slot = 0; slot < definition.FactorySlotsCount; ++slot) {
            const int opensAt = std::max(SlotOf(_context, definition, symbol, slot).RequiredLevel,
                                         ResearchOf(_context, symbol).RequiredLevel);
            if (_preset.Has(opensAt)) {
                area.Factories.emplace_back(NewProducer(FactoryDefinitionOf(_context, symbol), opensAt));
            }
        }
    }

    /// A producer has gained a level for every two that the player has since it was built.
    Producer NewProducer(const auto& definition, int builtAtLevel) const {
        // At level index 9, a factory that opened at 4 gets (9 - 4) / 2 = 2, as the division drops
        // the remainder. With two levels defined, the cap makes that 1, the last valid index.
        return {Uuid::V7(),
                std::min((_preset.LevelIndex - builtAtLevel) / 2, static_cast<int>(definition.Levels.size()) - 1)};
    }

    // Both references belong to the caller, so a builder must not outlive the call that made it.
    const Context& _context;
    const Preset& _preset;
    std::set<std::string> _researched;
    std::vector<std::string> _flexibleSymbols;
    std::size_t _flexibleTaken = 0;
    Town _town;
};

Json DefinitionValue(const std::string& symbol) {
    return Json::Object({{"id", symbol}});
}

void ReshapeArea(Json& area, const std::string& plotId) {
    area["landPlotId"] = plotId;
    for (auto& factory : area["factories"].Items()) {
        // An empty slot stays null, which keeps the later factories at their slot numbers. The
        // symbol is read for filled slots only, so an area that has none yet passes through.
        if (!factory.IsNull()) {
            auto identity = Json::Object({{"id", factory.Get("id")},
                                          {"level", factory.Get("level")},
                                          {"definition", DefinitionValue(area.At("symbol").AsString())}});
            // The whole old record becomes the crafting part. The right side is complete before
            // the assignment replaces the record that it reads from.
            factory =
                Json::Object({{"factory", identity}, {"crafting", factory}, {"boosters", factory.Get("boosters")}});
        }
    }
}

// Plots, areas, factories and mines share one set of ids, so a new area cannot take the id of a
// mine either.
bool IsTaken(const Town& town, const std::string& id) {
    const auto inFactory = [&](const auto& factory) { return factory && factory->Id == id; };
    const auto inArea = [&](const Area& area) {
        return area.Id == id || std::ranges::any_of(area.Factories, inFactory);
    };
    const auto inPlot = [&](const Plot& plot) { return plot.Id == id || std::ranges::any_of(plot.Areas, inArea); };
    return FindBy(town.Mines, &Mine::Id, id) != nullptr || std::ranges::any_of(town.Plots, inPlot);
}

void Install(Registry& registry) {
    registry.OnAccountCreated(
        [](const Context& player, const Preset& preset) { player.Own<Town>() = MakeTown(player, preset); });
    registry.Field("Account", "landPlots", [](const Context& player) { return PlotsValue(player.Own<Town>()); });
    registry.Field("Account", "mines", [](const Context& player) { return MinesValue(player.Own<Town>()); });
}

const Feature Towns(Install);

} // namespace

// The caller chooses the counter by member pointer, such as &Area::BoosterAmount or
// &Area::EventBoosterAmount.
int Town::CountWorkers(int Area::* kind) const {
    int workers = 0;
    for (const auto& plot : Plots) {
        for (const auto& area : plot.Areas) {
            workers += area.*kind;
        }
    }
    return workers;
}

Town MakeTown(const Context& context, const Preset& preset) {
    return TownBuilder(context, preset).Build();
}

Json PlotsValue(const Town& town) {
    auto plots = Json::Array();
    for (const auto& plot : town.Plots) {
        // The changes below are made to this JSON value, so the stored town keeps its shape.
        auto value = ToJson(plot);
        for (auto& area : value["areas"].Items()) {
            ReshapeArea(area, plot.Id);
        }
        // The client waits for a booster to show before it starts the one granted. An empty one boosts nothing.
        if (!plot.Booster && plot.GrantedBooster) {
            // A booster that is already set takes precedence, and the granted one stays out of
            // sight until then.
            const auto& granted = *plot.GrantedBooster;
            value["booster"] = ToJson(Booster{granted.StartTime, granted.StartTime, granted.BoostValue});
        }
        plots.Add(std::move(value));
    }
    return plots;
}

Json MinesValue(const Town& town) {
    auto mines = ToJson(town.Mines);
    for (auto& mine : mines.Items()) {
        mine["definition"] = DefinitionValue(mine.At("symbol").AsString());
    }
    return mines;
}

Plot& RequirePlot(const Context& player, const std::string& plotId) {
    return RequireBy(player.Own<Town>().Plots, &Plot::Id, plotId, "land plot");
}

Mine& RequireMine(const Context& player, const std::string& mineId) {
    return RequireBy(player.Own<Town>().Mines, &Mine::Id, mineId, "mine");
}

Site RequireSite(const Context& player, const std::string& areaId) {
    for (auto& plot : player.Own<Town>().Plots) {
        if (auto* area = FindBy(plot.Areas, &Area::Id, areaId)) {
            // The definition is found by the stored position, not by the place in the vector,
            // since the two differ once an area is missing or was opened out of order.
            return {plot, *area, AreaDefinitionOf(player, plot.Name, area->LandPlotPosition)};
        }
    }
    throw Refusal(fmt::format("Unknown area \"{}\"", areaId));
}

void RequireLandFor(const Context& player, const std::string& symbol) {
    // Looks at the plot's definition, so an area that is not open yet counts as well. A flexible
    // area names no symbol and does not.
    const auto hasArea = [&](const Plot& plot) {
        return FindBy(PlotDefinitionOf(player, plot.Name).Areas, &AreaDefinition::Symbol, symbol) != nullptr;
    };
    Require(std::ranges::any_of(player.Own<Town>().Plots, hasArea), "No unlocked plot has an area for {}", symbol);
}

void RequireNewId(const Context& player, const std::string& id) {
    Require(!id.empty() && id.size() <= LongestId, "An id has 1 to {} characters", LongestId);
    Require(!IsTaken(player.Own<Town>(), id), "The id \"{}\" is taken", id);
}

void AddArea(const Context& player, Plot& plot, int position, const std::string& areaId) {
    Require(FindBy(plot.Areas, &Area::LandPlotPosition, position) == nullptr, "The area is already unlocked");
    RequireNewId(player, areaId);
    // The definition is looked up before the vector grows, so a position that does not exist is
    // refused with the plot unchanged. Growing may move the other areas, which ends references to
    // them. A flexible area starts without a symbol.
    plot.Areas.push_back({areaId, position, AreaDefinitionOf(player, plot.Name, position).Symbol});
}

} // namespace Trelk::Sandbox
