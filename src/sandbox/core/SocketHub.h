#pragma once

#include "sandbox/core/Backend.h"
#include "sandbox/http/HttpServer.h"

namespace Trelk::Sandbox {

/// The websocket's protocol: admission by token, pushes with their acknowledgements, and the keep-alive.
class SocketHub {
public:
    SocketHub(HttpServer& http, Backend& backend) : _http(http), _backend(backend), _lastPing(backend.Now()) {}

    std::optional<std::string> Admit(const HttpRequest& request) const;
    void Receive(const std::string& uid, const std::string& text);

    /// Sends the pushes of committed transactions. A player without a socket misses theirs.
    void SendPushes();
    void PingWhenDue();

    int Unacknowledged() const { return static_cast<int>(_unacknowledged.size()); }

    /// Rewrites the text of each push before it is sent; empty sends them as they are.
    std::function<std::string(const std::string&)> Damage;

private:
    HttpServer& _http;
    Backend& _backend;
    DateTime _lastPing;
    /// The receiver of each push, by its id.
    std::map<std::string, std::string> _unacknowledged;
};

} // namespace Trelk::Sandbox
