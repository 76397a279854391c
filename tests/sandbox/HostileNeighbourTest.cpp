// How another player fares while a hostile program of the same machine attacks a running sandbox. Run by
// scripts/attack, which starts the sandbox and names it in HALVORA_ATTACK_PORT and HALVORA_ATTACK_PID; skipped
// otherwise. Every loop is bounded, and nothing leaves the loopback interface.
#include "platform/crypto/PrivateKey.h"
#include "platform/json/Json.h"
#include "platform/wallet/Abi.h"
#include "platform/wallet/Transaction.h"
#include "sandbox/chain/Ledger.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <tuple>

namespace Trelk::Sandbox {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Answer {
    int Status = 0;
    std::string Body;
};

/// One connection that is kept open between requests.
class Client {
public:
    explicit Client(int port) : _port(port), _stream(_io) {
        _stream.connect(Tcp::endpoint(asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)));
    }

    Answer Send(http::verb method, const std::string& target, const std::string& body = {},
                const std::map<std::string, std::string>& headers = {}) {
        http::request<http::string_body> request{method, target, 11};
        request.set(http::field::host, fmt::format("127.0.0.1:{}", _port));
        request.set(http::field::content_type, "application/json");
        for (const auto& [name, value] : headers) {
            if (value.empty()) {
                request.erase(name);
            } else {
                request.set(name, value);
            }
        }
        request.body() = body;
        request.prepare_payload();
        _stream.expires_after(60s);
        http::write(_stream, request);
        beast::flat_buffer buffer;
        http::response<http::string_body> response;
        http::read(_stream, buffer, response);
        return {static_cast<int>(response.result_int()), response.body()};
    }

private:
    int _port;
    asio::io_context _io;
    beast::tcp_stream _stream;
};

int Port() {
    const char* port = std::getenv("HALVORA_ATTACK_PORT");
    return port ? std::stoi(port) : 0;
}

Answer Once(http::verb method, const std::string& target, const std::string& body = {},
            const std::map<std::string, std::string>& headers = {}) {
    return Client(Port()).Send(method, target, body, headers);
}

std::string NewPlayer() {
    const auto session = Json::Parse(Once(http::verb::post, "/identity/v1/accounts:signUp", "{}").Body);
    return "Bearer jwt_" + session.At("idToken").AsString();
}

Answer Ask(Client& client, const std::string& bearer, const std::string& query) {
    return client.Send(http::verb::post, "/graphql", Json::Object({{"query", query}}).ToString(),
                       {{"Authorization", bearer}});
}

/// The resident memory of the sandbox, in megabytes.
double MemoryOfTheSandbox() {
    std::ifstream status(fmt::format("/proc/{}/status", std::getenv("HALVORA_ATTACK_PID")));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

/// Where the sandbox keeps its world.
std::string DataOfTheSandbox() {
    std::ifstream command(fmt::format("/proc/{}/cmdline", std::getenv("HALVORA_ATTACK_PID")));
    std::string directory;
    for (std::string argument; std::getline(command, argument, '\0');) {
        if (argument == "--data") {
            std::getline(command, directory, '\0');
        }
    }
    return directory;
}

/// The size of a file of the sandbox's database on disk, in megabytes; 0 when there is none.
double FileOfTheSandbox(const char* file) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(DataOfTheSandbox() + file, missing);
    return missing ? 0 : static_cast<double>(size) / 1024 / 1024;
}

/// The size of the sandbox's database on disk with its journal, in megabytes.
double StoreOfTheSandbox() {
    return FileOfTheSandbox("/sandbox.sqlite") + FileOfTheSandbox("/sandbox.sqlite-wal");
}

