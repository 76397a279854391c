/*
 * Answers HTTP requests against one world kept in the store, turning what goes wrong into error
 * responses. `Dispatch` finds the route, reads the player from the bearer token, lets time pass
 * with `Tick`, then runs the route in a transaction of its own. A slow route is split by `Defer`:
 * its work runs outside any transaction, and its finish opens a new one. Pushes gather in the
 * world's outbox while a transaction runs and move on to `_committedPushes` only after it commits.
 */
#include "sandbox/core/Backend.h"

#include "platform/crypto/Address.h"
#include "platform/crypto/Hashing.h"
#include "platform/log/Log.h"
#include "platform/storage/Files.h"
#include "platform/time/Clock.h"
#include "sandbox/Server.h"
#include "sandbox/graphql/Endpoint.h"

namespace Trelk::Sandbox {
namespace {

constexpr std::string_view BearerPrefix = "Bearer jwt_";

/// What the first start decides for good.
struct Installation {
    static constexpr auto Collection = "installation";

    // Empty until the first start fills it. Tokens are signed with it, so under another key the
    // ones given out before no longer verify.
    std::string SigningKey;
    DateTime FirstLaunch;
};
BOOST_DESCRIBE_STRUCT(Installation, (), (SigningKey, FirstLaunch))

constexpr std::size_t AdminTokenLength = 40;

/// The admin API's bearer: the one set, or the one made at the first start and kept beside the world.
std::string AdminTokenFor(const ServerOptions& options) {
    if (!options.AdminToken.empty()) {
        return options.AdminToken;
    }
    if (options.DataDirectory.empty()) {
        return Crypto::RandomText(AdminTokenLength);
    }
    const std::string path = options.DataDirectory + "/admin-token";
    // A missing file and an empty one count alike: a new token is made and written. Later starts
    // read that one back.
    std::string token = Files::TryRead(path).value_or("");
    if (token.empty()) {
        token = Crypto::RandomText(AdminTokenLength);
        Files::Write(path, token, Files::Access::OwnerOnly);
    }
    Log::Info("[Sandbox] The admin API's bearer token is in {}", path);
    return token;
}

std::string MessagesFileFor(const ServerOptions& options) {
    if (!options.MessagesFile.empty() || options.DataDirectory.empty()) {
        return options.MessagesFile;
    }
    return options.DataDirectory + "/outbox";
}

HttpResponse ErrorResponse(const HttpRequest& request, const Refusal& refusal) {
    if (request.Path == GraphQL::EndpointPath) {
        return GraphQL::ErrorResponse(refusal);
    }
    return JsonResponse(Json::Object({{"error", refusal.what()}}), refusal.Status);
}

/// What the work makes, or the error answer of what it throws.
template <class Work>
auto Guarded(const HttpRequest& request, Work work) -> decltype(work()) {
    try {
        return work();
    } catch (const Refusal& refusal) {
        return ErrorResponse(request, refusal);
    } catch (const JsonException& error) {
        return ErrorResponse(request, Refusal(error.what(), 400));
    } catch (const std::exception& error) {
        // Refusals and malformed JSON are answers to the caller; only what nobody expected is
        // logged.
        Log::Error("[Sandbox] {} {} failed: {}", request.Method, request.Path, error.what());
        return ErrorResponse(request, Refusal(error.what(), 500, "INTERNAL_SERVER_ERROR"));
    }
}

} // namespace

// `OpenWorld` reads `_content` and writes to `_store`, so `_world` must be declared after both in
// the class: C++ initialises members in the order of their declaration, not of this list.
Backend::Backend(const ServerOptions& options, std::string baseUrl)
    : _schema(GraphQL::SchemaText()),
      _content(options.ContentDirectory.empty() ? AssetPath("config") : options.ContentDirectory),
      _features(_schema, _content),
      _store(options.DataDirectory.empty() ? "" : options.DataDirectory + "/sandbox.sqlite"),
      _world(OpenWorld(options, std::move(baseUrl))) {}

World Backend::OpenWorld(const ServerOptions& options, std::string baseUrl) {
    const auto& preset =
        RequireBy(_content.Get<PresetContent>().Presets, &Preset::Name, options.Account, "ready-made account");
    Installation installation;
    _store.Transact([&] {
        auto& stored = _store.Open<Installation>();
        if (stored.SigningKey.empty()) {
            stored = {Crypto::RandomText(48), Now()};
        }
        installation = stored;
    });
    return {_store,
            _content,
            _features,
            Tokens(installation.SigningKey),
            std::move(baseUrl),
            installation.FirstLaunch,
            preset.Name,
            options.ReadyMadeWallet.empty() ? "" : Crypto::Address::Parse(options.ReadyMadeWallet).ToString(),
            AdminTokenFor(options),
            MessagesFileFor(options)};
}

DateTime Backend::Now() const {
    return DateTime::FromUnixMilliseconds((Clock::UtcNow() + _clockOffset).ToUnixMilliseconds());
}

std::optional<std::string> Backend::SubjectOf(std::string_view audience, std::string_view token) const {
    // A token that does not verify gives no player rather than a refusal, so `Dispatch` goes on
    // without one. Its time is judged by `Now`, clock offset included.
    const auto claims = _world.Signer.Verify(audience, token, Now());
    return claims ? std::optional(claims->At("sub").AsString()) : std::nullopt;
}

void Backend::Transact(const std::string& uid, const std::function<void(const Context&)>& work) {
    _world.UsedUp.clear();
    // Taken once, so that a rerun and the replay below see the same time.
    const DateTime now = Now();
    try {
        _store.Transact([&] {
            // The work may run again, after a damaged document was set aside.
            _world.Outbox.clear();
            _world.UsedUp.clear();
            work(Context(_world, uid, now));
        });
    } catch (...) {
        // Undone with the rest, what the request used up is used up again, pushing nothing.
        if (auto usedUp = std::exchange(_world.UsedUp, {}); !usedUp.empty()) {
            _store.Transact([&] {
                // The list was moved out of the world first, so replayed work that adds to
                // `UsedUp` cannot disturb this loop.
                for (const auto& work : usedUp) {
                    work(Context(_world, uid, now));
                }
            });
            _world.Outbox.clear();
        }
        throw;
    }
    // Reached only after the commit, so a push never tells of a change that was undone.
    std::ranges::move(_world.Outbox, std::back_inserter(_committedPushes));
}

void Backend::Tick(const std::set<std::string>& uids) {
    Transact({}, [&](const Context& world) {
        for (const auto& settle : _features.Hooks().Tick) {
            settle(world);
        }
        for (const auto& uid : uids) {
            const auto player = world.As(uid);
            // Comes before the hooks, so that they find an account even for a new player.
            player.EnsureAccount();
            for (const auto& settle : _features.Hooks().PlayerTick) {
                settle(player);
            }
        }
    });
}

BackendAnswer Backend::Answer(const HttpRequest& request) {
    return Guarded(request, [&] { return Dispatch(request); });
}

BackendAnswer Backend::Dispatch(const HttpRequest& request) {
    const auto* handle = _features.FindRoute(request);
    if (handle == nullptr) {
        throw Refusal(fmt::format("There is no {} {}", request.Method, request.Path), 404);
    }
    const auto bearer = request.Header("authorization");
    const auto uid = bearer.starts_with(BearerPrefix)
                         ? SubjectOf(Tokens::IdAudience, bearer.substr(BearerPrefix.size()))
                         : std::nullopt;
    _latestPlayer = uid.value_or(_latestPlayer);
    // Commits in a transaction of its own, so what the passing of time brought about stays even
    // when the route is refused.
    Tick(uid ? std::set{*uid} : std::set<std::string>());

    RouteAnswer answer;
    // Slow work that would wait too long is refused before the route's changes are kept.
    struct Busy {};
    try {
        Transact(uid.value_or(""), [&](const Context& context) {
            if (uid) {
                // Done by the tick already, unless this transaction met a damaged document and is run again.
                context.EnsureAccount();
            }
            answer = (*handle)(context, request);
            const auto* slow = std::get_if<SlowAnswer>(&answer);
            if (slow && !slow->MayWait && _canTakeWork && !_canTakeWork(slow->KeepFree)) {
                // Thrown inside the transaction to undo it. `answer` lives outside and survives,
                // so the busy response can be read from it. The exception passes through the
                // handler in `Transact`, so what the request used up stays used up.
                throw Busy{};
            }
        });
    } catch (const Busy&) {
        return std::get<SlowAnswer>(answer).Busy;
    }
    if (auto* slow = std::get_if<SlowAnswer>(&answer)) {
        return Defer(request, uid.value_or(""), std::move(*slow));
    }
    return std::get<HttpResponse>(std::move(answer));
}

PendingAnswer Backend::Defer(HttpRequest request, std::string uid, SlowAnswer slow) {
    // Shared by the two closures: `Work` fills it and `Finish` reads it, so `Work` must have ended
    // first. If `Work` threw, it is still empty, and `Finish` answers with status 500.
    auto made = std::make_shared<std::optional<std::string>>();
    return {.Work = [made, work = std::move(slow.Work)] { *made = work(); },
            .Finish =
                [this, request = std::move(request), uid = std::move(uid), made, finish = std::move(slow.Finish)] {
                    // Guarded anew, since `Answer` has returned by the time this runs. The closure
                    // holds `this`, so the backend must outlive the pending answer.
                    return Guarded(request, [&] {
                        if (!*made) {
                            throw std::runtime_error("The slow part of the answer failed");
                        }
                        HttpResponse response;
                        Transact(uid, [&](const Context& context) { response = finish(context, **made); });
                        return response;
                    });
                },
            .MayWait = slow.MayWait};
}

} // namespace Trelk::Sandbox
