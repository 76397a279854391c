#pragma once

#include "platform/async/Task.h"

#include <string>

namespace Trelk::Core::inline Clients {

/// The long-lived connection that the server pushes on. It reconnects by itself until it is disconnected.
class IWebSocketClient {
public:
    virtual ~IWebSocketClient() = default;

    Event<std::string> OnMessage;
    Event<std::exception_ptr> OnError;

    /// Starts connecting; a failure to connect is not reported.
    virtual void Activate() = 0;
    /// Keeps a live socket unless forced. For a new one the task lasts as long as the connection: never await it.
    virtual Task<> Connect(bool forceReconnect) = 0;
    /// Only an open socket sends. Otherwise the message is lost, and a missing or dead socket is replaced.
    virtual Task<> SendMessage(std::string message) = 0;
    /// Ends the connection, or the attempt at one; no reconnect follows.
    virtual void Disconnect() = 0;
};

} // namespace Trelk::Core::inline Clients
