/*
 * Keeps the level of each of a player's buildings and raises it against a cost. The content lists
 * one definition for each level of each type, and Find is the common way to ask whether a level
 * exists, for upgrades as for the checks of content. MakePlayerBase sets up the buildings of an
 * account from a preset; UpgradeBuilding then moves one building up by one level at a time.
 */
#include "sandbox/buildings/Buildings.h"

#include "sandbox/account/Account.h"
#include "sandbox/account/GameContent.h"
#include "sandbox/core/Feature.h"

namespace Trelk::Sandbox {
namespace {

/// What it takes to reach a level.
struct LevelDefinition : Building {
    int RequiredAccountLevel = 0;
    std::vector<Resource> UpgradeCost;
    std::vector<Building> RequiredBuildings;
};
BOOST_DESCRIBE_STRUCT(LevelDefinition, (Building), (RequiredAccountLevel, UpgradeCost, RequiredBuildings))

struct BuildingContent {
    static constexpr auto File = "buildings.json";

    // These types start at level 1 instead of 0.
    std::vector<std::string> BuiltFromTheStart;
    std::vector<LevelDefinition> BuildingLevels;

    // Null means that the type has no such level, which UpgradeBuilding takes as the end of its
    // levels.
    const LevelDefinition* Find(const Building& building) const {
        const auto found = std::ranges::find_if(BuildingLevels, [&](const auto& definition) {
            return definition.Type == building.Type && definition.Level == building.Level;
        });
        return found == BuildingLevels.end() ? nullptr : &*found;
    }

    void Check(const ContentCheck& check) const {
        std::map<std::string, int> nextLevels;
        for (const auto& definition : BuildingLevels) {
            const auto entry = check.At(fmt::format("{} level {}", definition.Type, definition.Level));
            // A type's counter starts at 0 and goes up with each entry, so its levels must stand
            // in the file as 0, 1, 2 and so on. MakePlayerBase relies on this order.
            entry.That(definition.Level == nextLevels[definition.Type]++, "the levels of a building count up from 0");
            entry.That(definition.UpgradeCost.size() <= 1, "the client shows a cost of one resource only");
            CheckLevelIndex(entry, definition.RequiredAccountLevel);
            CheckAmounts(entry, definition.UpgradeCost);
            for (const auto& required : definition.RequiredBuildings) {
                CheckBuildingLevel(entry, required);
            }
        }
        for (const auto& type : BuiltFromTheStart) {
            CheckBuildingLevel(check.At("builtFromTheStart"), {type, 1});
        }
    }
};
BOOST_DESCRIBE_STRUCT(BuildingContent, (), (BuiltFromTheStart, BuildingLevels))

Json UpgradeBuilding(const Call& call) {
    auto& base = call.Own<PlayerBase>();
    auto& building = RequireBy(base.Buildings, &Building::Type, call.Argument("buildingType"), "building");
    const auto* next = call.Config<BuildingContent>().Find({building.Type, building.Level + 1});
    Require(next != nullptr, "{} is at its last level", building.Type);
    RequireLevel(call, next->RequiredAccountLevel, "The upgrade");
    for (const auto& required : next->RequiredBuildings) {
        // A type that the base does not hold counts as level 0.
        Require(base.LevelOf(required.Type) >= required.Level, "The upgrade needs {} at level {}", required.Type,
                required.Level);
    }
    // Paid after all the requirements are tested, so an upgrade refused by them costs nothing, and
    // before the level rises, so a debit that throws leaves the building as it was.
    Debit(call, next->UpgradeCost);
    ++building.Level;
    call.Raise({"BUILDING_UPGRADED", building.Type});
    return Json::Object({{"building", ToJson(building)}, {"resources", ToJson(Balances(call))}});
}

void Install(Registry& registry) {
    registry.Serve<BuildingContent>("playerBaseConfiguration");
    registry.OnAccountCreated(
        [](const Context& player, const Preset& preset) { player.Own<PlayerBase>() = MakePlayerBase(player, preset); });
    registry.Field("Account", "playerBase", [](const Context& player) { return player.Own<PlayerBase>().Buildings; });
    registry.Mutation("upgradeBuilding", UpgradeBuilding);
}

const Feature Buildings(Install);

} // namespace

int PlayerBase::LevelOf(const std::string& type) const {
    const auto* building = FindBy(Buildings, &Building::Type, type);
    // A missing building and a ruin both give 0.
    return building ? building->Level : 0;
}

PlayerBase MakePlayerBase(const Context& context, const Preset& preset) {
    const auto& content = context.Config<BuildingContent>();
    PlayerBase base;
    for (const auto& definition : content.BuildingLevels) {
        if (definition.Level == 0) {
            base.Buildings.push_back(
                {definition.Type, std::ranges::count(content.BuiltFromTheStart, definition.Type) > 0 ? 1 : 0});
        } else if (preset.Has(definition.RequiredAccountLevel)) {
            // Later levels overwrite earlier ones. If levels 1, 2 and 3 need account levels 0, 3
            // and 6 and the preset has 0 and 3 but not 6, the building ends at 2. Costs and
            // required buildings are not looked at. The entry is found because level 0, which adds
            // it, comes first.
            FindBy(base.Buildings, &Building::Type, definition.Type)->Level = definition.Level;
        }
    }
    return base;
}

int BuildingLevel(const Context& player, const std::string& type) {
    return player.Own<PlayerBase>().LevelOf(type);
}

bool HasBuildingLevel(const Context& context, const Building& building) {
    return context.Config<BuildingContent>().Find(building) != nullptr;
}

void CheckBuildingLevel(const ContentCheck& check, const Building& building) {
    // Reads the building content through the check, so that other content can be tested against
    // it.
    check.That(check.Get<BuildingContent>().Find(building) != nullptr,
               fmt::format("{} has no level {}", building.Type, building.Level));
}

} // namespace Trelk::Sandbox
