#pragma once

#include "sandbox/core/Feature.h"
#include "sandbox/graphql/Schema.h"

namespace Trelk::Sandbox {

struct ServerOptions;

/// An answer that waits for slow work. `Work` runs on any thread; `Finish` then makes the answer on the server's.
struct PendingAnswer {
    std::function<void()> Work;
    std::function<HttpResponse()> Finish;
    /// Whether the work waits its turn on the queue's thread rather than in the pool.
    bool MayWait = false;
};

using BackendAnswer = std::variant<HttpResponse, PendingAnswer>;

/// The sandbox without its sockets: answers one request at a time, each in a transaction of its own.
class Backend {
public:
    Backend(const ServerOptions& options, std::string baseUrl);

    /// Never throws: a failure becomes an error answer. Nor does the `Finish` of a pending one.
    BackendAnswer Answer(const HttpRequest& request);

    /// Asked before slow work is handed on, with the places that it leaves free; without it, all is taken. Any
    /// thread may ask.
    void SetWorkGate(std::function<bool(unsigned keepFree)> canTakeWork) { _canTakeWork = std::move(canTakeWork); }

    /// Lets the features catch up with the clock, for the world and for these players.
    void Tick(const std::set<std::string>& uids);

    /// Runs the work as that player, or as nobody for an empty uid.
    void Transact(const std::string& uid, const std::function<void(const Context&)>& work);

    /// The pushes of the transactions committed since the last call.
    std::vector<PendingPush> TakePushes() { return std::exchange(_committedPushes, {}); }

    /// The subject of a valid token for that audience.
    std::optional<std::string> SubjectOf(std::string_view audience, std::string_view token) const;

    DateTime Now() const;
    std::pair<std::string, std::string> LargestDocument() { return _store.Largest(); }
    void SetClockOffset(TimeSpan offset) { _clockOffset = offset; }

    /// Who sent the latest request with a valid bearer.
    const std::string& LatestPlayer() const { return _latestPlayer; }
    const std::string& AdminToken() const { return _world.AdminToken; }

private:
    BackendAnswer Dispatch(const HttpRequest& request);
    PendingAnswer Defer(HttpRequest request, std::string uid, SlowAnswer slow);
    World OpenWorld(const ServerOptions& options, std::string baseUrl);

    TimeSpan _clockOffset;
    GraphQL::Schema _schema;
    Content _content;
    Registry _features;
    Store _store;
    World _world;
    std::vector<PendingPush> _committedPushes;
    std::string _latestPlayer;
    std::function<bool(unsigned keepFree)> _canTakeWork;
};

} // namespace Trelk::Sandbox