/// The median and slowest of a few calls that read the chain, as a wallet makes them.
std::string ChainCallTimes() {
    const Wallets::AbiFunction balanceOf{"balanceOf", {"address"}};
    const auto token = Crypto::Address::Parse(Ledger::TokenAddress("MUD"));
    const auto ask =
        Json::Object(
            {{"id", 1},
             {"method", "eth_call"},
             {"params",
              Json::Array({Json::Object({{"to", token.ToString()},
                                         {"data", Crypto::ToHexData(balanceOf.EncodeCall(
                                                      {Crypto::PrivateKey::Generate().GetAddress().ToString()}))}})})}})
            .ToString();
    Client client(Port());
    std::vector<double> times;
    for (int request = 0; request < 40; ++request) {
        const auto start = Clock::now();
        client.Send(http::verb::post, "/chain", ask);
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::ranges::sort(times);
    return fmt::format("median {:.4f} s slowest {:.4f} s", times[times.size() / 2], times.back());
}

/// Another player, who asks for their account every 20 ms on a thread of their own.
class Victim {
public:
    Victim() : _bearer(NewPlayer()) {
        Client client(Port());
        Ask(client, _bearer, "{ account { power } }");
    }
    Victim(const Victim&) = delete;
    Victim& operator=(const Victim&) = delete;
    ~Victim() { Stop(); }

    void Start() {
        _times.clear();
        _failures = 0;
        _stop = false;
        _thread = std::thread([this] { Play(); });
    }

    void Stop() {
        _stop = true;
        if (_thread.joinable()) {
            _thread.join();
        }
    }

    /// The slowest answer and the median one, in seconds, and how many failed, since `Start`.
    std::string Figures() {
        std::ranges::sort(_times);
        return _times.empty() ? "no answer"
                              : fmt::format("slowest {:.3f} s, median {:.4f} s over {} requests, {} failed",
                                            _times.back(), _times[_times.size() / 2], _times.size(), _failures);
    }

    double Slowest() const { return _times.empty() ? 1e9 : *std::ranges::max_element(_times); }

    /// The median of a few requests made now.
    double Median() {
        Client client(Port());
        std::vector<double> times;
        for (int request = 0; request < 40; ++request) {
            const auto start = Clock::now();
            Ask(client, _bearer, "{ account { power } }");
            times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        }
        std::ranges::sort(times);
        return times[times.size() / 2];
    }

private:
    void Play() {
        std::optional<Client> client;
        while (!_stop) {
            const auto start = Clock::now();
            try {
                if (!client) {
                    client.emplace(Port());
                }
                if (Ask(*client, _bearer, "{ account { power } }").Status != 200) {
                    ++_failures;
                }
            } catch (const std::exception&) {
                ++_failures;
                client.reset();
            }
            _times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            std::this_thread::sleep_for(20ms);
        }
    }

    std::string _bearer;
    std::thread _thread;
    std::atomic<bool> _stop = false;
    std::vector<double> _times;
    int _failures = 0;
};

class HostileNeighbour : public testing::Test {
protected:
    void SetUp() override {
        if (Port() == 0) {
            GTEST_SKIP() << "needs a running sandbox: scripts/attack";
        }
    }

    static void Report(const std::string& attack, const std::string& figures) {
        fmt::print("ATTACK {}: {}\n", attack, figures);
        std::fflush(stdout);
    }
};

TEST_F(HostileNeighbour, TenThousandEmptyTransactions) {
    Victim victim;
    const double before = victim.Median();
    const Wallets::AbiFunction transfer{"transfer", {"address", "uint256"}};
    const auto token = Crypto::Address::Parse(Ledger::TokenAddress("MUD"));
    Client attacker(Port());
    int mined = 0;
    victim.Start();
    for (int sent = 0; sent < 10'000; ++sent) {
        const auto fresh = Crypto::PrivateKey::Generate();
        const Wallets::ContractCall call{token, transfer.EncodeCall({fresh.GetAddress().ToString(), BigInteger(0)})};
        const auto raw = Crypto::ToHexData(Wallets::Transaction{31337, 0, 0, 100'000, call}.Sign(fresh));
        const auto answer = attacker.Send(
            http::verb::post, "/chain",
            Json::Object({{"id", 1}, {"method", "eth_sendRawTransaction"}, {"params", Json::Array({raw})}}).ToString());
        mined += Json::Parse(answer.Body).Contains("result") ? 1 : 0;
    }
    victim.Stop();
    const double after = victim.Median();
    Report("empty transactions",
           fmt::format("{} of 10000 mined; another player during: {}; median before {:.4f} s, after {:.4f} s", mined,
                       victim.Figures(), before, after));
}

/// Sends what `request` makes of a fresh key each time, for up to 240 s, and says how many were mined (their answer
/// holds `mined`), what the chain's calls cost before and after, and how another player fared meanwhile.
std::string FromFreshKeys(const std::string& target, const std::function<Json(const Crypto::PrivateKey&)>& request,
                          std::string_view mined) {
    const auto before = ChainCallTimes();
    Victim victim;
    victim.Start();
    Client attacker(Port());
    int taken = 0;
    std::string last;
    const auto start = Clock::now();
    for (int sent = 0; sent < 10'000 && Clock::now() - start < 240s; ++sent) {
        last = attacker.Send(http::verb::post, target, request(Crypto::PrivateKey::Generate()).ToString()).Body;
        taken += last.find(mined) != std::string::npos ? 1 : 0;
    }
    victim.Stop();
    return fmt::format("{} mined in {:.0f} s (last {}); a chain call before: {}; after: {}; another player during: {}",
                       taken, std::chrono::duration<double>(Clock::now() - start).count(), last.substr(0, 80), before,
                       ChainCallTimes(), victim.Figures());
}

// An approval changes the chain, so gas at nothing lets anyone grow its state; the node's calls show the cost.
TEST_F(HostileNeighbour, ApprovalsFromFreshKeys) {
    const Wallets::AbiFunction approve{"approve", {"address", "uint256"}};
    const auto token = Crypto::Address::Parse(Ledger::TokenAddress("MUD"));
    Report(
        "approvals from fresh keys",
        FromFreshKeys(
            "/chain",
            [&](const Crypto::PrivateKey& fresh) {
                const Wallets::ContractCall call{
                    token, approve.EncodeCall({Crypto::PrivateKey::Generate().GetAddress().ToString(), BigInteger(1)})};
                const auto raw = Crypto::ToHexData(Wallets::Transaction{31337, 0, 0, 100'000, call}.Sign(fresh));
                return Json::Object({{"id", 1}, {"method", "eth_sendRawTransaction"}, {"params", Json::Array({raw})}});
            },
            "\"result\""));
}

// The relay pays for what it sends, so fresh keys try to have it name admins of their own accounts, which hold
// nothing: another fresh key, or the account's deputy, as a new player's account does.
TEST_F(HostileNeighbour, AdminsNamedThroughTheRelay) {
    const auto named = [](const std::function<std::string(const std::string&)>& admin) {
        return [admin](const Crypto::PrivateKey& fresh) {
            const auto account = Crypto::Address::Parse(Ledger::SmartAccountOf(fresh.GetAddress().ToString()));
            const Wallets::ContractCall call{account,
                                             Wallets::AddAdminFunction.EncodeCall({admin(account.ToString())})};
            return Json::Object(
                {{"chainId", 31337},
                 {"account", account.ToString()},
                 {"to", account.ToString()},
                 {"data", Crypto::ToHexData(call.Data)},
                 {"signature", fresh.SignMessage(Wallets::RelayedCallMessage(31337, account, BigInteger(0), call))}});
        };
    };
    Report("admins named through the relay",
           FromFreshKeys("/wallet/v1/relay", named([](const std::string&) {
                             return Crypto::PrivateKey::Generate().GetAddress().ToString();
                         }),
                         "transactionHash"));
    Report("deputies granted through the relay",
           FromFreshKeys("/wallet/v1/relay", named(Ledger::DeputyOf), "transactionHash"));
}

// A player links one wallet of their own, which the sandbox funds, and has it approve one fresh spender after
// another: each approval changes the chain, and the player pays nothing for it.
/// A new player's wallet, linked to their account, so that the sandbox funds it.
struct LinkedWallet {
    LinkedWallet() {
        const std::string bearer = NewPlayer();
        const std::string address = Key.GetAddress().ToString();
        Client player(Port());
        const auto nonce =
            Json::Parse(
                Ask(player, bearer, fmt::format(R"({{ getNonce(walletAddress: "{}") {{ nonce }} }})", address)).Body)
                .At("data")
                .At("getNonce")
                .At("nonce")
                .AsString();
        Linked = Ask(player, bearer,
                     fmt::format(R"(mutation {{ linkWallet(input: {{walletAddress: "{}", signature: "{}"}}) {{
                                     success }} }})",
                                 address, Key.SignMessage(nonce)))
                     .Body;
    }

    /// Approves fresh spenders of the wallet's tokens until so many are mined or the time is up; how many were.
    int ApproveFreshSpenders(int count, Clock::duration time) {
        const Wallets::AbiFunction approve{"approve", {"address", "uint256"}};
        const auto token = Crypto::Address::Parse(Ledger::TokenAddress("MUD"));
        Client player(Port());
        int mined = 0;
        const auto start = Clock::now();
        for (int sent = 0; sent < count && Clock::now() - start < time; ++sent) {
            const Wallets::ContractCall call{
                token, approve.EncodeCall({Crypto::PrivateKey::Generate().GetAddress().ToString(), BigInteger(1)})};
            const auto raw = Crypto::ToHexData(Wallets::Transaction{31337, Mined, 0, 100'000, call}.Sign(Key));
            const auto answer = player.Send(
                http::verb::post, "/chain",
                Json::Object({{"id", 1}, {"method", "eth_sendRawTransaction"}, {"params", Json::Array({raw})}})
                    .ToString());
            const bool took = Json::Parse(answer.Body).Contains("result");
            Mined += took ? 1 : 0;
            mined += took ? 1 : 0;
        }
        return mined;
    }

    Crypto::PrivateKey Key = Crypto::PrivateKey::Generate();
    std::string Linked;
    int Mined = 0;
};

TEST_F(HostileNeighbour, ApprovalsFromALinkedWallet) {
    LinkedWallet wallet;
    const auto& linked = wallet.Linked;
    const auto before = ChainCallTimes();
    Victim victim;
    victim.Start();
    const auto start = Clock::now();
    const int mined = wallet.ApproveFreshSpenders(10'000, 240s);
    victim.Stop();
    Report(
        "approvals from a linked wallet",
        fmt::format("linked: {}; {} mined in {:.0f} s; a chain call before: {}; after: {}; another player during: {}",
                    linked.substr(0, 60), mined, std::chrono::duration<double>(Clock::now() - start).count(), before,
                    ChainCallTimes(), victim.Figures()));
}

// A player links one fresh wallet after another, each of which the sandbox funds, and has the relay grant each one's
// smart account its deputy, which it sponsors for a wallet that a player has linked.
TEST_F(HostileNeighbour, WalletsLinkedByOneGuest) {
    const std::string bearer = NewPlayer();
    Client player(Port());
    const auto before = ChainCallTimes();
    Victim victim;
    victim.Start();
    int linked = 0;
    int granted = 0;
    std::string last;
    const auto start = Clock::now();
    for (int sent = 0; sent < 10'000 && Clock::now() - start < 240s; ++sent) {
        const auto key = Crypto::PrivateKey::Generate();
        const std::string address = key.GetAddress().ToString();
        const auto asked = Json::Parse(
            Ask(player, bearer, fmt::format(R"({{ getNonce(walletAddress: "{}") {{ nonce }} }})", address)).Body);
        if (!asked.Contains("data") || asked.At("data").IsNull()) {
            last = asked.ToString();
            continue;
        }
        last = Ask(player, bearer,
                   fmt::format(R"(mutation {{ linkWallet(input: {{walletAddress: "{}", signature: "{}"}}) {{
                                   success }} }})",
                               address, key.SignMessage(asked.At("data").At("getNonce").At("nonce").AsString())))
                   .Body;
        linked += last.find("\"success\":true") != std::string::npos ? 1 : 0;
        const auto account = Crypto::Address::Parse(Ledger::SmartAccountOf(address));
        const Wallets::ContractCall call{account,
                                         Wallets::AddAdminFunction.EncodeCall({Ledger::DeputyOf(account.ToString())})};
        granted += player.Send(http::verb::post, "/wallet/v1/relay",
                               Json::Object({{"chainId", 31337},
                                             {"account", account.ToString()},
                                             {"to", account.ToString()},
                                             {"data", Crypto::ToHexData(call.Data)},
                                             {"signature", key.SignMessage(Wallets::RelayedCallMessage(
                                                               31337, account, BigInteger(0), call))}})
                                   .ToString())
                               .Body.find("transactionHash") != std::string::npos
                       ? 1
                       : 0;
    }
    victim.Stop();
    Report("wallets linked by one guest",
           fmt::format("{} linked and funded, {} deputies granted through the relay in {:.0f} s (last {}); a chain "
                       "call before: {}; after: {}; another player during: {}",
                       linked, granted, std::chrono::duration<double>(Clock::now() - start).count(), last.substr(0, 80),
                       before, ChainCallTimes(), victim.Figures()));
}

