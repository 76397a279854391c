#pragma once

#include "sandbox/account/Account.h"
#include "sandbox/town/TownContent.h"

namespace Trelk::Sandbox {

/// A window in which the factories of a plot run faster.
struct Booster {
    DateTime StartTime;
    DateTime EndTime;
    float BoostValue = 0;
};
BOOST_DESCRIBE_STRUCT(Booster, (), (StartTime, EndTime, BoostValue))

/// What a factory and a mine have in common: a level, and the record of the current run.
struct Producer {
    std::string Id;
    int Level = 0;
    int CurrentRunLevel = 0;
    std::optional<DateTime> StartedAt;
    std::optional<DateTime> ClaimedAt;
    int UnclaimedUnitsBeforeCurrentRun = 0;
};
BOOST_DESCRIBE_STRUCT(Producer, (), (Id, Level, CurrentRunLevel, StartedAt, ClaimedAt, UnclaimedUnitsBeforeCurrentRun))

/// A factory makes the symbol of its area.
struct Factory : Producer {
    /// What the workers cut from the run, fixed at its start.
    float CurrentTimeReduction = 0;
    std::vector<Booster> Boosters;
};
BOOST_DESCRIBE_STRUCT(Factory, (Producer), (CurrentTimeReduction, Boosters))

struct Mine : Producer {
    std::string Symbol;
    float BoostValue = 0;
    bool BoostedNextRun = false;
};
BOOST_DESCRIBE_STRUCT(Mine, (Producer), (Symbol, BoostValue, BoostedNextRun))

/// An area exists once its research is claimed or, if it is flexible, once it is bought.
struct Area {
    std::string Id;
    int LandPlotPosition = 0;
    std::optional<std::string> Symbol;
    /// Workers.
    int BoosterAmount = 0;
    int EventBoosterAmount = 0;
    /// By slot.
    std::vector<std::optional<Factory>> Factories;
};
BOOST_DESCRIBE_STRUCT(Area, (), (Id, LandPlotPosition, Symbol, BoosterAmount, EventBoosterAmount, Factories))

struct Plot {
    std::string Id;
    std::string Name;
    std::vector<Area> Areas;
    std::optional<Sandbox::Booster> Booster;
    /// The booster that an ad has paid for, until the client starts it.
    std::optional<Sandbox::Booster> GrantedBooster;
};
BOOST_DESCRIBE_STRUCT(Plot, (), (Id, Name, Areas, Booster, GrantedBooster))

/// A player's land and what stands on it. The client makes the ids, so they are unique within one town only.
struct Town {
    static constexpr auto Collection = "towns";

    std::vector<Plot> Plots;
    std::vector<Mine> Mines;
    /// When each creature hut was last emptied, by symbol.
    std::map<std::string, DateTime> HutsEmptiedAt;

    int CountWorkers(int Area::* kind) const;
};
BOOST_DESCRIBE_STRUCT(Town, (), (Plots, Mines, HutsEmptiedAt))

/// The client's clock is finer than the times that it sends, so a run may look not quite over when it is restarted.
inline constexpr auto RunEndTolerance = 2ms;

/// An area with its surroundings.
struct Site {
    Plot& Land;
    Area& Place;
    const AreaDefinition& Definition;
};

/// The town of a ready-made account, or of a rival.
Town MakeTown(const Context& context, const Preset& preset);

// The values of the fields `landPlots`, `mines` and `zibs`, for any town.
Json PlotsValue(const Town& town);
Json MinesValue(const Town& town);
Json ZibsValue(const Context& context, const Town& town);

// These refuse the request unless the player has such a thing.
Plot& RequirePlot(const Context& player, const std::string& plotId);
Mine& RequireMine(const Context& player, const std::string& mineId);
Site RequireSite(const Context& player, const std::string& areaId);
void RequireLandFor(const Context& player, const std::string& symbol);

/// Refuses an id from the client that is empty, overlong, or already taken in the town.
void RequireNewId(const Context& player, const std::string& id);

/// Opens an area of one of the player's plots under the client's id.
void AddArea(const Context& player, Plot& plot, int position, const std::string& areaId);

/// Pays for a producer's next level.
template <class Definition>
void Upgrade(const Context& player, Producer& producer, const Definition& definition) {
    Require(producer.Level + 1 < std::ssize(definition.Levels), "The last level is reached");
    Debit(player, definition.Levels[++producer.Level].Cost);
}

} // namespace Trelk::Sandbox
