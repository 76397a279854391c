/*
 * Runs the backend behind a loopback HTTP server and lets tests disturb it. A request from a
 * socket passes through OnRequest, Answer and Deliver, while Send calls Answer directly, so it
 * meets ordered faults but neither held nor damaged replies. Operations that touch the state hand
 * a closure to Host::Run, which executes it on the server's thread and then sends the pushes. A
 * slow answer comes as a PendingAnswer, whose Work may run on another thread before its Finish.
 */
#include "sandbox/Server.h"

#include "platform/log/Log.h"
#include "platform/time/Clock.h"
#include "sandbox/core/Faults.h"
#include "sandbox/core/SocketHub.h"
#include "sandbox/graphql/Endpoint.h"

namespace Trelk::Sandbox {

/// Joins the sockets to the backend. Once started, its members belong to the server's thread.
class Server::Host {
public:
    // Members are built in the order of their declaration. Http comes first, so Url has the real
    // port for Services even if options.Port is 0; _onRequest comes last, so its move out of
    // options follows the reading by Services.
    explicit Host(ServerOptions options)
        : Http(options.Port, {}, options.Pool),
          Services(options, Url("http")),
          Sockets(Http, Services),
          _onRequest(std::move(options.OnRequest)) {
        Services.SetWorkGate([this](unsigned keepFree) { return Http.CanTakeWork(keepFree); });
        Http.Every(1s, [this] { TickInRealTime(); });
        // Starting comes last, because from here on requests may reach Services and Sockets.
        Http.Start({.OnRequest = std::bind_front(&Host::OnRequest, this),
                    .Admit = std::bind_front(&SocketHub::Admit, &Sockets),
                    .OnSocketText = std::bind_front(&SocketHub::Receive, &Sockets)});
    }

    // The callbacks hold this and &Sockets, so the server is stopped before the members are
    // destroyed.
    ~Host() { Http.Stop(); }

    std::string Url(std::string_view scheme) const { return fmt::format("{}://127.0.0.1:{}", scheme, Http.Port()); }

    /// Runs the work on the server's thread, and sends the pushes that it caused.
    template <class Work>
    auto Run(Work work) {
        if constexpr (std::is_void_v<decltype(work())>) {
            Http.Run([&] {
                work();
                Sockets.SendPushes();
            });
        } else {
            // The result exists before the closure assigns it, so its type needs a default
            // constructor and assignment.
            decltype(work()) result{};
            Run([&] { result = work(); });
            return result;
        }
    }

    BackendAnswer Answer(const HttpRequest& request) {
        const auto fault = Faults.Take(request);
        // The request takes effect here, but its answer is dropped and the fault's response below
        // takes its place.
        if (fault == Fault::LostReply) {
            Finish(Services.Answer(request));
        }
        if (fault) {
            return FaultScript::ResponseTo(*fault);
        }
        // Maintenance changes this one answer; other paths still reach the backend.
        if (request.Path == "/client-config/config.json") {
            return JsonResponse(Json::Object({{"maintenance", IsInMaintenance}}));
        }
        return Services.Answer(request);
    }

    void Tick() {
        Services.Tick(Http.SocketOwners());
        Sockets.PingWhenDue();
    }

    HttpServer Http;
    Backend Services;
    SocketHub Sockets;
    FaultScript Faults;
    bool IsInMaintenance = false;
    std::optional<std::string> HeldMatch;
    Server::Damage Damage;
    std::string DamageMatch;
    std::vector<std::pair<HttpServer::Reply, HttpResponse>> Held;

private:
    void OnRequest(const HttpRequest& request, HttpServer::Reply reply) {
        if (_onRequest) {
            _onRequest(request);
        }
        auto answer = Answer(request);
        if (auto* pending = std::get_if<PendingAnswer>(&answer)) {
            // Request and reply are copied, since the callback may run after OnRequest has
            // returned. finish() is evaluated before Deliver's body, so the pushes that it causes
            // leave with this delivery.
            Http.Offload(
                std::move(pending->Work),
                [this, request, finish = std::move(pending->Finish), reply] { Deliver(request, finish(), reply); },
                pending->MayWait);
        } else {
            Deliver(request, std::get<HttpResponse>(std::move(answer)), std::move(reply));
        }
    }

    // Damage comes before holding, so a held answer keeps the damage that was in force when it was
    // made. Pushes go out ahead of the answer, even when the answer is held.
    void Deliver(const HttpRequest& request, HttpResponse response, HttpServer::Reply reply) {
        if (Damage && Mentions(request, DamageMatch)) {
            response.Body = Damage(response.Body);
        }
        Sockets.SendPushes();
        if (HeldMatch && Mentions(request, *HeldMatch)) {
            Held.emplace_back(std::move(reply), std::move(response));
        } else {
            reply(std::move(response));
        }
    }

