#include "sandbox/http/HttpServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <thread>

namespace Trelk::Sandbox {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A blocking client socket on loopback, closed with its owner.
class Peer {
public:
    Peer() : _handle(socket(AF_INET, SOCK_STREAM, 0)) {
        const timeval wait{.tv_sec = 5, .tv_usec = 0};
        setsockopt(_handle, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }
    explicit Peer(int port) : Peer() { Connect(port); }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    ~Peer() { close(_handle); }

    void Connect(int port) const {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(_handle, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }

    void Send(std::string_view text) const {
        while (!text.empty()) {
            const auto sent = send(_handle, text.data(), text.size(), MSG_NOSIGNAL);
            if (sent <= 0) {
                return;
            }
            text.remove_prefix(static_cast<size_t>(sent));
        }
    }

    /// Everything until the server closes the connection; empty when it has not within five seconds.
    std::optional<std::string> ReadToEnd() const {
        return ReadUntil([](const std::string&) { return false; });
    }

    /// What came until the head of the server's answer is complete, or until it closed the connection; empty when
    /// neither happened within five seconds. For an answer that leaves the connection open, such as a websocket's.
    std::optional<std::string> ReadHead() const {
        return ReadUntil([](const std::string& text) { return text.find("\r\n\r\n") != std::string::npos; });
    }

private:
    /// Each wait for more gives up after the five seconds set when the socket was made.
    std::optional<std::string> ReadUntil(const std::function<bool(const std::string&)>& isEnough) const {
        std::string text;
        char piece[4096];
        while (!isEnough(text)) {
            const auto read = recv(_handle, piece, sizeof piece, 0);
            if (read == 0) {
                return text;
            }
            if (read < 0) {
                return errno == ECONNRESET ? std::optional(text) : std::nullopt;
            }
            text.append(piece, static_cast<size_t>(read));
        }
        return text;
    }

    int _handle;
};

std::string Post(size_t bodySize, std::string_view connection = "close") {
    return fmt::format("POST /echo HTTP/1.1\r\nConnection: {}\r\nContent-Length: {}\r\n\r\n{}", connection, bodySize,
                       std::string(bodySize, 'x'));
}

/// A server that answers with the size of the body, on short limits.
class SandboxHttp : public testing::Test {
protected:
    int Serve(ConnectionLimits limits = {.Idle = 300ms, .Transfer = 300ms, .MaxOpen = 4}, const PoolLimits& pool = {}) {
        server.emplace(0, limits, pool);
        server->Start({.OnRequest =
                           [this](const HttpRequest& request, const HttpServer::Reply& reply) {
                               ++handled;
                               reply({200, std::to_string(request.Body.size())});
                           },
                       .Admit = [this](const HttpRequest& request) -> std::optional<std::string> {
                           ++handled;
                           const auto owner = request.Parameter("owner");
                           return owner.empty() ? std::nullopt : std::optional(owner);
                       },
                       .OnSocketText = [this](const std::string&, const std::string&) { ++heard; }});
        return server->Port();
    }

    /// How long the server took to close the connection, or none when it was still open after five seconds.
    static std::optional<Clock::duration> TimeToClose(const Peer& peer, Clock::time_point since) {
        if (!peer.ReadToEnd()) {
            return std::nullopt;
        }
        return Clock::now() - since;
    }

    /// Requests and upgrades that reached a handler.
    std::atomic<int> handled = 0;
    /// Messages that came over websockets.
    std::atomic<int> heard = 0;
    /// After the counters its handlers raise, so that it stops, and its thread with it, before they go.
    std::optional<HttpServer> server;
};

/// Waits for what the server's thread does, as long as a loaded machine may need; false when it never happened.
bool Eventually(const std::function<bool()>& condition) {
    for (const auto deadline = Clock::now() + 20s; !condition(); std::this_thread::sleep_for(1ms)) {
        if (Clock::now() > deadline) {
            return false;
        }
    }
    return true;
}

TEST_F(SandboxHttp, AnIdleOrSlowPeerIsDroppedWhileABriskMegabyteIsAnswered) {
    // The megabyte comes in pieces for some 80 ms, well inside its limit even on a busy machine; a peer that
    // stops halfway through a request is dropped when that limit is up.
    const int port = Serve({.Idle = 300ms, .Transfer = 2s, .MaxOpen = 4});
    const std::string request = Post(size_t{1024} * 1024);
    {
        const Peer brisk(port);
        for (size_t sent = 0; sent < request.size(); sent += size_t{128} * 1024) {
            brisk.Send(std::string_view(request).substr(sent, size_t{128} * 1024));
            std::this_thread::sleep_for(10ms);
        }
        EXPECT_THAT(brisk.ReadToEnd().value_or(""), testing::EndsWith("\r\n\r\n1048576"));
    }
    const struct {
        const char* Name;
        std::function<void(const Peer&)> Behave;
    } peers[] = {
        {"sends nothing", [](const Peer&) {}},
        {"stops after an answer", [](const Peer& peer) { peer.Send(Post(2, "keep-alive")); }},
        {"sends a byte now and then",
         [](const Peer& peer) {
             peer.Send("POST /echo HTTP/1.1\r\nContent-Length: 10\r\n\r\n");
             for (int byte = 0; byte < 6; ++byte) {
                 std::this_thread::sleep_for(100ms);
                 peer.Send("x");
             }
         }},
    };
    for (const auto& [name, behave] : peers) {
        // Timed from before the peer connects, as the server may take it in before the clock is read.
        const auto start = Clock::now();
        const Peer peer(port);
        behave(peer);
        // Closed at all, as the peer waits five seconds, and not before the limit was up.
        const auto closed = TimeToClose(peer, start);
        ASSERT_TRUE(closed) << name;
        EXPECT_GE(*closed, 250ms) << name;
    }
}

TEST_F(SandboxHttp, AtTheLimitTheLongestWaitingConnectionMakesRoom) {
    const int port = Serve({.Idle = 10s, .Transfer = 10s, .MaxOpen = 4});
    std::vector<std::unique_ptr<Peer>> idle;
    for (int index = 0; index < 4; ++index) {
        idle.push_back(std::make_unique<Peer>(port));
        std::this_thread::sleep_for(20ms);
    }
    for (int round = 0; round < 3; ++round) {
        const Peer player(port);
        player.Send(Post(5));
        EXPECT_THAT(player.ReadToEnd().value_or(""), testing::EndsWith("\r\n\r\n5")) << round;
    }
    // The oldest idle peer was closed to let the player in, long before its ten seconds were up: it waits five.
    EXPECT_TRUE(idle[0]->ReadToEnd());
}

TEST_F(SandboxHttp, ThePoolTakesNoMoreWorkThanItsThreadsCanDoInTime) {
    Serve({}, {.Threads = 2, .Rounds = 2});
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    // Shared with the jobs, which the server may still run after a failed wait has ended the test.
    const auto finished = std::make_shared<std::atomic<int>>(0);
    std::vector<bool> room;
    for (int job = 0; job < 4; ++job) {
        room.push_back(server->CanTakeWork());
        server->Offload([released] { released.wait(); }, [finished] { ++*finished; });
    }
    room.push_back(server->CanTakeWork());
    EXPECT_THAT(room, testing::ElementsAre(true, true, true, true, false));
    release.set_value();
    ASSERT_TRUE(Eventually([&] { return *finished == 4; }));
    EXPECT_TRUE(server->CanTakeWork());
}

/// Open file handles, in this process.
int OpenHandles() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

TEST_F(SandboxHttp, WithoutFileHandlesTheServerWaitsInsteadOfSpinningAndThenRecovers) {
    // One thread in the pool, so that a job done on each of its two shows that every thread of the server has
    // started. A thread that starts late has the sanitizers check its type, which takes handles for a moment: taken
    // while the handles are counted they hide one left open, and once the handles are gone the check fails.
    const int port = Serve({.Idle = 300ms, .Transfer = 300ms, .MaxOpen = 4}, {.Threads = 1});
    const auto running = std::make_shared<std::atomic<int>>(0);
    server->Offload([] {}, [running] { ++*running; });
    server->Offload([] {}, [running] { ++*running; }, true);
    ASSERT_TRUE(Eventually([&] { return *running == 2; }));
    const int handles = OpenHandles();
    {
        const Peer started(port);
        started.Send(Post(0));
        ASSERT_TRUE(started.ReadToEnd());
    }
    // The server is to be done with that connection, its handle closed, before the handles run out: the
    // sanitizers need one to check a type that they have not met before.
    ASSERT_TRUE(Eventually([&] { return OpenHandles() <= handles; }));
    const Peer first;
    const Peer second;
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit lowered{.rlim_cur = static_cast<rlim_t>(OpenHandles() + 3), .rlim_max = limit.rlim_max};
    std::vector<int> fillers;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    for (int filler = open("/dev/null", O_RDONLY); filler >= 0; filler = open("/dev/null", O_RDONLY)) {
        fillers.push_back(filler);
    }
    // These wait in the backlog: the server cannot take them in.
    first.Connect(port);
    second.Connect(port);
    first.Send(Post(1));

    timespec before{};
    timespec after{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &before);
    std::this_thread::sleep_for(300ms);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &after);
    for (const int filler : fillers) {
        close(filler);
    }
    setrlimit(RLIMIT_NOFILE, &limit);

    const double busy = double(after.tv_sec - before.tv_sec) + double(after.tv_nsec - before.tv_nsec) * 1e-9;
    EXPECT_LT(busy, 0.1);
    EXPECT_THAT(first.ReadToEnd().value_or(""), testing::EndsWith("\r\n\r\n1"));
}

TEST_F(SandboxHttp, ARequestFromAnotherSiteIsRefusedBeforeAnyHandlerWhileTheGamesOwnPass) {
    const int port = Serve({});
    const auto here = fmt::format("127.0.0.1:{}", port);
    const struct {
        std::string Headers;
        bool IsRefused;
    } cases[] = {
        {"", false},
        {fmt::format("Host: {}\r\n", here), false},
        {fmt::format("Host: LocalHost:{}\r\n", port), false},
        {fmt::format("Host: {}\r\nOrigin: http://{}\r\n", here, here), false},
        {fmt::format("Host: rebound.example:{}\r\n", port), true},
        {fmt::format("Host: 127.0.0.1:{}\r\n", port + 1), true},
        {"Host: 127.0.0.1\r\n", true},
        {fmt::format("Host: {}\r\nOrigin: http://pages.example\r\n", here), true},
        {fmt::format("Host: {}\r\nOrigin: null\r\n", here), true},
        {fmt::format("Host: {}\r\nOrigin: https://{}\r\n", here, here), true},
        {fmt::format("Host: {}\r\nOrigin: http://{}.pages.example\r\n", here, here), true},
    };
    for (const auto& [headers, isRefused] : cases) {
        const int before = handled;
        for (const auto* request :
             {"POST /echo HTTP/1.1\r\nConnection: close\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n{}\r\nab",
              "GET /socket?owner=a HTTP/1.1\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
              "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n{}\r\n"}) {
            const Peer peer(port);
            peer.Send(fmt::format(fmt::runtime(request), headers));
            // A refusal, like an answer asked to close, ends the connection; an upgrade that passes leaves it open,
            // and its answer's head is all there is to wait for.
            const bool staysOpen = !isRefused && request[0] == 'G';
            const auto answer = (staysOpen ? peer.ReadHead() : peer.ReadToEnd()).value_or("");
            // Every request has an answer, and only those from another site are refused.
            EXPECT_TRUE(answer.starts_with("HTTP/1.1 ")) << headers << answer;
            EXPECT_EQ(answer.starts_with("HTTP/1.1 403"), isRefused) << headers << answer;
        }
        EXPECT_EQ(handled - before, isRefused ? 0 : 2) << headers;
    }
}

/// A websocket of the client's side, that reads only when asked.
class SocketPeer {
public:
    SocketPeer(int port, const std::string& owner) : _socket(_io) {
        _socket.next_layer().connect({boost::asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)});
        _socket.handshake(fmt::format("127.0.0.1:{}", port), "/socket?owner=" + owner);
    }

