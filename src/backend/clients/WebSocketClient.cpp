/*
 * Opens the socket, passes its messages on and replaces it when it closes or fails. Connect drops
 * the old socket, then Open gets a new one from the factory, subscribes to it, starts its
 * per-frame dispatch and connects it. All of that is tied to _connection, so resetting this
 * lifetime cuts the former socket off; a close or an error leads through Reconnect back to
 * Connect.
 */
#include "backend/clients/WebSocketClient.h"

#include "backend/clients/WebSocketFactory.h"
#include "platform/async/Frame.h"

namespace Trelk::Core::inline Clients {

bool WebSocketClient::IsConnected() const {
    return _socket && (_socket->State() == WebSocketState::Connecting || _socket->State() == WebSocketState::Open);
}

void WebSocketClient::Activate() {
    // The retry harness has already warned of each failed attempt.
    const Task<> connecting = Connect(true);
    connecting.OnCompleted(Life(), [connecting] { connecting.Failures(); });
}

Task<> WebSocketClient::Connect(bool forceReconnect) {
    if (!forceReconnect && IsConnected()) {
        co_return;
    }
    Disconnect();
    const Task<> connection = Open(_connection);
    co_await WhenDone(connection);
    // A canceled attempt ends quietly, because a later connect or a disconnect has ended its
    // lifetime. Any other failure is rethrown by Result.
    if (!connection.IsCanceled()) {
        connection.Result();
    }
}

Task<> WebSocketClient::SendMessage(std::string message) {
    if (!IsConnected()) {
        return Connect(true);
    }
    if (_socket->State() == WebSocketState::Open) {
        _socket->SendText(message);
    }
    return {};
}

void WebSocketClient::Disconnect() {
    // The handlers must go before Close: an OnClose raised by it would otherwise start a Reconnect
    // after a deliberate disconnect.
    _connection.Reset();
    if (const auto socket = std::exchange(_socket, nullptr)) {
        Guarded([&] { socket->Close(); });
    }
}

Task<> WebSocketClient::Open(LifetimeToken connection) {
    _socket = co_await _factory.Make(connection);
    _socket->OnMessage.Subscribe(connection, [this](const std::string& text) { Receive(text); });
    _socket->OnClose.Subscribe(connection, [this] { Reconnect(); });
    _socket->OnError.Subscribe(connection, [this](const std::string& text) {
        OnError.Raise(std::make_exception_ptr(std::runtime_error("WebSocketClient: " + text)));
        Reconnect();
    });
    // The capture copies the shared_ptr, so the pump stays with the socket it was started for and
    // does not read _socket, which Disconnect empties.
    EveryUpdate(connection, [socket = _socket] { socket->Dispatch(); });
    co_await _socket->Connect();
}

Task<> WebSocketClient::Reconnect() {
    try {
        co_await Connect(true);
    } catch (const std::exception&) {
        OnError.Raise(std::current_exception());
    }
}

void WebSocketClient::Receive(const std::string& text) {
    try {
        if (text == "ping") {
            _socket->SendText("pong");
        } else {
            OnMessage.Raise(text);
        }
    } catch (const std::exception&) {
        OnError.Raise(std::current_exception());
    }
}

} // namespace Trelk::Core::inline Clients
