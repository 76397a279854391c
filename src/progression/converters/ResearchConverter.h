#pragma once

#include "backend/converters/IConverter.h"
#include "progression/models/ResearchConfigurationModel.h"
#include "progression/models/ResearchModel.h"

namespace Trelk::Core::inline Converter {

/// Reads the configured researches.
class ResearchConfigurationConverter
    : public IConverter<ResearchConfigurationDTO, std::shared_ptr<ResearchConfigurationModel>> {
public:
    std::shared_ptr<ResearchConfigurationModel> Convert(const ResearchConfigurationDTO& record) const override;
};

/// Joins the account's research states with the configuration. A symbol that is not configured raises.
class ResearchConverter : public IConverter<ResearchStateDTO, std::shared_ptr<ResearchModel>> {
public:
    explicit ResearchConverter(const ResearchConfigurationModel& configuration) : _configuration(configuration) {}

    std::shared_ptr<ResearchModel> Convert(const ResearchStateDTO& record) const override;
    std::shared_ptr<ResearchModel> CreateLocked(const std::string& symbol) const;
    /// Adds a locked research for each configured one that the list lacks.
    ResearchList MergeResearchState(ResearchList researches) const;

    static void SetupResearchDoneFlag(ResearchModel& research, const ResearchList& existingResearch);

private:
    const ResearchConfigurationModel& _configuration;
};

} // namespace Trelk::Core::inline Converter
