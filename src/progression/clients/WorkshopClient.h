#pragma once

#include "platform/async/Task.h"
#include "platform/json/Json.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class WorkshopConfigurationModel;
class WorkshopModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Converter {
class WorkshopConfigurationConverter;
class WorkshopConverter;
} // namespace Trelk::Core::inline Converter

namespace Trelk::Core::inline Clients {

class IGraphQLClient;

/// Keeps the workshop's skills in step with the server, and buys their levels.
class WorkshopClient : public Owner {
public:
    WorkshopClient(const WorkshopConfigurationConverter& configurationConverter, const WorkshopConverter& converter,
                   WorkshopConfigurationModel& configuration, WorkshopModel& workshop, IGraphQLClient& graphQL,
                   AccountModel& account);

    static std::string WorkshopConfigurationQueryFragments();
    static std::string WorkshopAccountFragments();
    void UpdateWorkshopConfigurationFromResponse(const Json& response);
    void UpdateWorkshopFromResponse(const Json& account);

    /// Brings the shared model up to date.
    Task<WorkshopModel*> GetWorkshopState();
    /// Buys the skill's next level. Sent once: a repeat would buy another.
    Task<> UpgradeResource(std::string symbol);

private:
    const WorkshopConfigurationConverter& _configurationConverter;
    const WorkshopConverter& _converter;
    WorkshopConfigurationModel& _configuration;
    WorkshopModel& _workshop;
    IGraphQLClient& _graphQL;
    AccountModel& _account;
};

} // namespace Trelk::Core::inline Clients
