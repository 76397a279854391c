#pragma once

#include "platform/time/DateTime.h"
#include "sandbox/http/HttpServer.h"

#include <functional>
#include <limits>
#include <memory>

namespace Trelk::Sandbox {

class Context;

/// How to start a sandbox.
struct ServerOptions {
    /// Where the state is kept. Empty keeps it in memory only.
    std::string DataDirectory;
    /// 0 takes a free one.
    int Port = 0;
    /// The ready-made account that the first new player starts from: "new", "mid" or "late". Whoever starts
    /// after them gets a new town.
    std::string Account = "new";
    /// Empty for the game's own assets/config.
    std::string ContentDirectory;
    /// The address of the player's own wallet, which a ready-made account that has come some way is linked to.
    /// Empty links it to one that nobody holds.
    std::string ReadyMadeWallet;
    /// The bearer of the admin API. Empty makes one: kept in "admin-token" in the data directory, only its owner
    /// may read it, and the start says where it is; without a data directory it is kept in memory.
    std::string AdminToken;
    /// Where the messages that the sandbox has no way to send, such as one-time codes, wait for the owner of this
    /// machine: a file that only they may read. Empty keeps them in "outbox" of the data directory, or nowhere
    /// without one.
    std::string MessagesFile;
    /// The threads for slow work such as hashing passwords, and how much of it may be in hand.
    PoolLimits Pool;
    /// Sees every request that arrives over a socket, on the server's thread.
    std::function<void(const HttpRequest&)> OnRequest;
};

/// A failure that a test can order.
enum class Fault {
    /// HTTP 401.
    Unauthorized,
    /// HTTP 502; the request has no effect.
    BadGateway,
    /// HTTP 502, after the request has had its effect.
    LostReply,
    /// HTTP 400 with "OUTDATED_VERSION".
    OutdatedVersion,
    // GraphQL errors, which leave other requests alone.
    Unauthenticated,
    Forbidden,
    WalletIsLinked,
    InternalServerError,
    /// What a request that breaks a rule of the game gets.
    Refused,
};

/// The game's backend on the loopback interface, served by its own thread for as long as this object lives.
/// Operations wait for that thread, so they cannot be called from it.
class Server {
public:
    static constexpr int Always = std::numeric_limits<int>::max();

    /// Raises when the content is faulty, the port is taken or the data directory cannot be used.
    explicit Server(ServerOptions options = {});
    ~Server();

    /// "http://127.0.0.1:<port>"
    std::string HttpUrl() const;
    /// "ws://127.0.0.1:<port>"
    std::string SocketUrl() const;
    std::string GraphQLUrl() const;

    /// Answers a request without a socket.
    HttpResponse Send(const HttpRequest& request);

    /// Makes the player from a ready-made account unless they exist, and returns a bearer ("jwt_...") for them.
    std::string SignIn(const std::string& uid, const std::string& account);
    /// What the admin API takes after "Bearer ".
    std::string AdminToken();
    /// Who sent the latest request with a valid bearer.
    std::string LatestPlayer();
    /// Reads or changes the state as that player, in a transaction.
    void As(const std::string& uid, const std::function<void(const Context&)>& work);

    /// Catches up with the clock and sends what is due. The sandbox ticks by itself unless the clock is frozen.
    void Tick();
    /// The name and text of the largest document that the world has stored.
    std::pair<std::string, std::string> LargestDocument();

    /// Fails the next requests whose path, query or body contains `match`, after letting `skip` of them pass.
    void Fail(Fault fault, std::string match = {}, int times = 1, int skip = 0);
    void ClearFaults();
    /// How many requests the ordered faults have hit so far, so that a test can tell that its fault came about.
    int FaultsDealt();
    void SetMaintenance(bool isOn);
    /// How far the server's clock is ahead of the device's.
    void SetClockOffset(TimeSpan offset);
    /// Such requests have their effect, but their answers wait for `ReleaseReplies`.
    void HoldReplies(std::string match = {});
    int HeldReplies();
    void ReleaseReplies();

    /// Rewrites the text of an answer or a push before it leaves, as a faulty link or backend might.
    using Damage = std::function<std::string(const std::string&)>;
    /// Passes the answers to requests that mention `match`, and every push, through `damage`, on the server's
    /// thread. An empty one ends it.
    void DamageReplies(Damage damage, std::string match = {});

    bool HasSocket(const std::string& uid);
    /// Sends any text, such as an error message, to a player's websockets.
    void SendToSocket(const std::string& uid, const std::string& text);
    int UnacknowledgedPushes();
    /// Cuts every websocket without a closing handshake.
    void DropSockets();

private:
    class Host;
    std::unique_ptr<Host> _host;
};

} // namespace Trelk::Sandbox
