#include "masterpieces/factories/WorldMapFactory.h"

#include "masterpieces/models/MasterpieceModel.h"
#include "platform/reactive/ScopeExit.h"
#include "platform/storage/Files.h"
#include "support/Game.h"
#include "support/LoggedErrors.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace Trelk::Core {
namespace {

// The server names a build's look; only a look of the catalogue is ever loaded, even where a label that names a
// drive or holds a backslash would reach a file that is there.
TEST(MasterpieceVisuals, ALabelLeadsOnlyToALookOfTheCatalogue) {
    const std::filesystem::path catalogue = AssetPath("templates/masterpieces");
    const ScopeExit removed([&] {
        std::filesystem::remove_all(catalogue / "c:statue");
        std::filesystem::remove_all(catalogue / "c\\statue");
    });
    for (const char* folder : {"c:statue", "c\\statue"}) {
        std::filesystem::create_directories(catalogue / folder);
        std::filesystem::copy_file(catalogue / "statue/Visuals.qml", catalogue / folder / "Visuals.qml");
        ASSERT_TRUE(Template::Exists(fmt::format("masterpieces/{}/Visuals", folder))) << folder;
    }
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"statue", "masterpieces/statue/Visuals"},
        {"palace", "masterpieces/palace/Visuals"},
        {"", std::nullopt},
        {"unknown", std::nullopt},
        {"../map", std::nullopt},
        {"statue/../../ui", std::nullopt},
        {"/etc", std::nullopt},
        {"C:statue", std::nullopt},
        {"c:statue", std::nullopt},
        {"c\\statue", std::nullopt},
    };
    for (const auto& [label, expected] : cases) {
        const auto visual = WorldMapFactory::VisualOf(label);
        EXPECT_EQ(visual ? std::optional(visual->Name()) : std::nullopt, expected) << label;
    }
}

class MasterpieceVisualsInGame : public Testing::Game {};

// A look that is in the catalogue but does not compile must not end the build of the map.
TEST_F(MasterpieceVisualsInGame, ALookThatDoesNotLoadGivesWayToTheDefault) {
    Launch();
    const std::filesystem::path folder = AssetPath("templates/masterpieces/unloadable");
    std::filesystem::create_directories(folder);
    const ScopeExit removed([&] { std::filesystem::remove_all(folder); });
    std::ofstream(folder / "Visuals.qml") << "import QtQuick\nItem { this is not a template\n";
    ASSERT_TRUE(WorldMapFactory::VisualOf("unloadable"));

    auto masterpiece = std::make_shared<MasterpieceModel>();
    masterpiece->Name.Set("Unloadable");
    masterpiece->AddressableLabel.Set("unloadable");
    EXPECT_NO_THROW(Await(Resolve<WorldMapFactory>().CreateMasterpieceVisual(masterpiece, true, Node())));
    EXPECT_EQ(Testing::TimesLogged("Failed to load masterpiece visual for Unloadable"), 1);

    // A look that loads says nothing of it.
    masterpiece->Name.Set("Statue");
    masterpiece->AddressableLabel.Set("statue");
    Await(Resolve<WorldMapFactory>().CreateMasterpieceVisual(masterpiece, true, Node()));
    EXPECT_EQ(Testing::TimesLogged("Failed to load masterpiece visual for Statue"), 0);
}

} // namespace
} // namespace Trelk::Core
