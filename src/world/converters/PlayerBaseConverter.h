#pragma once

#include "backend/converters/IConverter.h"
#include "world/dtos/PlayerBaseDTO.h"
#include "world/models/PlayerBaseDefinitionModel.h"
#include "world/models/PlayerBaseModel.h"

namespace Trelk::Core::inline Converter {

/// Reads one level of one building, without linking it to the next.
class BuildingLevelConverter : public IConverter<BuildingLevelDTO, std::shared_ptr<BuildingLevelDefinitionModel>> {
public:
    std::shared_ptr<BuildingLevelDefinitionModel> Convert(const BuildingLevelDTO& record) const override;
};

/// Reads the levels of all buildings.
class PlayerBaseDefinitionConverter
    : public IConverter<PlayerBaseDefinitionDTO, std::shared_ptr<PlayerBaseDefinitionModel>> {
public:
    std::shared_ptr<PlayerBaseDefinitionModel> Convert(const PlayerBaseDefinitionDTO& record) const override;

private:
    BuildingLevelConverter _levels;
};

/// Reads a building against the live configuration.
class BuildingConverter : public IConverter<BuildingDTO, std::shared_ptr<BuildingModel>> {
public:
    explicit BuildingConverter(const PlayerBaseDefinitionModel& definitions) : _definitions(definitions) {}

    /// Null, with an error in the log, for an unknown type or level.
    std::shared_ptr<BuildingModel> Convert(const BuildingDTO& record) const override;

private:
    const PlayerBaseDefinitionModel& _definitions;
};

/// Reads a base, leaving out the buildings that this client does not know.
class PlayerBaseConverter : public IConverter<PlayerBaseDTO, std::shared_ptr<PlayerBaseModel>> {
public:
    explicit PlayerBaseConverter(const BuildingConverter& buildings) : _buildings(buildings) {}

    std::shared_ptr<PlayerBaseModel> Convert(const PlayerBaseDTO& record) const override;

private:
    const BuildingConverter& _buildings;
};

} // namespace Trelk::Core::inline Converter
