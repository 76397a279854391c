#pragma once

#include "platform/reactive/ObservableList.h"
#include "platform/reactive/Property.h"
#include "state/models/BuildingType.h"

namespace Trelk::Core::inline Models {

class ResourceModel;

/// A building that must stand at `Level` or higher.
struct BuildingRequirementModel {
    BuildingType Type;
    int Level;
};

/// What it takes to bring one kind of building to one level. Level 0 is its ruin.
class BuildingLevelDefinitionModel {
public:
    BuildingLevelDefinitionModel(BuildingType type, int level) : Type(type), Level(level) {}

    static std::string GetDefinitionId(BuildingType type, int level);

    std::string Id() const { return GetDefinitionId(Type, Level); }
    std::string Name() const;
    bool operator==(const BuildingLevelDefinitionModel& other) const {
        return Type == other.Type && Level == other.Level;
    }
    /// Takes over the requirements and the cost; the link to the next level is its owner's to keep.
    void UpdateFrom(const BuildingLevelDefinitionModel& other);

    const BuildingType Type;
    const int Level;
    /// A level index: the player sees it as one more.
    Property<int> RequiredAccountLevel;
    std::vector<BuildingRequirementModel> RequiredBuildings;
    ObservableList<std::shared_ptr<ResourceModel>> RequiredResources;
    /// The next level; null at the last one.
    Property<std::shared_ptr<BuildingLevelDefinitionModel>> UpgradeDefinition;
};

} // namespace Trelk::Core::inline Models
