/*
 * Polls a small configuration file for the maintenance flag. Each successful fetch updates the
 * model, whose change opens the maintenance modal, and the next fetch is scheduled only while the
 * flag is off. Initialize starts the cycle and Dispose ends it.
 */
#include "backend/clients/ClientConfigClient.h"

#include "app/controllers/SceneController.h"
#include "app/models/Configurations.h"
#include "app/utils/Timer.h"
#include "backend/factories/ErrorModalFactory.h"
#include "backend/models/ClientConfigModel.h"
#include "platform/json/Records.h"
#include "platform/log/Log.h"
#include "platform/net/Http.h"
#include "platform/text/Format.h"

namespace Trelk::Core::inline Clients {

ClientConfigClient::ClientConfigClient(ClientConfigModel& model, ITimer& timer, ErrorModalFactory& errorModalFactory,
                                       const BuildConfigurationReferences& build, const ClientConfigHosts& hosts,
                                       IHttpClient& http, SceneController& scenes)
    : _model(model),
      _timer(timer),
      _errorModalFactory(errorModalFactory),
      _http(http),
      _scenes(scenes),
      _url(ClientConfigUrl(hosts, build.Environment)) {}

void ClientConfigClient::Initialize() {
    // Subscribed before the first poll, so a flag found by that poll is not missed.
    _model.Maintenance.Subscribe(Life(), [this](bool maintenance) { OnMaintenanceModeChange(maintenance); });
    PollMaintenanceMode();
}

void ClientConfigClient::Dispose() {
    // Ends the life that the subscription, the request and the modal's callback are tied to; the
    // timer entry is then removed by the id it was scheduled with.
    EndLife();
    _timer.AbortTask(PollMaintenanceModeTaskID);
}

std::string ClientConfigClient::ClientConfigUrl(const ClientConfigHosts& hosts, const std::string& environment) {
    const std::map<std::string, std::string> known{
        {"staging", hosts.Staging}, {"preview", hosts.Preview}, {"local", hosts.Staging}};
    // The local environment shares the staging host. A name outside the map is filled into the
    // pattern.
    const std::string host = known.contains(environment) ? known.at(environment) : Format(hosts.Pattern, environment);
    return fmt::format("{}://{}/client-config/config.json", hosts.Scheme, host);
}

Task<> ClientConfigClient::PollMaintenanceMode() {
    try {
        co_await FetchClientConfig();
    } catch (const std::exception&) {
        // A failed fetch does not stop the polling: it is logged, and the flag keeps its last
        // value.
        Log::Exception();
    }
    // Scheduled after the fetch has ended, so the polls of one cycle do not overlap.
    if (!_model.Maintenance.Value()) {
        _timer.ScheduleTaskIn(Life(), PollMaintenanceModeTaskID, MAINTENANCE_MODE_POLLING_INTERVAL_MILLISECONDS,
                              [this] { PollMaintenanceMode(); });
    }
}

Task<> ClientConfigClient::FetchClientConfig() {
    const HttpResponse response = co_await _http.Send({_url}, Life());
    if (!response.IsSuccess()) {
        throw std::runtime_error("Failed to fetch client config from " + _url);
    }
    _model.UpdateFrom(ParseJson<ClientConfigDTO>(response.Body));
}

void ClientConfigClient::OnMaintenanceModeChange(bool maintenance) {
    if (maintenance) {
        _errorModalFactory.CreateMaintenanceModeModal(Life().Guard([this] { _scenes.ReloadScene(); }));
    }
}

} // namespace Trelk::Core::inline Clients
