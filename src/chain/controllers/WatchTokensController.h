#pragma once

#include "platform/async/Task.h"

namespace Trelk::Core::inline Models {
class OnChainResourceMappingModel;
class WatchTokensModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Clients {
class OnChainResourceClient;
}

namespace Trelk::Core::inline Controllers {

/// Offers the game's tokens to the player's wallet, once per symbol. The offer is written to the log only.
class WatchTokensController : public Owner {
public:
    WatchTokensController(OnChainResourceClient& client, WatchTokensModel& model,
                          const OnChainResourceMappingModel& mapping);

    /// Reaches the controller made last; once that one has ended with its scene, it does nothing.
    static std::function<void(const std::string&)> OnWatchingTokenAction;
    static void OnWatchingToken(const std::string& symbol);

    Task<> WatchToken(std::string symbol);
    /// Every token of a freshly fetched mapping.
    Task<> WatchTokens();
    void UpdateWatchingTokens(const std::string& symbol);

private:
    void Offer(const std::string& symbol);

    OnChainResourceClient& _client;
    WatchTokensModel& _model;
    const OnChainResourceMappingModel& _mapping;
};

} // namespace Trelk::Core::inline Controllers
