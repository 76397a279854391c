/*
 * Finds a building's sprite in a sparse list by stepping down through the levels.
 */
#include "world/models/BuildingSpritesContainer.h"

#include "platform/log/Log.h"

namespace Trelk::Core::inline Models {

Sprite BuildingSpritesContainer::GetSprite(BuildingType type, int level) const {
    // With SHOP looks at 0, 1, 2 and 3, level 5 tries 5 and 4, then returns the look of 3. A
    // negative level skips the loop.
    for (; level >= MIN_BUILDING_LEVEL; --level) {
        const auto found = std::ranges::find_if(
            _buildingSprites, [&](const BuildingSprite& entry) { return entry.Type == type && entry.Level == level; });
        if (found != _buildingSprites.end()) {
            return found->Look;
        }
    }
    Log::Warning("Building sprite not found for building type {0}. Returning null.", EnumName(type));
    return {};
}

} // namespace Trelk::Core::inline Models