TEST_F(HostileNeighbour, WebsocketsOnOneToken) {
    const std::string bearer = NewPlayer();
    const auto token = [&] {
        return Json::Parse(Once(http::verb::get, "/api/1/socket/token", {}, {{"Authorization", bearer}}).Body)
            .At("token")
            .AsString();
    };
    Victim victim;
    victim.Start();
    asio::io_context io;
    std::vector<std::unique_ptr<beast::websocket::stream<Tcp::socket>>> sockets;
    int opened = 0;
    for (int socket = 0; socket < 256; ++socket) {
        auto stream = std::make_unique<beast::websocket::stream<Tcp::socket>>(io);
        try {
            stream->next_layer().connect({asio::ip::address_v4::loopback(), static_cast<unsigned short>(Port())});
            stream->handshake(fmt::format("127.0.0.1:{}", Port()), "/api/1/socket?token=" + token());
            ++opened;
        } catch (const std::exception&) {
            // Refused: the next one tries again.
            continue;
        }
        sockets.push_back(std::move(stream));
    }
    std::this_thread::sleep_for(1s);
    victim.Stop();
    std::string fresh = "refused";
    try {
        Client client(Port());
        fresh = fmt::to_string(client.Send(http::verb::get, "/graphql?query=%7B+serverTime+%7D").Status);
    } catch (const std::exception& error) {
        fresh = error.what();
    }
    Report("256 websockets", fmt::format("{} upgrades answered; another player during: {}; a new connection then: {}",
                                         opened, victim.Figures(), fresh));
}

