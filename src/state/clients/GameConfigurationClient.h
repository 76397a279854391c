#pragma once

#include "platform/json/Json.h"

namespace Trelk::Core::inline Converter {
class GameBalancingConverter;
} // namespace Trelk::Core::inline Converter

namespace Trelk::Core::inline Models {
class AreaBoosterConfigurationModel;
class GameBalancingModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Clients {

class IGraphQLClient;

/// The balancing's slice of the configuration query: levels, power and workers.
class GameConfigurationClient {
public:
    GameConfigurationClient(const GameBalancingConverter& converter, GameBalancingModel& balancing,
                            AreaBoosterConfigurationModel& workers, IGraphQLClient& graphQL)
        : _converter(converter), _balancing(balancing), _workers(workers), _graphQL(graphQL) {}

    static std::string GameConfigurationQueryFragments();
    void UpdateGameBalancingFromResponse(const Json& response);

private:
    const GameBalancingConverter& _converter;
    GameBalancingModel& _balancing;
    AreaBoosterConfigurationModel& _workers;
    IGraphQLClient& _graphQL;
};

} // namespace Trelk::Core::inline Clients
