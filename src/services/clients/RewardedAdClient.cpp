/*
 * Sends one GraphQL mutation that asks for the reward of an ad, and reads the server's yes or no
 * from the reply.
 */
#include "services/clients/RewardedAdClient.h"

#include "backend/clients/IGraphQLClient.h"
#include "platform/json/Records.h"

namespace Trelk::Core::inline Clients {

Task<bool> RewardedAdClient::SkipAdWatch(std::string adPlacement, std::optional<std::string> customData) {
    const Json input = Json::Object({{"adPlacement", adPlacement}, {"customData", ToJson(customData)}});
    const Json data = co_await _graphQL.Fetch(
        "mutation SkipAdWatch($input:SkipAdWatchInput!){ skipAdWatch(input: $input) { success } }",
        Json::Object({{"input", input}}));
    // The answer sits under the mutation's own name, with the one field that the query selects.
    co_return data.At("skipAdWatch").At("success").AsBool();
}

} // namespace Trelk::Core::inline Clients
