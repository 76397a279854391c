#pragma once

#include "world/models/BuildingLevelDefinitionModel.h"

namespace Trelk::Core::inline Models {

/// One building of a player's base. All that it is comes from the definition of its current level.
class BuildingModel {
public:
    explicit BuildingModel(std::shared_ptr<BuildingLevelDefinitionModel> definition) {
        Definition.Set(std::move(definition));
    }

    std::string Id() const { return EnumName(Type()); }
    bool operator==(const BuildingModel& other) const { return Type() == other.Type(); }
    void UpdateFrom(const BuildingModel& other) { Definition.Set(other.Definition.Value()); }

    BuildingType Type() const { return Definition.Value()->Type; }
    int Level() const { return Definition.Value()->Level; }
    std::string Name() const { return Definition.Value()->Name(); }
    bool IsInteractable() const { return Level() > 0; }
    /// The next level; null at the last one.
    std::shared_ptr<BuildingLevelDefinitionModel> UpgradeDefinition() const {
        return Definition.Value()->UpgradeDefinition.Value();
    }
    bool HasUpgrade() const { return UpgradeDefinition() != nullptr; }

    /// Never null. Changes when the level does.
    ModelProperty<BuildingLevelDefinitionModel> Definition;
    /// Whether the account level and the other buildings allow the next level; the cost plays no part.
    Property<bool> CanBeUpgraded;
};

/// The building's level, or 0 for no building.
inline int GetLevelSafe(const std::shared_ptr<BuildingModel>& building) {
    return building ? building->Level() : 0;
}

} // namespace Trelk::Core::inline Models
