/*
 * Keeps the list of a town's buildings, finds them by type and checks upgrade requirements against
 * their levels.
 */
#include "world/models/PlayerBaseModel.h"

#include "backend/utils/CollectionDiff.h"

namespace Trelk::Core::inline Models {

void PlayerBaseModel::UpdateFrom(const PlayerBaseModel& other) {
    CollectionDiff::ApplyDiff(BuildingInstances, other.BuildingInstances.Items());
}

std::shared_ptr<BuildingModel> PlayerBaseModel::GetBuilding(BuildingType type) const {
    return BuildingInstances.Find([&](const auto& building) { return building->Type() == type; });
}

std::shared_ptr<BuildingModel> PlayerBaseModel::GetOrCreateBuilding(BuildingType type) {
    auto building = GetBuilding(type);
    if (!building) {
        // This definition is made on the spot instead of coming from PlayerBaseDefinitionModel, so
        // its UpgradeDefinition stays null and HasUpgrade is false. It is set before the building
        // enters the observed list, as Type and Id read it.
        building = std::make_shared<BuildingModel>(std::make_shared<BuildingLevelDefinitionModel>(type, 0));
        BuildingInstances.Add(building);
    }
    return building;
}

// An empty list of requirements passes. A missing building fails even a requirement of level 0.
bool PlayerBaseModel::HasRequiredBuildingsForUpgrade(const BuildingLevelDefinitionModel& definition) const {
    return std::ranges::all_of(definition.RequiredBuildings, [this](const BuildingRequirementModel& required) {
        const auto building = GetBuilding(required.Type);
        return building && building->Level() >= required.Level;
    });
}

} // namespace Trelk::Core::inline Models
