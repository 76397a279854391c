#pragma once

#include "backend/clients/IWebSocketMessageHandler.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class AdWatchCountModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Clients {
class RewardedAdClient;
class UserActionsBatchClient;
} // namespace Trelk::Core::inline Clients

namespace Trelk::Core::inline Controllers {

/// Finds the daily counter of a placement, and claims its reward.
class RewardedAdController : public Owner {
public:
    RewardedAdController(AccountModel& account, RewardedAdClient& client, UserActionsBatchClient& userActions)
        : _account(account), _client(client), _userActions(userActions) {}

    /// "batteryFill_FactoryStart" counts under "batteryfill"; a mine's symbol, having no "_", under "minebooster".
    static std::string GetAdPlacementKey(std::string_view placement);

    /// Waits for the account. A counter that it lacks is added to it, so that the server's later counts arrive there.
    Task<std::shared_ptr<AdWatchCountModel>> GetAdWatchCountModel(std::string placement, bool normalizePlacementKey);

    /// Fails unless the server has granted the reward. The new count follows by push.
    Task<> SkipAdWatch(std::string adPlacement, std::optional<std::string> customData);

private:
    AccountModel& _account;
    RewardedAdClient& _client;
    UserActionsBatchClient& _userActions;
};

/// Applies the counters that the server pushes.
class RewardedAdWatchCountHandler : public IWebSocketMessageHandler, public Owner {
public:
    explicit RewardedAdWatchCountHandler(RewardedAdController& controller) : _controller(controller) {}

    SocketMessageType MessageType() const override { return SocketMessageType::AD_WATCH_COUNT_UPDATE; }
    Task<> HandleMessage(Json data) override;

private:
    RewardedAdController& _controller;
};

} // namespace Trelk::Core::inline Controllers
