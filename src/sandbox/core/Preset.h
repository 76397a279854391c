#pragma once

#include "sandbox/core/Content.h"

namespace Trelk::Sandbox {

/// How far a ready-made account has come. Each feature works out its own share from this.
struct Preset {
    std::string Name;
    int LevelIndex = 0;
    /// What the earlier levels offer is unlocked, researched and built; what this level offers is left to do.
    bool IsDeveloped = false;
    /// The amount held of each researched resource.
    double Stock = 0;
    double Coins = 0;
    /// What the quests claimed so far have earned, which sets the rank.
    int64_t QuestPoints = 0;

    bool Has(int requiredLevelIndex) const { return IsDeveloped && requiredLevelIndex < LevelIndex; }
};
BOOST_DESCRIBE_STRUCT(Preset, (), (Name, LevelIndex, IsDeveloped, Stock, Coins, QuestPoints))

/// The ready-made accounts.
struct PresetContent {
    static constexpr auto File = "accounts.json";

    std::vector<Preset> Presets;

    void Check(const ContentCheck& check) const { check.Unique(Presets, &Preset::Name); }
};
BOOST_DESCRIBE_STRUCT(PresetContent, (), (Presets))

} // namespace Trelk::Sandbox
