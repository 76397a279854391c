#pragma once

#include "sandbox/account/Resources.h"
#include "sandbox/core/Context.h"

namespace Trelk::Sandbox {

/// What one level of a factory or mine costs to reach and yields in a run.
struct ProducerLevel {
    std::vector<Resource> Cost;
    Resource Output;
    int MillisecondsPerCompletion = 0;
};
BOOST_DESCRIBE_STRUCT(ProducerLevel, (), (Cost, Output, MillisecondsPerCompletion))

struct FactoryLevel : ProducerLevel {
    std::vector<Resource> Input;
    int BatteryCost = 1;
};
BOOST_DESCRIBE_STRUCT(FactoryLevel, (ProducerLevel), (Input, BatteryCost))

struct MineLevel : ProducerLevel {
    bool AdAvailable = true;
};
BOOST_DESCRIBE_STRUCT(MineLevel, (ProducerLevel), (AdAvailable))

/// A kind of factory. Its id is the symbol that it makes.
struct FactoryDefinition {
    std::string Id;
    std::string DisplayName;
    int ExperiencePerOutput = 0;
    std::vector<FactoryLevel> Levels;
};
BOOST_DESCRIBE_STRUCT(FactoryDefinition, (), (Id, DisplayName, ExperiencePerOutput, Levels))

struct FactorySlot {
    int RequiredLevel = 0;
    Resource Cost;
};
BOOST_DESCRIBE_STRUCT(FactorySlot, (), (RequiredLevel, Cost))

/// What it costs to put a factory into a flexible area, and into each slot of a fixed one.
struct FactoryBuildingCost {
    std::string Symbol;
    Resource FlexibleBuildingCost;
    std::vector<FactorySlot> FixedBuildingCosts;
};
BOOST_DESCRIBE_STRUCT(FactoryBuildingCost, (), (Symbol, FlexibleBuildingCost, FixedBuildingCosts))

struct FactoryContent {
    static constexpr auto File = "factories.json";

    std::vector<FactoryDefinition> FactoryDefinitions;
    std::vector<FactoryBuildingCost> FactoryBuildingCosts;

    void Check(const ContentCheck& check) const;
};
BOOST_DESCRIBE_STRUCT(FactoryContent, (), (FactoryDefinitions, FactoryBuildingCosts))

/// A kind of mine. Its id is the symbol that it yields.
struct MineDefinition {
    std::string Id;
    std::vector<MineLevel> Levels;
};
BOOST_DESCRIBE_STRUCT(MineDefinition, (), (Id, Levels))

struct MineContent {
    static constexpr auto File = "mines.json";

    std::vector<MineDefinition> MineDefinitions;

    void Check(const ContentCheck& check) const;
};
BOOST_DESCRIBE_STRUCT(MineContent, (), (MineDefinitions))

BOOST_DEFINE_ENUM_CLASS(AreaType, Factory, Mine, ZibHut)

/// One place on a land plot.
struct AreaDefinition {
    AreaType Type = AreaType::Factory;
    /// None for a flexible area, which the player buys and then gives a symbol.
    std::optional<std::string> Symbol;
    int FactorySlotsCount = 0;
    float RefundFactor = 0;
    std::optional<Resource> Cost;
    bool WorkerHut = true;

    bool IsFlexible() const { return !Symbol; }
};
BOOST_DESCRIBE_STRUCT(AreaDefinition, (), (Type, Symbol, FactorySlotsCount, RefundFactor, Cost, WorkerHut))

struct PlotDefinition {
    std::string Name;
    int UnlockLevel = 0;
    bool AlwaysVisible = false;
    /// The skin of the event that brings the plot.
    std::optional<std::string> EventName;
    std::vector<AreaDefinition> Areas;
};
BOOST_DESCRIBE_STRUCT(PlotDefinition, (), (Name, UnlockLevel, AlwaysVisible, EventName, Areas))

/// The plots in the town's order. Every player starts with the first.
struct PlotContent {
    static constexpr auto File = "plots.json";

    std::vector<PlotDefinition> LandPlotDefinitions;

    void Check(const ContentCheck& check) const;
};
BOOST_DESCRIBE_STRUCT(PlotContent, (), (LandPlotDefinitions))

BOOST_DEFINE_ENUM_CLASS(ZibRarity, Common, Rare, Legendary)

struct ZibCard {
    std::string DisplayName;
    std::string ImageUrl;
    ZibRarity Rarity = ZibRarity::Common;
    bool IsOneOfOne = false;
};
BOOST_DESCRIBE_STRUCT(ZibCard, (), (DisplayName, ImageUrl, Rarity, IsOneOfOne))

/// A creature, and what it adds to its hut in every cycle.
struct Zib {
    Resource Production;
    ZibCard Meta;
};
BOOST_DESCRIBE_STRUCT(Zib, (), (Production, Meta))

/// The creatures that every player has.
struct ZibContent {
    static constexpr auto File = "zibs.json";

    int MillisecondsPerCompletion = 0;
    std::vector<Zib> Zibs;

    void Check(const ContentCheck& check) const;
};
BOOST_DESCRIBE_STRUCT(ZibContent, (), (MillisecondsPerCompletion, Zibs))

// Each of these refuses the request when there is no such entry.
const FactoryDefinition& FactoryDefinitionOf(const Context& context, const std::string& symbol);
const MineDefinition& MineDefinitionOf(const Context& context, const std::string& symbol);
const PlotDefinition& PlotDefinitionOf(const Context& context, const std::string& name);
const AreaDefinition& AreaDefinitionOf(const Context& context, const std::string& plotName, int position);
/// The level and price of a slot in an area that makes the symbol.
FactorySlot SlotOf(const Context& context, const AreaDefinition& area, const std::string& symbol, int slot);

/// For other content files: a factory makes the symbol.
void CheckFactorySymbol(const ContentCheck& check, const std::string& symbol);

} // namespace Trelk::Sandbox
