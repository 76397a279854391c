#pragma once

#include "sandbox/core/Context.h"
#include "sandbox/masterpieces/MasterpieceContent.h"
#include "sandbox/players/Players.h"

namespace Trelk::Sandbox {

/// One build, kept under its id. Only what players gave is stored: the rivals' share follows from the time.
struct Masterpiece {
    static constexpr auto Collection = "masterpieces";

    int Id = 0;
    std::string Name;
    std::optional<int> EventId;
    DateTime StartedAt;
    bool IsFinished = false;
    /// By uid, then by symbol.
    std::map<std::string, std::map<std::string, double>> Gifts;
};
BOOST_DESCRIBE_STRUCT(Masterpiece, (), (Id, Name, EventId, StartedAt, IsFinished, Gifts))

/// Refuses the request when there is no such build.
Masterpiece& RequireMasterpiece(const Context& context, int id);

const Series& SeriesOf(const Context& context, const Masterpiece& build);

/// What players and rivals together have given of a material.
double CollectedOf(const Context& context, const Masterpiece& build, const Material& material);

/// The points of every player and rival who has given something, by uid.
std::map<std::string, double> PointsOn(const Context& context, const Masterpiece& build);

Leaderboard RankingOn(const Context& context, const Masterpiece& build);

} // namespace Trelk::Sandbox
