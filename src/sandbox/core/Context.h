#pragma once

#include "sandbox/core/Content.h"
#include "sandbox/core/Preset.h"
#include "sandbox/core/Refusal.h"
#include "sandbox/core/Store.h"
#include "sandbox/core/Tokens.h"

#include <functional>

namespace Trelk::Sandbox {

using namespace std::chrono_literals;

class Context;
class Registry;

/// Something that a player really did, for features that count play. docs/sandbox.md lists the kinds.
struct GameplayEvent {
    std::string Kind;
    /// The resource, building or plot concerned.
    std::string Subject;
    double Amount = 1;
};

/// A websocket message waiting for its transaction to commit.
struct PendingPush {
    /// Empty for everyone.
    std::string Uid;
    std::string Type;
    Json Data;
};

/// What all requests of one sandbox share.
struct World {
    Store& Documents;
    Content& Files;
    const Registry& Features;
    Tokens Signer;
    /// "http://127.0.0.1:<port>". The port changes between runs, so never store it.
    std::string BaseUrl;
    /// What content is dated from.
    DateTime FirstLaunch;
    /// The name of the preset that the first new player starts from.
    std::string StartingPreset;
    /// The wallet that a ready-made account is linked to; empty for one that nobody holds.
    std::string ReadyMadeWallet;
    /// What the admin API takes after "Bearer ".
    std::string AdminToken;
    /// Where undelivered messages are left; empty for nowhere.
    std::string MessagesFile;
    std::vector<PendingPush> Outbox;
    /// What the request's transaction has used up for good; see `Context::Irrevocably`.
    std::vector<std::function<void(const Context&)>> UsedUp;
};

/// One player at one moment, inside a transaction. Cheap to copy.
class Context {
public:
    Context(World& world, std::string uid, DateTime now) : _world(&world), _uid(std::move(uid)), _now(now) {}

    /// The server's time in whole milliseconds; while a user action is replayed, the action's own.
    DateTime Now() const { return _now; }
    bool IsSignedIn() const { return !_uid.empty(); }
    /// Refuses the request when nobody is signed in.
    const std::string& Uid() const;

    Context As(std::string uid) const { return {*_world, std::move(uid), _now}; }
    Context At(DateTime time) const { return {*_world, _uid, time}; }

    Store& Documents() const { return _world->Documents; }
    const Tokens& Signer() const { return _world->Signer; }
    const std::string& AdminToken() const { return _world->AdminToken; }
    const std::string& MessagesFile() const { return _world->MessagesFile; }
    const Registry& Features() const { return _world->Features; }
    DateTime FirstLaunch() const { return _world->FirstLaunch; }
    const std::string& ReadyMadeWallet() const { return _world->ReadyMadeWallet; }

    /// The player's document of that type, made with its defaults when there is none.
    template <class T>
    T& Own() const {
        return Documents().Open<T>(Uid());
    }

    /// A file of the content.
    template <class T>
    const T& Config() const {
        return _world->Files.Get<T>();
    }
    std::string ConfigChecksum() const { return _world->Files.Checksum(); }

    /// Puts this sandbox's address before a path that starts with "/"; any other text stays as it is.
    std::string Url(const std::string& path) const { return path.starts_with('/') ? _world->BaseUrl + path : path; }

    bool HasAccount() const;
    /// Makes the player's account unless there is one. Every request with a bearer does so first. The starting
    /// preset is copied once for a world; whoever comes after that copy starts a new town.
    void EnsureAccount() const;
    void EnsureAccount(const std::string& preset) const;

    /// Sends to the player's websockets, or to all, once the transaction has committed.
    void Push(std::string type, Json data) const;
    void Broadcast(std::string type, Json data) const;

    void Raise(const GameplayEvent& event) const;

    /// Does the work now, and again on its own once a refusal has undone the rest of the request: for what a
    /// request uses up whatever its answer, such as a guess at a code or a signed nonce.
    void Irrevocably(const std::function<void(const Context&)>& work) const;

private:
    World* _world;
    std::string _uid;
    DateTime _now;
};

/// The context of one GraphQL field.
class Call : public Context {
public:
    Call(const Context& context, const Json& parent, Json arguments)
        : Context(context), Parent(parent), _arguments(std::move(arguments)) {}

    /// Already checked against the schema. An absent argument reads as the default of `T`.
    template <class T = std::string>
    T Argument(std::string_view name) const {
        try {
            return FromJson<T>(_arguments.Get(name));
        } catch (const JsonException& error) {
            throw Refusal(fmt::format("Argument \"{}\": {}", name, error.what()));
        }
    }

    /// What the resolver of the enclosing field returned.
    const Json& Parent;

private:
    Json _arguments;
};

} // namespace Trelk::Sandbox
