#pragma once

#include "sandbox/core/Content.h"

namespace Trelk::Sandbox {

/// The rules for workers.
struct WorkerRules {
    int UnlockLevelIndex = 0;
    /// The share cut from a run by one worker, by two, and so on up to the most that an area takes.
    std::vector<float> TimeReductions;
    int UnlockedAmount = 0;
};
BOOST_DESCRIBE_STRUCT(WorkerRules, (), (UnlockLevelIndex, TimeReductions, UnlockedAmount))

/// The rules for power, and the client's few switches.
struct GameRules {
    float MaxPower = 0;
    float PowerPerRefill = 0;
    int MillisecondsToRefill = 0;
    WorkerRules AreaBoostConfiguration;
    int FactoryCompleteNotifLimitSeconds = 0;
    bool ShowMaintenance = false;
};
BOOST_DESCRIBE_STRUCT(GameRules, (),
                      (MaxPower, PowerPerRefill, MillisecondsToRefill, AreaBoostConfiguration,
                       FactoryCompleteNotifLimitSeconds, ShowMaintenance))

/// Levels, rules, and what the client is merely told.
struct GameContent {
    static constexpr auto File = "game.json";

    /// The experience at which each level starts.
    std::vector<int> LevelPoints;
    GameRules GameConfiguration;
    Json Features;
    Json WorldMapConfiguration;
    Json Shop;
    Json PendrelLinks;

    int LevelIndexOf(int64_t experience) const;
    int LastLevelIndex() const { return static_cast<int>(LevelPoints.size()) - 1; }
    void Check(const ContentCheck& check) const;
};
BOOST_DESCRIBE_STRUCT(GameContent, (),
                      (LevelPoints, GameConfiguration, Features, WorldMapConfiguration, Shop, PendrelLinks))

/// For other content files: a player can reach that level.
void CheckLevelIndex(const ContentCheck& check, int levelIndex);

} // namespace Trelk::Sandbox
