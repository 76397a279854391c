#pragma once

#include "platform/async/Task.h"

#include <memory>
#include <string>

namespace Trelk {

enum class WebSocketState { Connecting, Open, Closing, Closed };

/// One connection that carries text messages. It ends with exactly one of `OnError` and `OnClose`.
/// A subscriber may destroy the socket.
class IWebSocket {
public:
    virtual ~IWebSocket() = default;

    Event<> OnOpen;
    Event<std::string> OnMessage;
    Event<std::string> OnError;
    /// With the close code.
    Event<int> OnClose;

    virtual WebSocketState State() const = 0;
    /// The task lasts as long as the connection.
    virtual Task<> Connect() = 0;
    virtual void SendText(const std::string& text) = 0;
    /// Says goodbye to the server without waiting for its answer.
    virtual void Close() = 0;
    /// Raises the events of what has happened since the last call, in order.
    virtual void Dispatch() = 0;
};

/// A socket for a "ws" or "wss" address, not yet connected.
std::shared_ptr<IWebSocket> MakeWebSocket(const std::string& url);

} // namespace Trelk
