/*
 * Keeps the player's buildings in step with the server. A full read, whether fetched here or taken
 * from an account answer that is already at hand, ends in UpdateHalvoraFromAccount, which updates
 * the shared PlayerBaseModel. An upgrade changes just the one building and the account's balances,
 * and does so from the server's answer.
 */
#include "world/clients/PlayerBaseClient.h"

#include "backend/clients/Fragments.h"
#include "backend/clients/IGraphQLClient.h"
#include "backend/clients/UserActionsBatchClient.h"
#include "backend/utils/CollectionDiff.h"
#include "state/dtos/Required.h"
#include "state/models/AccountModel.h"
#include "world/converters/PlayerBaseConverter.h"

namespace Trelk::Core::inline Clients {

PlayerBaseClient::PlayerBaseClient(IGraphQLClient& graphQL, const PlayerBaseConverter& baseConverter,
                                   const BuildingConverter& buildingConverter, PlayerBaseModel& playerBase,
                                   AccountModel& account, UserActionsBatchClient& actions)
    : _graphQL(graphQL),
      _baseConverter(baseConverter),
      _buildingConverter(buildingConverter),
      _playerBase(playerBase),
      _account(account),
      _actions(actions) {}

std::string PlayerBaseClient::PlayerBaseAccountFragments() {
    // The bare fields, without the enclosing account selection, so that they can be placed in a
    // larger account query.
    return Fragments::PlayerBaseAccountFragments;
}

void PlayerBaseClient::UpdateHalvoraFromAccount(const Json& account) {
    _playerBase.UpdateFrom(*_baseConverter.Convert(FromJson<PlayerBaseDTO>(account)));
}

Task<> PlayerBaseClient::FetchPlayerBase() {
    const Json answer = co_await _graphQL.FetchResilient("query { account { " + PlayerBaseAccountFragments() + " } }");
    UpdateHalvoraFromAccount(RequiredRecord<Json>(answer, "account"));
}

Task<> PlayerBaseClient::UpgradeBuilding(BuildingType buildingType) {
    // The server judges the cost against the balances that the queued actions lead to.
    co_await _actions.FlushAsync();
    const Json answer = co_await _graphQL.Fetch(
        "mutation UpgradeBuilding($buildingType: BuildingType!) { upgradeBuilding(buildingType: $buildingType) { "
        "building { type level } resources { symbol amount } } }",
        Json::Object({{"buildingType", EnumName(buildingType)}}));
    const Json& result = answer.At("upgradeBuilding");

    const auto upgraded = _buildingConverter.Convert(RequiredRecord<BuildingDTO>(result, "building"));
    // Looked up after the answer, so no building is held across the waits above.
    const auto building = _playerBase.GetBuilding(buildingType);
    if (upgraded && building) {
        // Updates the existing model in place, so those who hold the building see the new level.
        building->UpdateFrom(*upgraded);
    }
    // The server has taken the cost, whether or not this client can show the new level.
    CollectionDiff::ApplyDiff(_account.Resources,
                              MakeResources(RequiredRecord<std::vector<ResourceDTO>>(result, "resources")));
    // Thrown last, when the balances are already right. It therefore means that the server did
    // upgrade, but that this client could not show it.
    if (!upgraded || !building) {
        throw std::runtime_error(fmt::format("The upgraded {} is unknown to this client", buildingType));
    }
}

} // namespace Trelk::Core::inline Clients
