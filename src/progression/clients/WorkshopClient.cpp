/*
 * Fills the workshop configuration and the player's skills from server answers, and buys skill
 * levels. The configuration update also gives a starting entry to each configured skill that the
 * workshop lacks, and account answers then upsert the real levels. An upgrade writes to two
 * models, the account's skill points and the workshop.
 */
#include "progression/clients/WorkshopClient.h"

#include "backend/clients/IGraphQLClient.h"
#include "progression/converters/WorkshopConverter.h"
#include "state/dtos/Required.h"
#include "state/models/AccountModel.h"

namespace Trelk::Core::inline Clients {

WorkshopClient::WorkshopClient(const WorkshopConfigurationConverter& configurationConverter,
                               const WorkshopConverter& converter, WorkshopConfigurationModel& configuration,
                               WorkshopModel& workshop, IGraphQLClient& graphQL, AccountModel& account)
    : _configurationConverter(configurationConverter),
      _converter(converter),
      _configuration(configuration),
      _workshop(workshop),
      _graphQL(graphQL),
      _account(account) {}

std::string WorkshopClient::WorkshopConfigurationQueryFragments() {
    return "workshopConfiguration { workshopSkills { symbol levels { requiredSkillPoints speedBonusPercentage } } "
           "skillPointsPerWorkshopLevel }";
}

std::string WorkshopClient::WorkshopAccountFragments() {
    return "workshop { symbol level }";
}

void WorkshopClient::UpdateWorkshopConfigurationFromResponse(const Json& response) {
    const auto record = RequiredRecord<WorkshopConfigDTO>(response, "workshopConfiguration");
    for (const auto& skill : _configurationConverter.ConvertAll(record.WorkshopSkills)) {
        _configuration.Upsert(skill);
    }
    // Walks the whole configuration model, not just this answer. A skill the workshop already
    // holds is left alone, so loading the configuration again does not reset a level that came
    // from the account.
    for (const auto& skill : _configuration.GetAll()) {
        if (!_workshop.ContainsKey(skill->Symbol)) {
            // A skill not yet bought pairs the initial state with the configured level at index 0,
            // the first one to buy.
            _workshop.Upsert(std::make_shared<WorkshopSkillModel>(
                skill->Symbol, WorkshopSkillConfig::Level::InitialState(), skill->GetLevel(0)));
        }
    }
    _configuration.SkillPointsPerWorkshopLevel = record.SkillPointsPerWorkshopLevel;
}

// Upserts just the skills that the account lists; the others keep the entry they had.
void WorkshopClient::UpdateWorkshopFromResponse(const Json& account) {
    for (const auto& skill : RequiredRecord<std::vector<WorkshopSkillDTO>>(account, "workshop")) {
        _workshop.Upsert(_converter.Convert(skill));
    }
}

Task<WorkshopModel*> WorkshopClient::GetWorkshopState() {
    const Json answer = co_await _graphQL.FetchResilient("query { account { " + WorkshopAccountFragments() + " } }");
    UpdateWorkshopFromResponse(answer["account"]);
    co_return &_workshop;
}

Task<> WorkshopClient::UpgradeResource(std::string symbol) {
    const Json answer = co_await _graphQL.Fetch(
        "mutation ($symbol: String!) { upgradeWorkshopSkill(symbol: $symbol) { workshopSkill { symbol level } "
        "account { skillPoints } } }",
        Json::Object({{"symbol", symbol}}));
    const auto result = RequiredRecord<UpgradeResourceResultDTO>(answer, "upgradeWorkshopSkill");
    // The balance comes from the server and is not computed here. It is stored before the skill is
    // checked, so it is up to date even when the check below throws.
    _account.SkillPoints.Set(result.Account.SkillPoints);
    if (!result.WorkshopSkill) {
        throw std::invalid_argument("encountered null entry");
    }
    // The answer already holds the skill's new level, so no further query is needed.
    _workshop.Upsert(_converter.Convert(*result.WorkshopSkill));
}

} // namespace Trelk::Core::inline Clients
