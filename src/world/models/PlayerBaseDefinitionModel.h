#pragma once

#include "platform/reactive/ObservableMap.h"
#include "world/models/BuildingLevelDefinitionModel.h"

namespace Trelk::Core::inline Models {

/// The configured levels of all buildings.
class PlayerBaseDefinitionModel {
public:
    /// Levels that are already known stay the same objects and take the fresh values. Links each level to the next.
    void UpdateFrom(const PlayerBaseDefinitionModel& other);

    /// Raises for a level that is not configured.
    std::shared_ptr<BuildingLevelDefinitionModel> GetBuildingDefinition(BuildingType type, int level) const;
    /// Null for a level that is not configured.
    std::shared_ptr<BuildingLevelDefinitionModel> TryGetBuildingDefinition(BuildingType type, int level) const;
    bool HasBuildingDefinition(BuildingType type, int level) const {
        return TryGetBuildingDefinition(type, level) != nullptr;
    }

    ObservableMap<std::string, std::shared_ptr<BuildingLevelDefinitionModel>> BuildingDefinitions;
};

} // namespace Trelk::Core::inline Models
