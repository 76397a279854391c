#pragma once

#include "backend/clients/IWebSocketMessageHandler.h"
#include "masterpieces/models/PrizePoolModel.h"
#include "platform/di/Container.h"

namespace Trelk::Core::inline Models {
class EventCollectionModel;
}

namespace Trelk::Core::inline Clients {
class OnChainResourceClient;
}

namespace Trelk::Core::inline Controllers {

/// Keeps the displayed event's prize pool: fetched when the event changes, then kept by the server's pushes.
class PrizePoolController : public IWebSocketMessageHandler, public IInitializable, public Owner {
public:
    PrizePoolController(OnChainResourceClient& onChainResourceClient, EventCollectionModel& events)
        : _onChainResourceClient(onChainResourceClient), _eventCollectionModel(events) {}

    void Initialize() override;
    SocketMessageType MessageType() const override { return SocketMessageType::PRIZE_POOL_UPDATE; }
    /// A push without a symbol, or with a negative amount, is ignored.
    Task<> HandleMessage(Json data) override;
    void ChangeVisibility(bool visible) { Model.SetVisibility(visible); }

    PrizePoolModel Model;

private:
    Task<> FetchPrizePool();

    OnChainResourceClient& _onChainResourceClient;
    EventCollectionModel& _eventCollectionModel;
};

} // namespace Trelk::Core::inline Controllers
