/*
 * Serves the levels and the game's rules to clients, and checks them when content is validated.
 * Other code relies on these checks: LevelIndexOf searches an ascending list, and the refill loop
 * of the battery needs positive steps.
 */
#include "sandbox/account/GameContent.h"

#include "sandbox/core/Feature.h"

namespace Trelk::Sandbox {
namespace {

Json Levels(const Context& context) {
    auto levels = Json::Array();
    for (const int points : context.Config<GameContent>().LevelPoints) {
        // The size is read before the entry is added, so the first index is 0.
        levels.Add(Json::Object({{"index", levels.Size()}, {"points", points}}));
    }
    return levels;
}

void Install(Registry& registry) {
    registry.Query("levels", Levels);
    registry.Serve("gameConfiguration", &GameContent::GameConfiguration);
    registry.Serve("features", &GameContent::Features);
    registry.Serve("worldMapConfiguration", &GameContent::WorldMapConfiguration);
    registry.Serve("shop", &GameContent::Shop);
    registry.Serve("pendrelLinks", &GameContent::PendrelLinks);
}

const Feature Game(Install);

} // namespace

// Finds the first level that starts above the experience and steps back one. With starts at 0, 100
// and 250, 99 gives 0, 100 gives 1 and 300 gives 2. Starting at 0 keeps the result from being -1
// for experience of 0 or more.
int GameContent::LevelIndexOf(int64_t experience) const {
    return static_cast<int>(std::ranges::upper_bound(LevelPoints, experience) - LevelPoints.begin()) - 1;
}

void GameContent::Check(const ContentCheck& check) const {
    // The search looks for a neighbour that is not greater than the one before, so 0, 100, 100
    // fails too. Emptiness is tested before front() is read.
    check.At("levelPoints")
        .That(!LevelPoints.empty() && LevelPoints.front() == 0 &&
                  std::ranges::adjacent_find(LevelPoints, std::greater_equal()) == LevelPoints.end(),
              "must ascend from 0");
    const auto& rules = GameConfiguration;
    check.At("gameConfiguration")
        .That(rules.MaxPower > 0 && rules.PowerPerRefill > 0 && rules.MillisecondsToRefill > 0, "power must refill");

    const auto workers = check.At("areaBoostConfiguration");
    workers.That(rules.AreaBoostConfiguration.UnlockLevelIndex >= 2, "the tutorial needs an unlock index of 2 or more");
    for (const float reduction : rules.AreaBoostConfiguration.TimeReductions) {
        // A share of 0.25 leaves three quarters of a run; a share of 1 would leave no time at all.
        workers.That(reduction >= 0 && reduction < 1, "a time reduction lies from 0 to below 1");
    }
    for (const auto& preset : check.Get<PresetContent>().Presets) {
        CheckLevelIndex(check.At("the ready-made account " + preset.Name), preset.LevelIndex);
    }
}

// With three levels, 0 to 2 pass. An empty list has a last index of -1, so no index passes.
void CheckLevelIndex(const ContentCheck& check, int levelIndex) {
    check.That(levelIndex >= 0 && levelIndex <= check.Get<GameContent>().LastLevelIndex(),
               "asks for a level that does not exist");
}

} // namespace Trelk::Sandbox
