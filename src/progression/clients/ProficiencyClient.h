#pragma once

#include "platform/async/Task.h"
#include "platform/json/Json.h"

namespace Trelk::Core::inline Models {
class AuthUserModel;
class ProficiencyConfigModel;
class ProficiencyLeaderboardModel;
class ProficiencyModel;
class ProficiencyResourceLeaderboardModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Converter {
class ProficiencyConfigConverter;
class ProficiencyConverter;
class ProficiencyLeaderboardConverter;
} // namespace Trelk::Core::inline Converter

namespace Trelk::Core::inline Clients {

class IGraphQLClient;

/// Keeps the proficiencies in step with the server, claims their levels and fetches their leaderboards.
class ProficiencyClient : public Owner {
public:
    static constexpr int LEADERBOARD_SIZE = 100;

    ProficiencyClient(const ProficiencyConverter& converter, const ProficiencyConfigConverter& configurationConverter,
                      ProficiencyModel& proficiencies, ProficiencyConfigModel& configuration, IGraphQLClient& graphQL,
                      ProficiencyLeaderboardModel& leaderboards,
                      const ProficiencyLeaderboardConverter& leaderboardConverter, const AuthUserModel& user);

    static std::string ProficiencyConfigurationQueryFragments();
    static std::string ProficiencyAccountFragments();
    void UpdateProficiencyConfigurationFromResponse(const Json& response);
    /// A configured resource that the account does not list starts at its first level.
    void UpdateProficiencyFromResponse(const Json& account);

    /// These two bring the shared models up to date.
    Task<ProficiencyConfigModel*> FetchConfig();
    Task<ProficiencyModel*> GetProficiencyModel();

    Task<> ClaimLevel(std::string symbol);
    Task<std::shared_ptr<ProficiencyResourceLeaderboardModel>> GetResourceLeaderboard(std::string symbol);

private:
    void HandleState(const Json& state);

    const ProficiencyConverter& _converter;
    const ProficiencyConfigConverter& _configurationConverter;
    ProficiencyModel& _proficiencies;
    ProficiencyConfigModel& _configuration;
    IGraphQLClient& _graphQL;
    ProficiencyLeaderboardModel& _leaderboards;
    const ProficiencyLeaderboardConverter& _leaderboardConverter;
    const AuthUserModel& _user;
};

} // namespace Trelk::Core::inline Clients