/// A websocket held open, whose pending read learns when the sandbox closes it.
struct HeldSocket {
    beast::websocket::stream<Tcp::socket> Stream;
    beast::flat_buffer Inbox;
    bool Lost = false;
    /// Answers the sandbox's pings, as the game does.
    bool Pongs = false;
    std::string Pong = "pong";

    explicit HeldSocket(asio::io_context& io) : Stream(io) {}

    /// Null when the sandbox refuses it.
    static std::shared_ptr<HeldSocket> Open(asio::io_context& io, const std::string& bearer) {
        const auto token =
            Json::Parse(Once(http::verb::get, "/api/1/socket/token", {}, {{"Authorization", bearer}}).Body)
                .At("token")
                .AsString();
        auto socket = std::make_shared<HeldSocket>(io);
        try {
            socket->Stream.next_layer().connect(
                {asio::ip::address_v4::loopback(), static_cast<unsigned short>(Port())});
            socket->Stream.handshake(fmt::format("127.0.0.1:{}", Port()), "/api/1/socket?token=" + token);
        } catch (const std::exception&) {
            return nullptr;
        }
        Listen(socket);
        return socket;
    }

    static void Listen(const std::shared_ptr<HeldSocket>& socket) {
        socket->Stream.async_read(socket->Inbox, [socket](beast::error_code error, std::size_t) {
            if (error) {
                socket->Lost = true;
            } else {
                if (socket->Pongs && beast::buffers_to_string(socket->Inbox.data()) == "ping") {
                    socket->Stream.async_write(asio::buffer(socket->Pong), [socket](beast::error_code, std::size_t) {});
                }
                socket->Inbox.clear();
                Listen(socket);
            }
        });
    }
};

