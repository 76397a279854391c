#pragma once

#include "platform/async/Task.h"
#include "platform/json/Json.h"
#include "platform/text/Enum.h"

namespace Trelk::Core::inline Clients {

BOOST_DEFINE_ENUM_CLASS(SocketMessageType, AD_WATCH_COUNT_UPDATE, PRIZE_POOL_UPDATE, RESOURCE_BALANCE_UPDATE)

/// Receives one type of the server's pushes. Bind it `.As<IWebSocketMessageHandler>()`.
class IWebSocketMessageHandler {
public:
    virtual ~IWebSocketMessageHandler() = default;

    virtual SocketMessageType MessageType() const = 0;
    /// `data` is null when the push has none. The push is acknowledged once the task has succeeded.
    virtual Task<> HandleMessage(Json data) = 0;
};

} // namespace Trelk::Core::inline Clients