    /// Does even slow work here, on the server's thread: for an answer that is to be lost anyway.
    static HttpResponse Finish(BackendAnswer answer) {
        if (auto* pending = std::get_if<PendingAnswer>(&answer)) {
            pending->Work();
            return pending->Finish();
        }
        return std::get<HttpResponse>(std::move(answer));
    }

    // An exception is logged here rather than leaving the timer's callback. Tick sends no pushes
    // itself, hence the call after it; Server::Tick gets the same from Run.
    void TickInRealTime() {
        try {
            if (!Clock::IsFrozen()) {
                Tick();
                Sockets.SendPushes();
            }
        } catch (const std::exception& error) {
            Log::Error("[Sandbox] A tick failed: {}", error.what());
        }
    }

    std::function<void(const HttpRequest&)> _onRequest;
};

Server::Server(ServerOptions options) : _host(std::make_unique<Host>(std::move(options))) {}

// Defaulted here because the unique_ptr needs the complete Host to destroy it, and the header only
// declares it.
Server::~Server() = default;

std::string Server::HttpUrl() const {
    return _host->Url("http");
}

std::string Server::SocketUrl() const {
    return _host->Url("ws");
}

std::string Server::GraphQLUrl() const {
    return HttpUrl() + GraphQL::EndpointPath;
}

// Makes two trips to the server's thread when the work is slow, so other requests may be handled
// between Answer and Finish.
HttpResponse Server::Send(const HttpRequest& request) {
    auto answer = _host->Run([&] { return _host->Answer(request); });
    if (auto* pending = std::get_if<PendingAnswer>(&answer)) {
        // On the caller's thread, so that the server's stays free meanwhile.
        pending->Work();
        return _host->Run([&] { return pending->Finish(); });
    }
    return std::get<HttpResponse>(std::move(answer));
}

std::string Server::SignIn(const std::string& uid, const std::string& account) {
    std::string token;
    As(uid, [&](const Context& player) {
        player.EnsureAccount(account);
        // The token counts its 365 days from the player's Now. The prefix is added after signing
        // and is no part of the signed text.
        token = player.Signer().Sign(Tokens::IdAudience, uid, player.Now(), TimeSpan::FromDays(365));
    });
    return "jwt_" + token;
}

std::string Server::AdminToken() {
    return _host->Run([&] { return _host->Services.AdminToken(); });
}

std::string Server::LatestPlayer() {
    return _host->Run([&] { return _host->Services.LatestPlayer(); });
}

void Server::As(const std::string& uid, const std::function<void(const Context&)>& work) {
    _host->Run([&] { _host->Services.Transact(uid, work); });
}

std::pair<std::string, std::string> Server::LargestDocument() {
    return _host->Run([&] { return _host->Services.LargestDocument(); });
}

void Server::Tick() {
    _host->Run([&] { _host->Tick(); });
}

void Server::Fail(Fault fault, std::string match, int times, int skip) {
    _host->Run([&] { _host->Faults.Add(fault, std::move(match), times, skip); });
}

int Server::FaultsDealt() {
    return _host->Run([&] { return _host->Faults.Dealt(); });
}

void Server::ClearFaults() {
    _host->Run([&] { _host->Faults.Clear(); });
}

void Server::SetMaintenance(bool isOn) {
    _host->Run([&] { _host->IsInMaintenance = isOn; });
}

void Server::SetClockOffset(TimeSpan offset) {
    _host->Run([&] { _host->Services.SetClockOffset(offset); });
}

// A second call replaces the match, but answers already held stay until ReleaseReplies.
void Server::HoldReplies(std::string match) {
    _host->Run([&] { _host->HeldMatch = std::move(match); });
}

int Server::HeldReplies() {
    return _host->Run([&] { return static_cast<int>(_host->Held.size()); });
}

void Server::ReleaseReplies() {
    _host->Run([&] {
        // The match goes first, so later answers are no longer held. The exchange empties Held
        // before the first reply, so the loop walks a list of its own.
        _host->HeldMatch.reset();
        for (auto& [reply, response] : std::exchange(_host->Held, {})) {
            reply(std::move(response));
        }
    });
}

void Server::DamageReplies(Damage damage, std::string match) {
    _host->Run([&] {
        // Copied for the answers before it is moved to the sockets for the pushes; the other order
        // would leave nothing to copy.
        _host->Damage = damage;
        _host->DamageMatch = std::move(match);
        _host->Sockets.Damage = std::move(damage);
    });
}

bool Server::HasSocket(const std::string& uid) {
    return _host->Run([&] { return _host->Http.SocketOwners().contains(uid); });
}

void Server::SendToSocket(const std::string& uid, const std::string& text) {
    _host->Run([&] { _host->Http.Send(uid, text); });
}

int Server::UnacknowledgedPushes() {
    return _host->Run([&] { return _host->Sockets.Unacknowledged(); });
}

void Server::DropSockets() {
    _host->Run([&] { _host->Http.DropSockets(); });
}

} // namespace Trelk::Sandbox
