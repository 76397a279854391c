#pragma once

#include "backend/clients/IWebSocketClient.h"
#include "platform/di/Container.h"
#include "platform/net/WebSocket.h"

namespace Trelk::Core::inline Clients {

class IWebSocketFactory;

/// Keeps one socket open, answers its keep-alive and delivers its messages in the frame's update.
/// A later connect supersedes an earlier one.
class WebSocketClient : public IWebSocketClient, public IDisposable, public Owner {
public:
    explicit WebSocketClient(IWebSocketFactory& factory) : _factory(factory) {}

    /// Whether a socket is connecting or open.
    bool IsConnected() const;

    void Activate() override;
    Task<> Connect(bool forceReconnect) override;
    Task<> SendMessage(std::string message) override;
    void Disconnect() override;
    void Dispose() override { Disconnect(); }

private:
    Task<> Open(LifetimeToken connection);
    Task<> Reconnect();
    void Receive(const std::string& text);

    IWebSocketFactory& _factory;
    std::shared_ptr<IWebSocket> _socket;
    /// Owns the current socket's handlers and pump, or the attempt to make one.
    Lifetime _connection{Life()};
};

} // namespace Trelk::Core::inline Clients