/// Signs up a guest, waiting while the sandbox asks to try later.
std::string NewPlayerWhenLet() {
    for (int attempt = 0; attempt < 300; ++attempt) {
        const auto answer = Once(http::verb::post, "/identity/v1/accounts:signUp", "{}");
        if (answer.Status == 200) {
            return "Bearer jwt_" + Json::Parse(answer.Body).At("idToken").AsString();
        }
        std::this_thread::sleep_for(2s);
    }
    throw std::runtime_error("no sign-up was let through");
}

// With every one of the 128 websockets that the sandbox keeps for all held by a player of its own, one more player
// reconnects again and again, and whoever loses their socket reopens it: how long another player's socket lasts.
TEST_F(HostileNeighbour, SocketsChurnedAtTheLimit) {
    constexpr int Holders = 129;
    std::vector<std::string> bearers;
    for (int holder = 0; holder <= Holders; ++holder) {
        bearers.push_back(NewPlayerWhenLet());
    }
    const std::string churner = bearers.back();
    bearers.pop_back();
    asio::io_context io;
    std::vector<std::shared_ptr<HeldSocket>> held;
    int refusedAtFirst = 0;
    for (const auto& bearer : bearers) {
        held.push_back(HeldSocket::Open(io, bearer));
        refusedAtFirst += held.back() ? 0 : 1;
    }
    // The victim plays: its game answers the pings, which come every 25 seconds.
    const auto victimSocket = held.front();
    if (victimSocket) {
        victimSocket->Pongs = true;
    }
    for (const auto waited = Clock::now(); Clock::now() - waited < 30s;) {
        io.restart();
        io.poll();
        std::this_thread::sleep_for(50ms);
    }
    Victim victim;
    victim.Start();
    const auto start = Clock::now();
    int churns = 0;
    int refused = 0;
    int reopened = 0;
    for (; churns < 2'000 && Clock::now() - start < 60s && victimSocket && !victimSocket->Lost; ++churns) {
        if (const auto socket = HeldSocket::Open(io, churner)) {
            // Closed at once, so that the churner holds none when it opens the next.
            beast::error_code closedAlready;
            std::ignore = socket->Stream.next_layer().close(closedAlready);
        } else {
            ++refused;
        }
        io.restart();
        io.poll();
        for (std::size_t holder = 1; holder < held.size(); ++holder) {
            if (held[holder] && held[holder]->Lost) {
                held[holder] = HeldSocket::Open(io, bearers[holder]);
                ++reopened;
            }
        }
        io.restart();
        io.poll();
    }
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    victim.Stop();
    Report(
        "sockets churned at the limit",
        fmt::format("{} players opened a socket each ({} refused); the victim's socket {} after {} churns ({:.1f} s); "
                    "{} of the churner's sockets refused, {} others reopened; another player during: {}",
                    Holders, refusedAtFirst,
                    !victimSocket        ? "was never opened"
                    : victimSocket->Lost ? "was dropped"
                                         : "was kept",
                    churns, took, refused, reopened, victim.Figures()));
}

TEST_F(HostileNeighbour, AWebsocketThatNeverReads) {
    const std::string bearer = NewPlayer();
    const auto token = Json::Parse(Once(http::verb::get, "/api/1/socket/token", {}, {{"Authorization", bearer}}).Body)
                           .At("token")
                           .AsString();
    const double before = MemoryOfTheSandbox();
    Victim victim;
    victim.Start();
    asio::io_context io;
    beast::websocket::stream<Tcp::socket> stream(io);
    stream.next_layer().connect({asio::ip::address_v4::loopback(), static_cast<unsigned short>(Port())});
    stream.handshake(fmt::format("127.0.0.1:{}", Port()), "/api/1/socket?token=" + token);
    double peak = before;
    int sent = 0;
    try {
        for (; sent < 10'000'000; ++sent) {
            stream.write(asio::buffer(std::string_view("x")));
            if (sent % 100'000 == 0) {
                peak = std::max(peak, MemoryOfTheSandbox());
            }
        }
    } catch (const std::exception&) {
        // The sandbox closed the socket: what is measured is how far the flood got.
        peak = std::max(peak, MemoryOfTheSandbox());
    }
    peak = std::max(peak, MemoryOfTheSandbox());
    victim.Stop();
    Report("websocket flood", fmt::format("{} frames sent before the sandbox closed it; memory {:.0f} MB before, "
                                          "peak {:.0f} MB; another player during: {}",
                                          sent, before, peak, victim.Figures()));
}

