/*
 * Hands out a socket token over HTTP, admits a websocket that presents one, and then exchanges
 * pushes, acknowledgements and pings with it. Each push goes out under a fresh id, which stays in
 * `_unacknowledged` until a client returns it or its receiver has no socket left.
 */
#include "sandbox/core/SocketHub.h"

#include "platform/numerics/Uuid.h"

namespace Trelk::Sandbox {
namespace {

constexpr auto SocketAudience = "socket";
constexpr auto PingInterval = 25s;

HttpResponse IssueToken(const Context& context, const HttpRequest&) {
    return JsonResponse(
        Json::Object({{"token", context.Signer().Sign(SocketAudience, context.Uid(), context.Now(), 5min)}}));
}

const Feature SocketTokens([](Registry& registry) { registry.Route("GET", "/api/1/socket/token", IssueToken); });

} // namespace

std::optional<std::string> SocketHub::Admit(const HttpRequest& request) const {
    return request.Path == "/api/1/socket" ? _backend.SubjectOf(SocketAudience, request.Parameter("token"))
                                           : std::nullopt;
}

void SocketHub::Receive(const std::string& uid, const std::string& text) {
    if (text == "pong") {
        return;
    }
    const auto message = Json::TryParse(text).value_or(Json());
    if (message.Get("type") == "ACK_MESSAGE" && message.Get("messageUuid").IsString()) {
        _unacknowledged.erase(message.Get("messageUuid").AsString());
    } else {
        _http.Send(uid, Json::Object({{"error", "The message was not understood"}}).ToString());
    }
}

void SocketHub::SendPushes() {
    const auto listeners = _http.SocketOwners();
    // Without this the map would keep the ids of players who left without acknowledging them.
    std::erase_if(_unacknowledged, [&](const auto& push) { return !listeners.contains(push.second); });
    for (const auto& push : _backend.TakePushes()) {
        for (const auto& uid : listeners) {
            if (push.Uid.empty() || push.Uid == uid) {
                // The id belongs to one receiver: a push with an empty `Uid` and three listeners
                // adds three entries. It is recorded before `Damage` runs, so a push whose text
                // was spoilt still counts as unacknowledged.
                const auto id = Uuid::V4();
                _unacknowledged[id] = uid;
                const auto text =
                    Json::Object({{"type", push.Type}, {"data", push.Data}, {"confirmation", true}, {"uuid", id}})
                        .ToString();
                _http.Send(uid, Damage ? Damage(text) : text);
            }
        }
    }
}

void SocketHub::PingWhenDue() {
    // `Abs` keeps the pings going when the clock is set back: a step of an hour back counts as
    // 3600 s and is due at once.
    if ((_backend.Now() - _lastPing).Abs() >= PingInterval) {
        _lastPing = _backend.Now();
        for (const auto& uid : _http.SocketOwners()) {
            _http.Send(uid, "ping");
        }
    }
}

} // namespace Trelk::Sandbox