    void Write(const std::string& text) { _socket.write(boost::asio::buffer(text)); }

    /// The next message, or none once the server has closed the socket.
    std::optional<std::string> Read() {
        boost::beast::flat_buffer buffer;
        std::optional<boost::beast::error_code> outcome;
        _socket.async_read(buffer, [&](boost::beast::error_code error, std::size_t) { outcome = error; });
        _io.restart();
        _io.run_for(5s);
        if (!outcome) {
            _socket.next_layer().cancel();
            _io.restart();
            _io.run();
            return "nothing within five seconds";
        }
        return *outcome ? std::nullopt : std::optional(boost::beast::buffers_to_string(buffer.data()));
    }

private:
    boost::asio::io_context _io;
    boost::beast::websocket::stream<boost::asio::ip::tcp::socket> _socket;
};

TEST_F(SandboxHttp, WebsocketsStayWithinTheirLimitsAndOneThatLeavesTooMuchUnreadIsDropped) {
    const int port = Serve({.MaxSocketsPerOwner = 2, .MaxSockets = 3, .MaxQueuedBytes = std::size_t{256} * 1024});
    const auto owners = [&] {
        std::set<std::string> open;
        server->Run([&] { open = server->SocketOwners(); });
        return open;
    };
    SocketPeer first(port, "a");
    SocketPeer second(port, "a");
    SocketPeer third(port, "a");
    // The owner's oldest makes room for their newest.
    EXPECT_EQ(first.Read(), std::nullopt);
    SocketPeer other(port, "b");
    SocketPeer last(port, "c");
    // At the limit for all, the owner with the most gives up their oldest.
    EXPECT_EQ(second.Read(), std::nullopt);
    EXPECT_EQ(owners(), (std::set<std::string>{"a", "b", "c"}));
    server->Run([&] { server->Send("a", "still here"); });
    EXPECT_EQ(third.Read(), "still here");

    // Four megabytes for a peer that reads none of it.
    server->Run([&] {
        for (int message = 0; message < 64; ++message) {
            server->Send("b", std::string(std::size_t{64} * 1024, 'x'));
        }
    });
    EXPECT_EQ(owners(), (std::set<std::string>{"a", "c"}));
    int received = 0;
    while (received <= 10 && other.Read()) {
        ++received;
    }
    EXPECT_LE(received, 5);
}

// A newcomer who finds the limit for all reached takes the place of the socket that has been silent longest, so that
// sockets held and never used shut nobody out; reconnecting again and again takes no further socket, and a player who
// reconnects gives up their own.
TEST_F(SandboxHttp, AtTheLimitForAllSocketsANewcomerTakesTheSilentSocketsPlaceOnce) {
    const int port = Serve({.MaxSocketsPerOwner = 2, .MaxSockets = 3, .TakeOverInterval = 1h});
    const auto owners = [&] {
        std::set<std::string> open;
        server->Run([&] { open = server->SocketOwners(); });
        return open;
    };
    SocketPeer a(port, "a");
    SocketPeer b(port, "b");
    SocketPeer c(port, "c");
    a.Write("pong");
    c.Write("pong");
    ASSERT_TRUE(Eventually([&] { return heard == 2; })) << "the server has heard from a and c";
    std::optional<SocketPeer> newcomer;
    newcomer.emplace(port, "z");
    EXPECT_EQ(b.Read(), std::nullopt);
    EXPECT_EQ(owners(), (std::set<std::string>{"a", "c", "z"}));

    newcomer.reset();
    ASSERT_TRUE(Eventually([&] { return !owners().contains("z"); }));
    SocketPeer d(port, "d");
    int refused = 0;
    for (int churn = 0; churn < 30; ++churn) {
        try {
            const SocketPeer churner(port, "z");
        } catch (const std::exception&) {
            ++refused;
        }
    }
    EXPECT_EQ(refused, 30);
    EXPECT_EQ(owners(), (std::set<std::string>{"a", "c", "d"}));

    const SocketPeer again(port, "a");
    EXPECT_EQ(a.Read(), std::nullopt);
    EXPECT_EQ(owners(), (std::set<std::string>{"a", "c", "d"}));
    server->Run([&] { server->Send("c", "still here"); });
    EXPECT_EQ(c.Read(), "still here");
}

} // namespace
} // namespace Trelk::Sandbox