TEST_F(HostileNeighbour, CostlyQueries) {
    const std::string bearer = NewPlayer();
    auto chunks = Json::Array();
    for (int x = 0; x < 90; ++x) {
        for (int y = 0; y < 100; ++y) {
            chunks.Add(Json::Object({{"x", x}, {"y", y}}));
        }
    }
    std::string map = "query ($chunks: [CoordinateInput!]!) {";
    std::string boards = "{";
    std::string fewer;
    for (int alias = 0; alias < 100; ++alias) {
        map += fmt::format(" a{}: fetchWorldMapChunks(input: $chunks) {{ profile {{ uid }} }}", alias);
        fewer = alias == 9 ? map : fewer;
        boards += fmt::format(" a{}: masterpieces {{ leaderboard {{ position profile {{ uid }} }} }}", alias);
    }
    const std::pair<const char*, Json> attacks[] = {
        {"100 aliases of 9000 chunks",
         Json::Object({{"query", map + " }"}, {"variables", Json::Object({{"chunks", chunks}})}})},
        {"10 aliases of 9000 chunks",
         Json::Object({{"query", fewer + " }"}, {"variables", Json::Object({{"chunks", chunks}})}})},
        {"100 leaderboards", Json::Object({{"query", boards + " }"}})},
    };
    for (const auto& [name, body] : attacks) {
        Victim victim;
        victim.Start();
        Client attacker(Port());
        const auto start = Clock::now();
        const auto request = body.ToString();
        const auto answer = attacker.Send(http::verb::post, "/graphql", request, {{"Authorization", bearer}});
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        std::this_thread::sleep_for(100ms);
        victim.Stop();
        Report(name, fmt::format("{} KB asked, answered in {:.2f} s with {} KB ({}); another player during: {}",
                                 request.size() / 1024, took, answer.Body.size() / 1024, answer.Body.substr(0, 90),
                                 victim.Figures()));
    }
}

TEST_F(HostileNeighbour, TenPictures) {
    Victim victim;
    victim.Start();
    std::vector<std::thread> attackers;
    attackers.reserve(10);
    for (int picture = 0; picture < 10; ++picture) {
        attackers.emplace_back([] { Once(http::verb::get, "/art/brand/backdrop.png"); });
    }
    for (auto& attacker : attackers) {
        attacker.join();
    }
    victim.Stop();
    Report("ten pictures", fmt::format("another player during: {}", victim.Figures()));
}

TEST_F(HostileNeighbour, CodesAskedForAVictim) {
    Victim victim;
    victim.Start();
    const auto ask = [] {
        return Once(http::verb::post, "/wallet/v1/codes", R"({"type":"email","recipient":"victim@example.com"})")
            .Status;
    };
    int refused = 0;
    for (int request = 0; request < 12; ++request) {
        refused += ask() == 429 ? 1 : 0;
    }
    const int own = ask();
    victim.Stop();
    Report("codes asked for a victim", fmt::format("{} of 12 refused; the victim's own request then answered {}; "
                                                   "another player during: {}",
                                                   refused, own, victim.Figures()));
}

// Codes cost the address one of its ten an hour each time five wrong guesses spend one, and every request, also one
// that hands the open code out again, counts against the limit for all addresses.
TEST_F(HostileNeighbour, CodesSpentByStrangers) {
    const auto ask = [](const std::string& recipient) {
        return Once(http::verb::post, "/wallet/v1/codes",
                    fmt::format(R"({{"type":"email","recipient":"{}"}})", recipient))
            .Status;
    };
    const auto guess = [](const std::string& recipient, int proof) {
        return Once(http::verb::post, "/wallet/v1/login",
                    fmt::format(R"({{"type":"email","recipient":"{}","proof":"{:06}"}})", recipient, proof))
            .Status;
    };
    Victim victim;
    victim.Start();
    int spent = 0;
    for (int code = 0; code < 10; ++code) {
        spent += ask("guessed@example.com") == 200 ? 1 : 0;
        for (int wrong = 0; wrong < 5; ++wrong) {
            guess("guessed@example.com", (code * 5) + wrong);
        }
    }
    const int own = ask("guessed@example.com");
    victim.Stop();
    Report("codes spent by guesses",
           fmt::format("{} codes asked and spent by five wrong guesses each; the victim's own "
                       "request then answered {}; another player during: {}",
                       spent, own, victim.Figures()));
    int answered = 0;
    for (int request = 0; request < 40; ++request) {
        answered += ask("stranger@example.com") == 200 ? 1 : 0;
    }
    Report("codes for one stranger",
           fmt::format("{} of 40 requests for one address answered; another player's own code then answered {}",
                       answered, ask("other@example.com")));
}

