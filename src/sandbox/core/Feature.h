#pragma once

#include "sandbox/core/Context.h"
#include "sandbox/http/Http.h"

namespace Trelk::Sandbox {

namespace GraphQL {
class Schema;
}

/// Whether an operation needs a player's bearer token.
enum class Access { Player, Public };

HttpResponse JsonResponse(const Json& body, int status = 200);

/// An answer that waits for work too slow for the request thread, such as hashing a password, so that other
/// requests are answered meanwhile.
struct SlowAnswer {
    /// Runs on a worker thread: it may use only what it holds, never the context or a document.
    std::function<std::string()> Work;
    /// Makes the answer from what the work returned, back on the request thread, in a transaction of its own.
    std::function<HttpResponse(const Context&, const std::string& made)> Finish;
    /// The answer, at once, when the pool has more in hand than it could do in time. Nothing that the route
    /// changed is kept, and the work never runs.
    HttpResponse Busy{503, R"({"error":"The server is busy: try again in a moment"})"};
    /// Places of the pool that this work leaves to other kinds, so that it cannot crowd them out.
    unsigned KeepFree = 0;
    /// Work that the game cannot do without, such as drawing a picture, is never refused: it waits its turn on
    /// a thread of its own instead, and leaves the pool to the rest.
    bool MayWait = false;
};

using RouteAnswer = std::variant<HttpResponse, SlowAnswer>;

/// What the features answer and listen to. Every handler runs inside the request's transaction.
class Registry {
public:
    using Resolver = std::function<Json(const Call&)>;
    using RouteHandler = std::function<RouteAnswer(const Context&, const HttpRequest&)>;
    using ActionHandler = std::function<void(const Context&, const Json& payload)>;
    using TickHook = std::function<void(const Context&)>;
    using AccountHook = std::function<void(const Context&, const Preset&)>;
    using GameplayHook = std::function<void(const Context&, const GameplayEvent&)>;

    struct HookLists {
        std::vector<AccountHook> AccountCreated;
        std::vector<GameplayHook> Gameplay;
        std::vector<TickHook> Tick;
        std::vector<TickHook> PlayerTick;
    };

    /// Installs every feature of the program.
    Registry(const GraphQL::Schema& schema, Content& content);

    /// Reads and checks a content file now, so that a mistake in it stops the start.
    template <class T>
    const T& Load() {
        return _content.Get<T>();
    }

    /// A resolver takes `const Call&` or `const Context&` and returns anything that `ToJson` takes.
    /// A field without a resolver is the member of that name in what its parent returned.
    template <class Resolve>
    void Field(const std::string& type, const std::string& name, Resolve resolve) {
        AddResolver(type, name, [resolve](const Call& call) { return AsJson(resolve(call)); }, Access::Public);
    }
    template <class Resolve>
    void Query(const std::string& name, Resolve resolve, Access access = Access::Player) {
        AddResolver("Query", name, [resolve](const Call& call) { return AsJson(resolve(call)); }, access);
    }
    template <class Resolve>
    void Mutation(const std::string& name, Resolve resolve, Access access = Access::Player) {
        AddResolver("Mutation", name, [resolve](const Call& call) { return AsJson(resolve(call)); }, access);
    }

    /// A query that answers with a content file, or with one member of it.
    template <class T>
    void Serve(const std::string& name) {
        Query(name, [&file = Load<T>()](const Call&) { return ToJson(file); });
    }
    template <class T, class Member>
    void Serve(const std::string& name, Member T::* member) {
        Query(name, [&file = Load<T>(), member](const Call&) { return ToJson(file.*member); });
    }

    /// A path that ends in "*" takes everything that starts with the rest. A `JsonException` answers 400.
    void Route(const std::string& method, const std::string& path, const RouteHandler& handle,
               Access access = Access::Player);

    /// A route for anyone that takes JSON and answers with JSON.
    void PublicPost(const std::string& path, Json (*answer)(const Context&, const Json& body));

    /// A user action, with its payload read into a record.
    template <class Payload>
    void Action(const std::string& type, void (*apply)(const Context&, const Payload&)) {
        _actions[type] = [apply](const Context& context, const Json& payload) {
            apply(context, FromJson<Payload>(payload));
        };
    }

    /// Features are called in no particular order: work from the preset, not from another feature's documents.
    void OnAccountCreated(AccountHook hook) { _hooks.AccountCreated.push_back(std::move(hook)); }
    void OnGameplay(GameplayHook hook) { _hooks.Gameplay.push_back(std::move(hook)); }
    /// Settles what time has brought about. Runs, without a player, before every request and on every tick.
    void OnTick(TickHook hook) { _hooks.Tick.push_back(std::move(hook)); }
    /// The same for one player: before each of their requests, and on every tick while their websocket is open.
    void OnPlayerTick(TickHook hook) { _hooks.PlayerTick.push_back(std::move(hook)); }

    const GraphQL::Schema& Schema() const { return _schema; }
    const HookLists& Hooks() const { return _hooks; }
    // Each of these is null when nothing is registered.
    const Resolver* FindResolver(const std::string& type, const std::string& name) const;
    const RouteHandler* FindRoute(const HttpRequest& request) const;
    const ActionHandler* FindAction(const std::string& type) const;

private:
    static Json AsJson(Json value) { return value; }
    static Json AsJson(const auto& value) { return ToJson(value); }

    void AddResolver(const std::string& type, const std::string& name, const Resolver& resolve, Access access);

    const GraphQL::Schema& _schema;
    Content& _content;
    std::unordered_map<std::string, Resolver> _resolvers;
    std::unordered_map<std::string, RouteHandler> _routes;
    std::unordered_map<std::string, ActionHandler> _actions;
    HookLists _hooks;
};

/// Adds a feature to every sandbox. Define one beside the feature's code: `const Feature Vaults(Install);`.
class Feature {
public:
    using Installer = void (*)(Registry&);

    explicit Feature(Installer install);
};

} // namespace Trelk::Sandbox
