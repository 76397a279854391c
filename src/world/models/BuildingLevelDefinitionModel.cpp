/*
 * Builds the id and the display name of a building level from its type, and refreshes its
 * requirements and cost in place.
 */
#include "world/models/BuildingLevelDefinitionModel.h"

#include "backend/utils/CollectionDiff.h"
#include "state/models/ResourceModel.h"

namespace Trelk::Core::inline Models {

// This is the key of PlayerBaseDefinitionModel::BuildingDefinitions, so entries must be stored
// under exactly this format to be found.
std::string BuildingLevelDefinitionModel::GetDefinitionId(BuildingType type, int level) {
    return fmt::format("{}_{}", type, level);
}

std::string BuildingLevelDefinitionModel::Name() const {
    return ReplaceAll(EnumName(Type), "_", " ");
}

void BuildingLevelDefinitionModel::UpdateFrom(const BuildingLevelDefinitionModel& other) {
    RequiredAccountLevel.Set(other.RequiredAccountLevel.Value());
    RequiredBuildings = other.RequiredBuildings;
    CollectionDiff::ApplyDiff(RequiredResources, other.RequiredResources.Items());
}

} // namespace Trelk::Core::inline Models