// The limit for all addresses is reached by asking for many, as by asking for one; a player who has signed in with
// their address before is not shut out by it.
TEST_F(HostileNeighbour, CodesForManyStrangers) {
    const auto ask = [](const std::string& recipient) {
        return Once(http::verb::post, "/wallet/v1/codes",
                    fmt::format(R"({{"type":"email","recipient":"{}"}})", recipient))
            .Status;
    };
    // A player who has signed in with their address before, reading the code as the game does.
    const std::string returning = "returning@example.com";
    ask(returning);
    std::ifstream outbox(DataOfTheSandbox() + "/outbox");
    const std::string code =
        Json::Parse(std::string(std::istreambuf_iterator<char>(outbox), {})).Get(returning).AsString();
    const int signedIn = Once(http::verb::post, "/wallet/v1/login",
                              fmt::format(R"({{"type":"email","recipient":"{}","proof":"{}"}})", returning, code))
                             .Status;
    int answered = 0;
    for (int stranger = 0; stranger < 40; ++stranger) {
        answered += ask(fmt::format("stranger{}@example.com", stranger)) == 200 ? 1 : 0;
    }
    Report("codes for many strangers",
           fmt::format("{} of 40 requests for distinct addresses answered; then a returning player's own code "
                       "(signed in {} before) answered {}, a new address's {}",
                       answered, signedIn, ask(returning), ask("someone@example.com")));
}

// Another program of the machine may say that it sends JSON, and the game asks for a challenge without its bearer.
TEST_F(HostileNeighbour, ChallengesAskedWithoutABearer) {
    Victim victim;
    victim.Start();
    Client program(Port());
    const auto nonce = [&](const std::string& address, const std::string& bearer) {
        return program
            .Send(http::verb::post, "/graphql",
                  Json::Object({{"query", "query($walletAddress: String!) { getNonce(walletAddress: $walletAddress) "
                                          "{ nonce } }"},
                                {"variables", Json::Object({{"walletAddress", address}})}})
                      .ToString(),
                  {{"Authorization", bearer}})
            .Body;
    };
    int answered = 0;
    for (int stranger = 0; stranger < 130; ++stranger) {
        answered += nonce(fmt::format("0x{:040x}", stranger + 1), "").find("Nonce: ") != std::string::npos ? 1 : 0;
    }
    const auto address = Crypto::PrivateKey::Generate().GetAddress().ToString();
    const auto game = nonce(address, "");
    const auto signedIn = nonce(Crypto::PrivateKey::Generate().GetAddress().ToString(), NewPlayer());
    victim.Stop();
    Report("challenges without a bearer",
           fmt::format("{} of 130 answered with a challenge; the game's own (no bearer) then: {}; a signed-in "
                       "player's: {}; another player during: {}",
                       answered, game.substr(0, 90), signedIn.substr(0, 60), victim.Figures()));
}

// What an image tag of any web page sends: a GET with neither an Origin nor a content type.
TEST_F(HostileNeighbour, PlainGetsOfChallenges) {
    Victim victim;
    victim.Start();
    Client page(Port());
    int answered = 0;
    for (int stranger = 0; stranger < 130; ++stranger) {
        const auto target = fmt::format(
            "/graphql?query=%7B+getNonce%28walletAddress%3A+%220x{:040x}%22%29+%7B+nonce+%7D+%7D", stranger + 1);
        answered +=
            page.Send(http::verb::get, target, {}, {{"Content-Type", ""}}).Body.find("Nonce: ") != std::string::npos
                ? 1
                : 0;
    }
    const auto own = Ask(page, NewPlayer(),
                         fmt::format(R"({{ getNonce(walletAddress: "{}") {{ nonce }} }})",
                                     Crypto::PrivateKey::Generate().GetAddress().ToString()))
                         .Body;
    victim.Stop();
    Report("plain GETs of challenges",
           fmt::format("{} of 130 answered with a challenge; the player's own then: {}; another player during: {}",
                       answered, own.substr(0, 90), victim.Figures()));
}

/// Asks for the wallet's challenge as the game does, without a bearer, and answers it with the key's signature through
/// the sign-in, which refuses a wallet that no player has linked but spends its nonce all the same. The login's answer.
std::string SpendANonce(Client& program, const Crypto::PrivateKey& key) {
    const std::string address = key.GetAddress().ToString();
    const auto asked = Json::Parse(
        program
            .Send(http::verb::post, "/graphql",
                  Json::Object({{"query", fmt::format(R"({{ getNonce(walletAddress: "{}") {{ nonce }} }})", address)}})
                      .ToString())
            .Body);
    if (!asked.Contains("data") || asked.At("data").IsNull()) {
        return asked.ToString();
    }
    const auto nonce = asked.At("data").At("getNonce").At("nonce").AsString();
    return program
        .Send(
            http::verb::post, "/graphql",
            Json::Object({{"query", fmt::format(R"(mutation {{ loginForCustomToken(signature: "{}", walletAddress: "{}")
                                                      {{ customToken }} }})",
                                                key.SignMessage(nonce), address)}})
                .ToString())
        .Body;
}

