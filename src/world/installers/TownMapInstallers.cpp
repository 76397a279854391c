/*
 * Turns fixed tables of templates and sprite paths into the container bindings that the town map
 * draws from. Building sprites are entered sparsely: a look appears once, at the level where it
 * starts, and BuildingSpritesContainer::GetSprite walks down from the asked level to find it. A
 * new kind of building therefore needs a row or list entry here and sprites under the matching
 * names.
 */
#include "world/installers/TownMapInstallers.h"

#include "platform/text/Strings.h"
#include "world/factories/LandPlotFactory.h"
#include "world/factories/PlayerBaseFactory.h"
#include "world/models/BuildingSpritesContainer.h"

namespace Trelk::Core::inline Installers {
namespace {

using enum BuildingType;

/// The levels from which a building has its second and its third look.
struct Growth {
    BuildingType Type;
    int SecondLook;
    int ThirdLook;
};

// The row {RESEARCH_CENTER, 3, 6} gives the ruin at level 0, the first look at levels 1 and 2, the
// second from 3 to 5 and the third from 6 on.
constexpr Growth GrowingBuildings[] = {
    {SHOP, 2, 3},     {LAB, 2, 3},      {RESEARCH_CENTER, 3, 6}, {MASTERPIECE, 2, 3}, {EXCHANGE, 2, 3},   {VAULT, 3, 5},
    {TRANSFER, 2, 3}, {WORKSHOP, 3, 6}, {PROFICIENCY, 2, 3},     {ZIB_HUT, 2, 3},     {LAND_PLOTS, 2, 3},
};

std::vector<BuildingSpritesContainer::BuildingSprite> BuildingSprites() {
    std::vector<BuildingSpritesContainer::BuildingSprite> sprites;
    const auto add = [&](BuildingType type, int level, std::string_view look) {
        // The path is built from the enumerator's name, so SHOP with "_2" loads buildings/shop_2,
        // and renaming an enumerator means renaming its sprites.
        sprites.push_back({type, level, Sprite(fmt::format("buildings/{}{}", ToLower(EnumName(type)), look))});
    };
    for (const auto& [type, secondLook, thirdLook] : GrowingBuildings) {
        add(type, 0, "_ruin");
        add(type, 1, "_1");
        add(type, secondLook, "_2");
        add(type, thirdLook, "_3");
    }
    // A single look entered at level 0 serves the higher levels too, because the lookup falls back
    // to it.
    for (const BuildingType type : {TOKEN_SHOP, BOOSTER_HUT, MASTERPIECE_EVENT}) {
        add(type, 0, "");
    }
    return sprites;
}

} // namespace

void LandPlotInstaller::InstallBindings(Container& container) {
    const LandPlotContainer landPlots{
        .LandPlotDataList = {{"Meadow", Template("world/plots/LandPlotEarth")},
                             {"Riverside", Template("world/plots/LandPlotRiverside")},
                             {"Cinderfield", Template("world/plots/LandPlotCinderfield")},
                             {"Lagoon", Template("world/plots/LandPlotLagoon")},
                             {"Ironworks", Template("world/plots/LandPlotIronworks")},
                             {"Highlands", Template("world/plots/LandPlotHighlands")},
                             {"BlossomGarden", Template("world/plots/LandPlotBlossomGarden")},
                             {"FrostHollow", Template("world/plots/LandPlotFrostHollow")}},
        .LandPlotUI = Template("world/LandPlotUI"),
    };
    container.BindInstance(std::make_shared<LandPlotContainer>(landPlots));
    container.Bind<LandPlotFactory>();
}

void PlayerBaseInstaller::InstallBindings(Container& container) {
    // While ByType is empty, GetBuildingUiPrefab answers with the default overlay whatever the
    // type.
    const BuildingUiPrefabs overlays{.DefaultUIPrefab = Template("world/BuildingUI"), .ByType = {}};
    // The factory keeps a reference to the container and instantiates overlays through it later,
    // so the container must outlive it.
    container.BindInstance(std::make_shared<PlayerBaseFactory>(overlays, container));
    container.BindInstance(std::make_shared<BuildingSpritesContainer>(BuildingSprites()));
}

} // namespace Trelk::Core::inline Installers
