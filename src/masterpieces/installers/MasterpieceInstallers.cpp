/*
 * Binds the two factories of the masterpiece area, and is the place where their templates get
 * their asset paths. Each installer fills a struct of templates and registers a function that
 * creates the factory from it.
 */
#include "masterpieces/installers/MasterpieceInstallers.h"

#include "masterpieces/factories/MasterpieceFactory.h"
#include "masterpieces/factories/WorldMapFactory.h"

namespace Trelk::Core::inline Installers {

void WorldMapInstaller::InstallBindings(Container& container) {
    const WorldMapPrefabs prefabs{
        .WorldMap = Template("masterpieces/map/MasterpieceMap"),
        .EventWorldMap = Template("masterpieces/map/EventMasterpieceMap"),
        .BaseUIViewPrefab = Template("masterpieces/map/BaseUI"),
        .MasterpieceUIViewPrefab = Template("masterpieces/map/MasterpieceUI"),
        .PreviousMasterpieceUIViewPrefab = Template("masterpieces/map/PreviousMasterpieceUI"),
        .MasterpieceRewardUIViewPrefab = Template("masterpieces/map/ChestUI"),
        .PreviousMasterpieceRewardUIViewPrefab = Template("masterpieces/map/PreviousChestUI"),
        .DefaultMasterpieceVisualPrefab = Template("masterpieces/DefaultVisuals"),
    };
    // The templates are captured by value because the function may run after this local is gone.
    // Only the container and the templates are passed to Create; the PlotFactory and CameraView
    // that the constructor also takes have to come from the container.
    container.BindFactory<WorldMapFactory>(
        [prefabs](Container& from) { return from.Create<WorldMapFactory>(from, prefabs); });
}

void MasterpieceInstaller::InstallBindings(Container& container) {
    const MasterpieceRowTemplates rows{
        .ResourceProgressRowView = Template("masterpieces/rows/ResourceProgressRow"),
        .LeaderboardRowView = Template("masterpieces/rows/LeaderboardRow"),
        .InputView = Template("masterpieces/rows/InputRow"),
        .LeaderboardRewardRowView = Template("masterpieces/rows/RankRewardRow"),
        .MasterpieceRewardRowView = Template("masterpieces/rows/StageRewardRow"),
        .SquadLeaderboardRow = Template("masterpieces/rows/SquadRow"),
    };
    // The container and the rows are all that this constructor takes, so no other service has to
    // be bound for it.
    container.BindFactory<MasterpieceFactory>(
        [rows](Container& from) { return from.Create<MasterpieceFactory>(from, rows); });
}

} // namespace Trelk::Core::inline Installers