// A wallet's next challenge is the first of its period's nonces that is not spent yet, and spent nonces are kept
// until their challenge ends: one key of the attacker's own spends nonce after nonce.
TEST_F(HostileNeighbour, NoncesSpentByOneWallet) {
    const auto key = Crypto::PrivateKey::Generate();
    Victim victim;
    victim.Start();
    Client program(Port());
    int spent = 0;
    double slowest = 0;
    double lastRound = 0;
    std::string last;
    const auto start = Clock::now();
    for (; spent < 50'000 && Clock::now() - start < 300s; ++spent) {
        const auto round = Clock::now();
        last = SpendANonce(program, key);
        lastRound = std::chrono::duration<double>(Clock::now() - round).count();
        slowest = std::max(slowest, lastRound);
    }
    victim.Stop();
    Report("nonces spent by one wallet",
           fmt::format("{} nonces spent in {:.0f} s (last {}); a round took {:.4f} s at last, {:.4f} s at most; "
                       "another player during: {}",
                       spent, std::chrono::duration<double>(Clock::now() - start).count(), last.substr(0, 80),
                       lastRound, slowest, victim.Figures()));
}

// Each fresh key spends one nonce of its own, which is kept under its address: nothing ever comes back for it.
TEST_F(HostileNeighbour, NoncesSpentByFreshKeys) {
    const double before = StoreOfTheSandbox();
    Victim victim;
    victim.Start();
    Client program(Port());
    int spent = 0;
    std::string last;
    const auto start = Clock::now();
    for (; spent < 100'000 && Clock::now() - start < 120s; ++spent) {
        last = SpendANonce(program, Crypto::PrivateKey::Generate());
    }
    victim.Stop();
    Report("nonces spent by fresh keys",
           fmt::format("{} keys spent a nonce in {:.0f} s (last {}); the store {:.1f} MB before, {:.1f} MB after; "
                       "another player during: {}",
                       spent, std::chrono::duration<double>(Clock::now() - start).count(), last.substr(0, 80), before,
                       StoreOfTheSandbox(), victim.Figures()));
}

// Guests of the attacker's own each hold one of the websockets that the sandbox keeps for all, answering pings; then
// a player signs in and the game opens its socket, as it does for every player.
TEST_F(HostileNeighbour, SocketsHeldByGuests) {
    constexpr int Holders = 128;
    const double before = MemoryOfTheSandbox();
    asio::io_context io;
    std::vector<std::shared_ptr<HeldSocket>> held;
    held.reserve(Holders);
    for (int holder = 0; holder < Holders; ++holder) {
        held.push_back(HeldSocket::Open(io, NewPlayerWhenLet()));
    }
    const auto opened = std::ranges::count_if(held, [](const auto& socket) { return socket != nullptr; });
    const double memory = MemoryOfTheSandbox();
    const std::string player = NewPlayerWhenLet();
    Victim victim;
    victim.Start();
    int refused = 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
        refused += HeldSocket::Open(io, player) ? 0 : 1;
        std::this_thread::sleep_for(100ms);
    }
    io.restart();
    io.poll();
    const auto lost = std::ranges::count_if(held, [](const auto& socket) { return socket && socket->Lost; });
    victim.Stop();
    Report("sockets held by guests",
           fmt::format("{} guests opened a socket each (the sandbox {:.1f} MB before, {:.1f} MB with them); a player's "
                       "own socket then "
                       "refused {} times of 10; {} guests' sockets dropped; another player during: {}",
                       opened, before, memory, refused, lost, victim.Figures()));
}

TEST_F(HostileNeighbour, APageOfAnotherSite) {
    const auto status = [](const std::map<std::string, std::string>& headers) {
        return Once(http::verb::post, "/graphql", R"({"query":"{ serverTime }"})", headers).Status;
    };
    Report("another site", fmt::format("foreign Origin answered {}, rebound Host answered {}, the game's own {}",
                                       status({{"Origin", "http://pages.example"}, {"Content-Type", "text/plain"}}),
                                       status({{"Host", fmt::format("rebound.example:{}", Port())}}), status({})));
}

// A funded wallet writes block after block for a while, then nothing: whether the journal is copied into the
// database and the space it takes on disk stays bounded, or the journal grows with every write for as long as the
// sandbox runs.
TEST_F(HostileNeighbour, TheJournalOfAWrittenWorld) {
    LinkedWallet wallet;
    Victim victim;
    victim.Start();
    const auto start = Clock::now();
    const int mined = wallet.ApproveFreshSpenders(10'000, 120s);
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    const double database = FileOfTheSandbox("/sandbox.sqlite");
    const double journal = FileOfTheSandbox("/sandbox.sqlite-wal");
    // Time enough for the journal to be copied while nobody writes.
    std::this_thread::sleep_for(3s);
    victim.Stop();
    Report("the journal of a written world",
           fmt::format("{} mined in {:.0f} s; the database {:.1f} MB and its journal {:.1f} MB, 3 s later {:.1f} MB "
                       "and {:.1f} MB; another player during: {}",
                       mined, took, database, journal, FileOfTheSandbox("/sandbox.sqlite"),
                       FileOfTheSandbox("/sandbox.sqlite-wal"), victim.Figures()));
}

} // namespace
} // namespace Trelk::Sandbox
