#pragma once

#include "platform/graphics/Sprite.h"
#include "world/models/BuildingLevelDefinitionModel.h"

namespace Trelk::Core::inline Models {

/// The looks of the base's buildings, by level.
class BuildingSpritesContainer {
public:
    static constexpr int MIN_BUILDING_LEVEL = 0;

    /// The look that a building has from a level on.
    struct BuildingSprite {
        BuildingType Type;
        int Level;
        Sprite Look;
    };

    explicit BuildingSpritesContainer(std::vector<BuildingSprite> buildingSprites)
        : _buildingSprites(std::move(buildingSprites)) {}

    /// The look of that level or of the nearest one below; none, with a warning, when there is no such look.
    Sprite GetSprite(BuildingType type, int level) const;
    Sprite GetSprite(const BuildingLevelDefinitionModel& level) const { return GetSprite(level.Type, level.Level); }

private:
    std::vector<BuildingSprite> _buildingSprites;
};

} // namespace Trelk::Core::inline Models
