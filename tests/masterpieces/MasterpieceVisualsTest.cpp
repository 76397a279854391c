#include "masterpieces/factories/WorldMapFactory.h"

#include <gmock/gmock.h>

namespace Trelk::Core {
namespace {

// The server names a build's look; only a look of the catalogue is ever loaded.
TEST(MasterpieceVisuals, ALabelLeadsOnlyToALookOfTheCatalogue) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"statue", "masterpieces/statue/Visuals"},
        {"palace", "masterpieces/palace/Visuals"},
        {"", std::nullopt},
        {"unknown", std::nullopt},
        {"../map", std::nullopt},
        {"statue/../../ui", std::nullopt},
        {"/etc", std::nullopt},
        {"C:statue", std::nullopt},
    };
    for (const auto& [label, expected] : cases) {
        const auto visual = WorldMapFactory::VisualOf(label);
        EXPECT_EQ(visual ? std::optional(visual->Name()) : std::nullopt, expected) << label;
    }
}

} // namespace
} // namespace Trelk::Core
