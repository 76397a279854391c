/*
 * Qt's signals change the state at once, but the matching events wait in a queue and are raised,
 * in order of arrival, only when Dispatch is called. Without Dispatch no handler runs and the task
 * from Connect does not complete. However a connection ends, it is reported once, as a close or as
 * an error.
 */
#include "platform/net/WebSocket.h"

#include "platform/net/Network.h"
#include "platform/text/qt/QtText.h"

#include <QWebSocket>

namespace Trelk {
namespace {

/// Notes what Qt's socket reports, and raises it at the next dispatch.
class QtWebSocket final : public IWebSocket, public std::enable_shared_from_this<QtWebSocket> {
public:
    explicit QtWebSocket(std::string_view url) : _url(ToQString(url)) {
        QObject::connect(&_socket, &QWebSocket::connected, [this] {
            Become(WebSocketState::Open);
            _happened.emplace_back([this] { OnOpen.Raise(); });
        });
        QObject::connect(&_socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
            _happened.emplace_back([this, text] { OnMessage.Raise(text.toStdString()); });
        });
        QObject::connect(&_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), [this](auto error) {
            // The other side closing an established connection is an ordinary close; during the
            // handshake it is an error.
            if (error == QAbstractSocket::RemoteHostClosedError && _state != WebSocketState::Connecting) {
                Closed();
            } else {
                End([this, text = _socket.errorString()] { OnError.Raise(text.toStdString()); });
            }
        });
        QObject::connect(&_socket, &QWebSocket::disconnected, [this] { Closed(); });
    }

    // Destroying an open socket closes it, which can still emit signals whose handlers use this
    // object.
    ~QtWebSocket() override { QObject::disconnect(&_socket, nullptr, nullptr, nullptr); }

    WebSocketState State() const override { return _state; }

    Task<> Connect() override {
        Become(WebSocketState::Connecting);
        _socket.open(_url);
        // Completes when the connection has ended, not when it opens.
        return _ended.GetTask();
    }

    void SendText(const std::string& text) override {
        _socket.sendTextMessage(ToQString(text));
        _socket.flush();
    }

    void Close() override {
        if (_state != WebSocketState::Closed) {
            Become(WebSocketState::Closing);
            _socket.close();
        }
    }

    void Dispatch() override {
        // A handler may drop the last outside reference; this keeps the object alive until the
        // loop is done. It must therefore be owned by a shared_ptr.
        const auto self = shared_from_this();
        // The queue is emptied first, so whatever a handler causes is appended to a new one and
        // waits for the next Dispatch.
        for (const auto& raise : std::exchange(_happened, {})) {
            raise();
        }
    }

private:
    void Become(WebSocketState state) {
        _state = state;
        // Only the handshake counts as in flight, so an open socket does not keep Settle waiting.
        _handshake = state == WebSocketState::Connecting ? std::make_unique<Network::Flight>() : nullptr;
    }

    void Closed() {
        End([this, code = _socket.closeCode()] { OnClose.Raise(code); });
    }

    void End(std::function<void()> report) {
        // An error is often followed by Qt's disconnected signal; the second end finds the state
        // Closed and adds nothing.
        if (_state != WebSocketState::Closed) {
            Become(WebSocketState::Closed);
            _happened.push_back(std::move(report));
            // Queued after the report, so OnClose or OnError is raised before the task completes.
            _happened.emplace_back([this] { _ended.SetResult(); });
        }
    }

    QUrl _url;
    WebSocketState _state = WebSocketState::Closed;
    std::unique_ptr<Network::Flight> _handshake;
    std::vector<std::function<void()>> _happened;
    TaskSource<> _ended;
    QWebSocket _socket;
};

} // namespace

std::shared_ptr<IWebSocket> MakeWebSocket(const std::string& url) {
    return std::make_shared<QtWebSocket>(url);
}

} // namespace Trelk
