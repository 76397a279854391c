/*
 * Builds the level table of a skill, and places the account's level of that skill in it. The
 * table's symbol and the state's are both put in upper case so that the lookup matches. Unlike a
 * proficiency without a table, a skill without one raises an error.
 */
#include "progression/converters/WorkshopConverter.h"

namespace Trelk::Core::inline Converter {

std::shared_ptr<WorkshopSkillConfig>
WorkshopConfigurationConverter::Convert(const WorkshopSkillConfigDTO& record) const {
    auto skill = std::make_shared<WorkshopSkillConfig>();
    skill->Symbol = ToUpper(record.Symbol);
    // Levels are numbered from 0 in record order, the same numbering that the account's level is
    // looked up by.
    for (int index = 0; const auto& level : record.Levels) {
        skill->Levels.push_back(std::make_shared<WorkshopSkillConfig::Level>(index++, level.RequiredSkillPoints,
                                                                             level.SpeedBonusPercentage));
    }
    return skill;
}

std::shared_ptr<WorkshopSkillModel> WorkshopConverter::Convert(const WorkshopSkillDTO& record) const {
    if (record.Symbol.empty()) {
        throw std::invalid_argument("missing symbol");
    }
    const std::string symbol = ToUpper(record.Symbol);
    const auto skill = _configuration.GetById(symbol);
    if (!skill) {
        throw std::runtime_error("missing config for " + symbol);
    }
    const auto level = skill->GetLevel(record.Level);
    if (!level) {
        throw std::out_of_range(fmt::format("skill config invalid: found level {} but the max level is {}",
                                            record.Level, skill->Levels.size()));
    }
    // The next level is not checked, because having none is normal at the top: with 5 levels,
    // level 4 is found but level 5 is not.
    return std::make_shared<WorkshopSkillModel>(symbol, level, skill->GetLevel(record.Level + 1));
}

} // namespace Trelk::Core::inline Converter
