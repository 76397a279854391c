/*
 * Builds factory and mine definitions from their records. The fields that both kinds of level
 * share go through one helper, and each converter then adds what is particular to its kind. A
 * missing list of levels, costs or inputs raises instead of counting as empty.
 */
#include "state/converters/DefinitionConverters.h"

#include "state/dtos/Required.h"

namespace Trelk::Core::inline Converter {

namespace {

// Takes a factory level or a mine level, as both records name these fields alike. Their times
// differ in type, float and int, so the cast brings them to one.
ProducerLevelDefinition CommonPartOf(const auto& level) {
    return {
        .UpgradeCost = MakeResources(Required(level.Cost, "cost")),
        .Output = MakeResource(level.Output),
        .MillisecondsPerCompletion = static_cast<float>(level.MillisecondsPerCompletion),
    };
}

} // namespace

FactoryLevelDefinitionModel FactoryLevelDefinitionConverter::Convert(const FactoryLevelDefinitionDTO& record) const {
    return {CommonPartOf(record), MakeResources(Required(record.Input, "input")),
            record.BatteryCost.value_or(DEFAULT_BATTERY_COST)};
}

std::shared_ptr<FactoryDefinitionModel> FactoryDefinitionConverter::Convert(const FactoryDefinitionDTO& record) const {
    return std::make_shared<FactoryDefinitionModel>(FactoryDefinitionModel{
        .Id = record.Id,
        .DisplayName = record.DisplayName,
        .ExperiencePointsPerOutput = record.ExperiencePerOutput,
        .Levels = _levels.ConvertAll(Required(record.Levels, "levels")),
    });
}

std::shared_ptr<MineDefinitionModel> MineDefinitionConverter::Convert(const MineDefinitionDTO& record) const {
    auto definition = std::make_shared<MineDefinitionModel>();
    definition->Id = record.Id;
    for (const auto& level : Required(record.Levels, "levels")) {
        definition->Levels.push_back({CommonPartOf(level), level.AdAvailable});
    }
    return definition;
}

} // namespace Trelk::Core::inline Converter
