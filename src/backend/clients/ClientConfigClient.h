/*
 * Declares a client that is started by Initialize and ended by Dispose, with its polling and
 * fetching kept in private tasks. It refers to its collaborators without owning them, so they must
 * outlive it. The build and hosts parameters have no members of their own here, while the address
 * is kept as text.
 */
#pragma once

#include "platform/async/Task.h"
#include "platform/di/Container.h"

namespace Trelk {
class IHttpClient;
}

namespace Trelk::Core::inline Models {
class ClientConfigModel;
struct BuildConfigurationReferences;
struct ClientConfigHosts;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Utils {
class ITimer;
}

namespace Trelk::Core::inline Factories {
class ErrorModalFactory;
}

namespace Trelk::Core::inline Controllers {
class SceneController;
}

namespace Trelk::Core::inline Clients {

/// Polls the environment's client configuration, and stops the game with a modal once it announces maintenance.
class ClientConfigClient : public IInitializable, public IDisposable, public Owner {
public:
    // The unit is milliseconds, so 30'000 / 1000 gives a poll interval of 30 seconds.
    static constexpr int64_t MAINTENANCE_MODE_POLLING_INTERVAL_MILLISECONDS = 30'000;
    static constexpr const char* PollMaintenanceModeTaskID = "PollMaintenanceMode";

    ClientConfigClient(ClientConfigModel& model, ITimer& timer, ErrorModalFactory& errorModalFactory,
                       const BuildConfigurationReferences& build, const ClientConfigHosts& hosts, IHttpClient& http,
                       SceneController& scenes);

    void Initialize() override;
    void Dispose() override;

    /// The address of the environment's document.
    static std::string ClientConfigUrl(const ClientConfigHosts& hosts, const std::string& environment);

private:
    Task<> PollMaintenanceMode();
    Task<> FetchClientConfig();
    void OnMaintenanceModeChange(bool maintenance);

    ClientConfigModel& _model;
    ITimer& _timer;
    ErrorModalFactory& _errorModalFactory;
    IHttpClient& _http;
    SceneController& _scenes;
    // Held by value, so it does not depend on the lifetime of the hosts or the environment name.
    std::string _url;
};

} // namespace Trelk::Core::inline Clients
