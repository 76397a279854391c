#pragma once

#include "backend/converters/IConverter.h"
#include "progression/dtos/WorkshopDTO.h"
#include "progression/models/WorkshopModel.h"

namespace Trelk::Core::inline Converter {

/// Reads the levels of one skill.
class WorkshopConfigurationConverter : public IConverter<WorkshopSkillConfigDTO, std::shared_ptr<WorkshopSkillConfig>> {
public:
    std::shared_ptr<WorkshopSkillConfig> Convert(const WorkshopSkillConfigDTO& record) const override;
};

/// Finds the account's level of a skill in the configuration; raises when it is not there.
class WorkshopConverter : public IConverter<WorkshopSkillDTO, std::shared_ptr<WorkshopSkillModel>> {
public:
    explicit WorkshopConverter(const WorkshopConfigurationModel& configuration) : _configuration(configuration) {}

    std::shared_ptr<WorkshopSkillModel> Convert(const WorkshopSkillDTO& record) const override;

private:
    const WorkshopConfigurationModel& _configuration;
};

} // namespace Trelk::Core::inline Converter
