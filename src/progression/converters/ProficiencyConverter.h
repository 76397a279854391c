#pragma once

#include "backend/converters/IConverter.h"
#include "progression/dtos/ProficiencyDTO.h"
#include "progression/models/ProficiencyLeaderboardModel.h"
#include "progression/models/ProficiencyModel.h"
#include "state/dtos/AccountDTO.h"

namespace Trelk::Core::inline Converter {

/// Reads the proficiency levels of one resource.
class ProficiencyConfigConverter
    : public IConverter<ProficiencyResourceConfigDTO, std::shared_ptr<ProficiencyResourceConfigModel>> {
public:
    std::shared_ptr<ProficiencyResourceConfigModel> Convert(const ProficiencyResourceConfigDTO& record) const override;
};

/// Finds the account's claimed level in the configuration.
class ProficiencyConverter : public IConverter<ProficiencyStateDTO, std::shared_ptr<ProficiencyResourceModel>> {
public:
    explicit ProficiencyConverter(const ProficiencyConfigModel& configuration) : _configuration(configuration) {}

    /// Null for a resource that has no proficiency. A level beyond the table counts as the last.
    std::shared_ptr<ProficiencyResourceModel> Convert(const ProficiencyStateDTO& record) const override;

private:
    const ProficiencyConfigModel& _configuration;
};

/// Reads a resource's leaderboard with the player's own row.
class ProficiencyLeaderboardConverter
    : public IConverter<ProficiencyResourceLeaderboardDTO, std::shared_ptr<ProficiencyResourceLeaderboardModel>> {
public:
    std::shared_ptr<ProficiencyResourceLeaderboardModel>
    Convert(const ProficiencyResourceLeaderboardDTO& record) const override;
};

} // namespace Trelk::Core::inline Converter
