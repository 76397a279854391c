#pragma once

#include "platform/async/Task.h"

#include <string>

namespace Trelk::Core::inline Clients {

class IGraphQLClient;

/// Asks the server for the reward of an ad.
class RewardedAdClient : public Owner {
public:
    explicit RewardedAdClient(IGraphQLClient& graphQL) : _graphQL(graphQL) {}

    /// Whether the server granted it.
    Task<bool> SkipAdWatch(std::string adPlacement, std::optional<std::string> customData);

private:
    IGraphQLClient& _graphQL;
};

} // namespace Trelk::Core::inline Clients
