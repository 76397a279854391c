/*
 * Turns server answers about proficiencies into updates of shared models: configuration tables,
 * the account's states and leaderboards each go through a converter and are then upserted. The two
 * Update methods take an answer that is already there, while the fetching methods send a query and
 * pass its answer on to them. Configuration has to be applied before the account, because the
 * account update walks the configured tables to fill in what the account leaves out.
 */
#include "progression/clients/ProficiencyClient.h"

#include "auth/models/AuthUserModel.h"
#include "backend/clients/Fragments.h"
#include "backend/clients/IGraphQLClient.h"
#include "progression/converters/ProficiencyConverter.h"
#include "state/dtos/Required.h"

namespace Trelk::Core::inline Clients {

ProficiencyClient::ProficiencyClient(const ProficiencyConverter& converter,
                                     const ProficiencyConfigConverter& configurationConverter,
                                     ProficiencyModel& proficiencies, ProficiencyConfigModel& configuration,
                                     IGraphQLClient& graphQL, ProficiencyLeaderboardModel& leaderboards,
                                     const ProficiencyLeaderboardConverter& leaderboardConverter,
                                     const AuthUserModel& user)
    : _converter(converter),
      _configurationConverter(configurationConverter),
      _proficiencies(proficiencies),
      _configuration(configuration),
      _graphQL(graphQL),
      _leaderboards(leaderboards),
      _leaderboardConverter(leaderboardConverter),
      _user(user) {}

// Holds only the selection, without the enclosing query braces, so that it can be joined with
// other selections in one request. It must keep asking for what
// UpdateProficiencyConfigurationFromResponse reads.
std::string ProficiencyClient::ProficiencyConfigurationQueryFragments() {
    return "proficiencyConfiguration { resources { symbol levels { requiredAmount inputDiscountFactor } } }";
}

std::string ProficiencyClient::ProficiencyAccountFragments() {
    return "proficiencies { " + Fragments::ProficiencyStateFragment + " }";
}

void ProficiencyClient::UpdateProficiencyConfigurationFromResponse(const Json& response) {
    for (const auto& table : RequiredRecord<ProficiencyConfigDTO>(response, "proficiencyConfiguration").Resources) {
        _configuration.Upsert(_configurationConverter.Convert(table));
    }
}

void ProficiencyClient::UpdateProficiencyFromResponse(const Json& account) {
    for (const Json& state : account.At("proficiencies").Items()) {
        HandleState(state);
    }
    // Runs after the account's own states are in, so that the lookup finds them and leaves them
    // alone. With three configured resources and one listed by the account, two entries are built
    // here. With no configuration loaded, none are.
    for (const auto& table : _configuration.GetAll()) {
        if (!_proficiencies.ContainsKey(table->Symbol)) {
            // Built here rather than converted: a table without levels leaves both levels empty.
            auto proficiency = std::make_shared<ProficiencyResourceModel>(table->Symbol);
            // Index 0 is the first level and index 1 the one to reach next, so a table with a
            // single level has no second entry to offer.
            proficiency->CurrentLevel.Set(table->GetLevelByIdx(0));
            proficiency->NextLevel.Set(table->GetLevelByIdx(1));
            _proficiencies.Upsert(proficiency);
        }
    }
}

Task<ProficiencyConfigModel*> ProficiencyClient::FetchConfig() {
    UpdateProficiencyConfigurationFromResponse(
        co_await _graphQL.FetchResilient("query { " + ProficiencyConfigurationQueryFragments() + " }"));
    co_return &_configuration;
}

Task<ProficiencyModel*> ProficiencyClient::GetProficiencyModel() {
    const Json answer = co_await _graphQL.FetchResilient("query { account { " + ProficiencyAccountFragments() + " } }");
    // Only the account part is passed on, since the update looks for the proficiencies directly
    // inside it.
    UpdateProficiencyFromResponse(answer["account"]);
    co_return &_proficiencies;
}

Task<> ProficiencyClient::ClaimLevel(std::string symbol) {
    const Json answer = co_await _graphQL.FetchResilient(
        "mutation ($symbol: String!) { claimProficiencyLevel(symbol: $symbol) { proficiencyState { " +
            Fragments::ProficiencyStateFragment + " } } }",
        Json::Object({{"symbol", symbol}}));
    // The claim's answer carries the new state, so the shared model is updated without a second
    // query.
    HandleState(answer["claimProficiencyLevel"]["proficiencyState"]);
}

Task<std::shared_ptr<ProficiencyResourceLeaderboardModel>>
ProficiencyClient::GetResourceLeaderboard(std::string symbol) {
    const std::string userId = _user.UID.Value();
    // Checked before anything is sent: the query's String! type rules out null but would let an
    // empty id through.
    if (userId.empty()) {
        throw std::runtime_error("missing user id");
    }
    // Doubled braces come out of fmt as single ones, and {0} puts the same entry fields in both
    // places: the top LEADERBOARD_SIZE entries and the user's own entry, which may lie outside
    // them.
    const Json answer = co_await _graphQL.FetchResilient(
        fmt::format("query proficiencyLeaderboardQuery($symbol: String!, $userId: String!, $count: Int){{ "
                    "proficiencyLeaderboard(symbol: $symbol){{ symbol leaderboard(count: $count) {{ {0} }} "
                    "entryByUserId (userId: $userId){{ {0} }} }} }}",
                    Fragments::ProficiencyLeaderboardEntryFragment),
        Json::Object({{"userId", userId}, {"count", LEADERBOARD_SIZE}, {"symbol", symbol}}));
    const Json& record = answer["proficiencyLeaderboard"];
    // A null record is turned into an exception here, before conversion, so nothing reaches the
    // shared leaderboards.
    if (record.IsNull()) {
        throw std::invalid_argument("missing input");
    }
    const auto leaderboard = _leaderboardConverter.Convert(FromJson<ProficiencyResourceLeaderboardDTO>(record));
    _leaderboards.Upsert(leaderboard);
    co_return leaderboard;
}

void ProficiencyClient::HandleState(const Json& state) {
    if (state.IsNull()) {
        throw std::invalid_argument("input was null");
    }
    // The converter may give back no model for a state. Such a state is skipped and the others
    // still go in.
    if (const auto proficiency = _converter.Convert(FromJson<ProficiencyStateDTO>(state))) {
        _proficiencies.Upsert(proficiency);
    }
}

} // namespace Trelk::Core::inline Clients
