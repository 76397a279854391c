/*
 * Fetches the buildings' configuration and writes it into the shared PlayerBaseDefinitionModel.
 * The query text and the reader are separate, so a larger query can include the fragment and pass
 * its answer to the same reader.
 */
#include "world/clients/PlayerBaseDefinitionClient.h"

#include "backend/clients/IGraphQLClient.h"
#include "state/dtos/Required.h"
#include "world/converters/PlayerBaseConverter.h"

namespace Trelk::Core::inline Clients {

PlayerBaseDefinitionClient::PlayerBaseDefinitionClient(IGraphQLClient& graphQL,
                                                       const PlayerBaseDefinitionConverter& converter,
                                                       PlayerBaseDefinitionModel& definitions)
    : _graphQL(graphQL), _converter(converter), _definitions(definitions) {}

std::string PlayerBaseDefinitionClient::PlayerBaseDefinitionQueryFragments() {
    // A top-level query field, not part of an account. Its name is the key that
    // UpdatePlayerBaseDefinitionFromResponse looks up, so the two must change together.
    return "playerBaseConfiguration { buildingLevels { type level requiredAccountLevel upgradeCost { symbol amount } "
           "requiredBuildings { type level } } }";
}

void PlayerBaseDefinitionClient::UpdatePlayerBaseDefinitionFromResponse(const Json& response) {
    // Updates the model in place, so references to it held elsewhere stay valid.
    _definitions.UpdateFrom(
        *_converter.Convert(RequiredRecord<PlayerBaseDefinitionDTO>(response, "playerBaseConfiguration")));
}

Task<> PlayerBaseDefinitionClient::FetchPlayerBaseConfiguration() {
    UpdatePlayerBaseDefinitionFromResponse(
        co_await _graphQL.FetchResilient("query { " + PlayerBaseDefinitionQueryFragments() + " }"));
}

} // namespace Trelk::Core::inline Clients
