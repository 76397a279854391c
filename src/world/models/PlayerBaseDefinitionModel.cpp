/*
 * Merges freshly loaded building levels into the known ones and looks levels up by the id made of
 * type and level.
 */
#include "world/models/PlayerBaseDefinitionModel.h"

#include "backend/utils/CollectionDiff.h"

namespace Trelk::Core::inline Models {

void PlayerBaseDefinitionModel::UpdateFrom(const PlayerBaseDefinitionModel& other) {
    CollectionDiff::ApplyDiff(BuildingDefinitions, other.BuildingDefinitions);
    // Runs after the diff, so that new levels are already in the map when the links are made. At
    // relies on the diff having left only ids that the other model has too.
    for (const auto& [id, definition] : BuildingDefinitions) {
        // A level that the diff has just added may be the other model's own object, which needs no
        // copying onto itself.
        if (const auto& fresh = other.BuildingDefinitions.At(id); fresh != definition) {
            definition->UpdateFrom(*fresh);
        }
        // The link is looked up in this model's map, so it points at the objects kept here; at the
        // last level the lookup gives null, which also clears an outdated link.
        definition->UpgradeDefinition.Set(TryGetBuildingDefinition(definition->Type, definition->Level + 1));
    }
}

std::shared_ptr<BuildingLevelDefinitionModel> PlayerBaseDefinitionModel::GetBuildingDefinition(BuildingType type,
                                                                                               int level) const {
    return BuildingDefinitions.At(BuildingLevelDefinitionModel::GetDefinitionId(type, level));
}

std::shared_ptr<BuildingLevelDefinitionModel> PlayerBaseDefinitionModel::TryGetBuildingDefinition(BuildingType type,
                                                                                                  int level) const {
    return BuildingDefinitions.GetOrDefault(BuildingLevelDefinitionModel::GetDefinitionId(type, level));
}

} // namespace Trelk::Core::inline Models
