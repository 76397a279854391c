#pragma once

#include "platform/reactive/ObservableList.h"
#include "world/models/BuildingModel.h"

namespace Trelk::Core::inline Models {

/// The buildings of a player's town.
class PlayerBaseModel {
public:
    void UpdateFrom(const PlayerBaseModel& other);

    /// Null when the base has no such building.
    std::shared_ptr<BuildingModel> GetBuilding(BuildingType type) const;
    /// A missing building is added as a ruin that cannot be restored.
    std::shared_ptr<BuildingModel> GetOrCreateBuilding(BuildingType type);
    bool HasRequiredBuildingsForUpgrade(const BuildingLevelDefinitionModel& definition) const;

    ObservableList<std::shared_ptr<BuildingModel>> BuildingInstances;
};

/// What the town's building views share.
struct PlayerBaseViewModel {
    Property<std::shared_ptr<BuildingModel>> NextBuildingToRestore;
    Property<bool> IsBuildingUpgradeAnimationRunning;
};

} // namespace Trelk::Core::inline Models
