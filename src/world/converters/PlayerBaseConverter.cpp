/*
 * Turns records of building levels and of owned buildings into models. Level definitions are
 * stored by id, and an owned building is later resolved by type and level against such a set of
 * definitions. One that cannot be resolved becomes null and is dropped from the base, so a single
 * unknown entry does not fail the rest.
 */
#include "world/converters/PlayerBaseConverter.h"

#include "platform/log/Log.h"
#include "state/models/ResourceModel.h"

namespace Trelk::Core::inline Converter {

std::shared_ptr<BuildingLevelDefinitionModel> BuildingLevelConverter::Convert(const BuildingLevelDTO& record) const {
    auto definition = std::make_shared<BuildingLevelDefinitionModel>(record.Type, record.Level);
    definition->RequiredAccountLevel.Set(record.RequiredAccountLevel);
    for (const auto& cost : MakeResources(record.UpgradeCost)) {
        definition->RequiredResources.Add(cost);
    }
    // Requirements stay pairs of type and level and are not looked up here, so a level may name a
    // building whose own levels are converted later.
    for (const auto& required : record.RequiredBuildings) {
        definition->RequiredBuildings.push_back({required.Type, required.Level});
    }
    return definition;
}

std::shared_ptr<PlayerBaseDefinitionModel>
PlayerBaseDefinitionConverter::Convert(const PlayerBaseDefinitionDTO& record) const {
    auto definitions = std::make_shared<PlayerBaseDefinitionModel>();
    for (const auto& level : _levels.ConvertAll(record.BuildingLevels)) {
        definitions->BuildingDefinitions.Set(level->Id(), level);
    }
    return definitions;
}

std::shared_ptr<BuildingModel> BuildingConverter::Convert(const BuildingDTO& record) const {
    const auto type = TryParseEnum<BuildingType>(record.Type);
    if (!type) {
        Log::Error("Unable to parse building type {}. This building will be ignored", record.Type);
        return nullptr;
    }
    // A known type is not enough: the model is made from the definition alone, so this type and
    // level must have one.
    const auto definition = _definitions.TryGetBuildingDefinition(*type, record.Level);
    if (!definition) {
        Log::Error("Building definition for {}  at level {} not found. This building will be ignored", *type,
                   record.Level);
        return nullptr;
    }
    return std::make_shared<BuildingModel>(definition);
}

std::shared_ptr<PlayerBaseModel> PlayerBaseConverter::Convert(const PlayerBaseDTO& record) const {
    auto base = std::make_shared<PlayerBaseModel>();
    for (const auto& building : _buildings.ConvertAll(record.PlayerBase)) {
        // Null marks a building that could not be resolved; of three records with an unknown
        // second, the first and third are added.
        if (building) {
            base->BuildingInstances.Add(building);
        }
    }
    return base;
}

} // namespace Trelk::Core::inline Converter
