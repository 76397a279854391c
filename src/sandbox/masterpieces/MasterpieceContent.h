#pragma once

#include "platform/numerics/BigInteger.h"
#include "sandbox/core/Content.h"

namespace Trelk::Sandbox {

/// One resource that a build needs, and what giving a unit of it costs and earns.
struct Material {
    std::string Symbol;
    double Target = 0;
    float ConsumedPowerPerUnit = 0;
    int PointsPerUnit = 0;
    int ExperiencePerUnit = 0;
};
BOOST_DESCRIBE_STRUCT(Material, (), (Symbol, Target, ConsumedPowerPerUnit, PointsPerUnit, ExperiencePerUnit))

/// A reward is a member of the schema's union `Item`, written with its "__typename".
using Rewards = std::vector<Json>;

struct RewardStage {
    int RequiredMasterpiecePoints = 0;
    Sandbox::Rewards Rewards;
    Sandbox::Rewards BattlePassRewards;
};
BOOST_DESCRIBE_STRUCT(RewardStage, (), (RequiredMasterpiecePoints, Rewards, BattlePassRewards))

/// For every rank down to `Top`.
struct RankReward {
    int Top = 0;
    Sandbox::Rewards Rewards;
};
BOOST_DESCRIBE_STRUCT(RankReward, (), (Top, Rewards))

BOOST_DEFINE_ENUM_CLASS(MasterpieceType, SOLO, SQUAD)

/// The builds of the town, or of one event, which follow each other without end.
struct Series {
    std::optional<int> EventId;
    /// Taken in turn.
    std::vector<std::string> Names;
    MasterpieceType Type = MasterpieceType::SOLO;
    std::string AddressableLabel;
    /// How long the rivals take without help.
    double HoursToBuild = 0;
    std::vector<Material> Resources;
    std::vector<RewardStage> RewardStages;
    std::vector<RankReward> LeaderboardRewards;
};
BOOST_DESCRIBE_STRUCT(Series, (),
                      (EventId, Names, Type, AddressableLabel, HoursToBuild, Resources, RewardStages,
                       LeaderboardRewards))

/// What the players of an event compete for: it grows with every point given to the event's builds.
struct PrizePool {
    std::string Symbol;
    BigInteger Base;
    int64_t PerPoint = 0;
};
BOOST_DESCRIBE_STRUCT(PrizePool, (), (Symbol, Base, PerPoint))

struct MasterpieceContent {
    static constexpr auto File = "masterpieces.json";

    int RivalsPerBuild = 0;
    /// How many of each series were finished before the first launch.
    int EarlierBuilds = 0;
    Sandbox::PrizePool PrizePool;
    std::vector<std::string> SquadNames;
    std::vector<Sandbox::Series> Series;

    void Check(const ContentCheck& check) const;
};
BOOST_DESCRIBE_STRUCT(MasterpieceContent, (), (RivalsPerBuild, EarlierBuilds, PrizePool, SquadNames, Series))

} // namespace Trelk::Sandbox
