/*
 * Declares the reader of the building levels, which keeps no copy of its own: results go into the
 * definitions model that it was given.
 */
#pragma once

#include "platform/async/Task.h"
#include "platform/json/Json.h"

namespace Trelk::Core::inline Models {
class PlayerBaseDefinitionModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Converter {
class PlayerBaseDefinitionConverter;
} // namespace Trelk::Core::inline Converter

namespace Trelk::Core::inline Clients {

class IGraphQLClient;

/// Reads the configured levels of the buildings.
class PlayerBaseDefinitionClient : public Owner {
public:
    PlayerBaseDefinitionClient(IGraphQLClient& graphQL, const PlayerBaseDefinitionConverter& converter,
                               PlayerBaseDefinitionModel& definitions);

    // Static, so a combined query can be put together without an instance.
    static std::string PlayerBaseDefinitionQueryFragments();
    // Expects the object that contains playerBaseConfiguration, not the configuration itself.
    void UpdatePlayerBaseDefinitionFromResponse(const Json& response);
    Task<> FetchPlayerBaseConfiguration();

private:
    IGraphQLClient& _graphQL;
    const PlayerBaseDefinitionConverter& _converter;
    // Written to, unlike the converter; it belongs to the caller and must outlive this client.
    PlayerBaseDefinitionModel& _definitions;
};

} // namespace Trelk::Core::inline Clients
