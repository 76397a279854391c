/*
 * Declares the converters for factory and mine types. A factory type delegates its levels to a
 * converter of their own, while a mine type builds them itself.
 */
#pragma once

#include "backend/converters/IConverter.h"
#include "state/dtos/DefinitionDTOs.h"
#include "state/models/ProducerDefinitions.h"

namespace Trelk::Core::inline Converter {

/// Builds one level of a factory type.
class FactoryLevelDefinitionConverter : public IConverter<FactoryLevelDefinitionDTO, FactoryLevelDefinitionModel> {
public:
    // Stands in only when the record has no battery cost; a cost of 0 that was sent stays 0.
    static constexpr int DEFAULT_BATTERY_COST = 1;

    FactoryLevelDefinitionModel Convert(const FactoryLevelDefinitionDTO& record) const override;
};

/// Builds a factory type.
class FactoryDefinitionConverter : public IConverter<FactoryDefinitionDTO, std::shared_ptr<FactoryDefinitionModel>> {
public:
    explicit FactoryDefinitionConverter(const FactoryLevelDefinitionConverter& levels) : _levels(levels) {}

    std::shared_ptr<FactoryDefinitionModel> Convert(const FactoryDefinitionDTO& record) const override;

private:
    // Held by reference and not owned, so the level converter must outlive this one.
    const FactoryLevelDefinitionConverter& _levels;
};

/// Builds a mine type.
class MineDefinitionConverter : public IConverter<MineDefinitionDTO, std::shared_ptr<MineDefinitionModel>> {
public:
    std::shared_ptr<MineDefinitionModel> Convert(const MineDefinitionDTO& record) const override;
};

} // namespace Trelk::Core::inline Converter
