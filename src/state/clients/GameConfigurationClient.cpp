/*
 * Supplies the balancing part of a configuration query and spreads its answer over the balancing
 * model, the worker model and the maintenance popup. What the second method reads must be among
 * the fields the first one asks for.
 */
#include "state/clients/GameConfigurationClient.h"

#include "backend/clients/Fragments.h"
#include "backend/clients/IGraphQLClient.h"
#include "state/converters/BalancingConverters.h"
#include "state/dtos/Required.h"
#include "state/models/AreaBoosterConfigurationModel.h"

namespace Trelk::Core::inline Clients {

std::string GameConfigurationClient::GameConfigurationQueryFragments() {
    return "levels { points index } gameConfiguration { maxPower powerPerRefill millisecondsToRefill " +
           Fragments::AreaBoosterDefinitionFragment + " factoryCompleteNotifLimitSeconds showMaintenance }";
}

void GameConfigurationClient::UpdateGameBalancingFromResponse(const Json& response) {
    // Parsing, conversion and both Required checks come before the first model is written, so a
    // failure in them leaves the old values in place.
    const auto record = FromJson<GameBalancingDTO>(response);
    const auto balancing = _converter.Convert(record);
    const auto& configuration = Required(record.GameConfiguration, "gameConfiguration");
    _workers.UpdateFrom(Required(configuration.AreaBoostConfiguration, "areaBoostConfiguration"));
    _balancing.UpdateFrom(*balancing);
    _graphQL.EnableMaintenancePopup(configuration.ShowMaintenance);
}

} // namespace Trelk::Core::inline Clients
