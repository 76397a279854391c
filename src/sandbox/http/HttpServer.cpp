#include "sandbox/http/HttpServer.h"

#include "platform/log/Log.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <atomic>
#include <future>
#include <random>
#include <ranges>
#include <thread>

namespace Trelk::Sandbox {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = asio::ip::tcp;
using Message = http::request<http::string_body>;
using Clock = std::chrono::steady_clock;

constexpr std::size_t MaxHeaderBytes = std::size_t{64} * 1024;
constexpr std::size_t MaxBodyBytes = std::size_t{1024} * 1024;

HttpRequest ToRequest(const Message& message) {
    const std::string_view target = message.target();
    const auto path = target.substr(0, target.find('?'));
    HttpRequest request{.Method = message.method_string(),
                        .Path = std::string(path),
                        .Parameters = ParseForm(target.substr(std::min(path.size() + 1, target.size()))),
                        .Body = message.body()};
    for (const auto& header : message) {
        std::string name = header.name_string();
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        request.Headers[name] = header.value();
    }
    return request;
}

/// Counts an open connection for as long as it is held.
class Ticket {
public:
    explicit Ticket(int& open) : _open(&open) { ++*_open; }
    Ticket(Ticket&& other) noexcept : _open(std::exchange(other._open, nullptr)) {}
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;
    Ticket& operator=(Ticket&&) = delete;
    ~Ticket() { Release(); }

    void Release() {
        if (_open) {
            --*std::exchange(_open, nullptr);
        }
    }

private:
    int* _open;
};

/// One websocket. Its pending read keeps it alive.
class Socket : public std::enable_shared_from_this<Socket> {
public:
    Socket(beast::tcp_stream stream, std::string owner, const HttpServer::Handlers& handlers, Ticket ticket,
           std::size_t maxQueuedBytes)
        : Owner(std::move(owner)),
          _stream(std::move(stream)),
          _handlers(handlers),
          _ticket(std::move(ticket)),
          _maxQueuedBytes(maxQueuedBytes) {
        _stream.read_message_max(MaxHeaderBytes);
        // The websocket keeps its own time: it pings a quiet peer, and drops one that stays silent.
        beast::get_lowest_layer(_stream).expires_never();
        _stream.set_option(beast::websocket::stream_base::timeout::suggested(beast::role_type::server));
    }

    void Accept(const Message& upgrade) {
        _isWriting = true;
        _stream.async_accept(upgrade, [self = shared_from_this()](beast::error_code error) {
            if (!error) {
                self->Read();
                self->WriteNext();
            }
        });
    }

    /// A peer that leaves too much unread is dropped, so that it cannot fill the server's memory.
    void Send(const std::string& text) {
        if (_isDropped) {
            return;
        }
        if (!_outbox.empty() && _queuedBytes + text.size() > _maxQueuedBytes) {
            Log::Warning("[Sandbox] A websocket of {} was dropped: it left {} bytes unread", Owner, _queuedBytes);
            Drop();
            return;
        }
        _queuedBytes += text.size();
        _outbox.push_back(text);
        if (!_isWriting) {
            WriteNext();
        }
    }

    void Drop() {
        _isDropped = true;
        beast::error_code ignored;
        // NOLINTNEXTLINE(bugprone-unused-return-value): a failed close changes nothing
        beast::get_lowest_layer(_stream).socket().close(ignored);
    }

    bool IsDropped() const { return _isDropped; }

    const std::string Owner;
    /// When its peer last sent a message, or opened it.
    Clock::time_point HeardAt = Clock::now();

private:
    void Read() {
        _stream.async_read(_inbox, [self = shared_from_this()](beast::error_code error, std::size_t size) {
            if (!error && !self->_isDropped) {
                self->HeardAt = Clock::now();
                self->_handlers.OnSocketText(self->Owner, beast::buffers_to_string(self->_inbox.data()));
                self->_inbox.consume(size);
                self->Read();
            }
        });
    }

    void WriteNext() {
        _isWriting = !_outbox.empty();
        if (_isWriting) {
            _stream.async_write(asio::buffer(_outbox.front()),
                                [self = shared_from_this()](beast::error_code error, std::size_t) {
                                    if (!error) {
                                        self->_queuedBytes -= self->_outbox.front().size();
                                        self->_outbox.pop_front();
                                        self->WriteNext();
                                    }
                                });
        }
    }

    beast::websocket::stream<beast::tcp_stream, false> _stream;
    const HttpServer::Handlers& _handlers;
    Ticket _ticket;
    const std::size_t _maxQueuedBytes;
    beast::flat_buffer _inbox;
    std::deque<std::string> _outbox;
    std::size_t _queuedBytes = 0;
    bool _isWriting = false;
    bool _isDropped = false;
};

/// The open websockets, oldest first, within the limits for each owner and for all.
class Sockets {
public:
    explicit Sockets(const ConnectionLimits& limits) : _limits(limits) {}

    /// Makes room for a new socket of the owner by closing an older one, or says that there is none to be made. At
    /// the limit for all, the socket that goes is the oldest of an owner who holds the most: the newcomer's own when
    /// they hold as many as anybody, as a reconnecting game leaves one behind, else one drawn among the greatest.
    /// When everyone holds one, a newcomer takes the place of the socket whose peer has been silent longest (one
    /// opened and never used first, as a game answers every ping), so that holding sockets shuts nobody out; and
    /// each owner does so at most once in `_limits.TakeOverInterval`, so that nobody can drop socket after socket by
    /// reconnecting again and again.
    bool MakeRoomFor(const std::string& owner) {
        Prune();
        while (CountOf(owner) >= std::max(_limits.MaxSocketsPerOwner, 1)) {
            DropOldestOf(owner);
        }
        if (std::ssize(_open) < std::max(_limits.MaxSockets, 1)) {
            return true;
        }
        std::map<std::string, int> counts;
        ForEach([&](const Socket& socket) { ++counts[socket.Owner]; });
        const int most = std::ranges::max(counts | std::views::values);
        if (const auto own = counts.find(owner); own != counts.end() && own->second == most) {
            DropOldestOf(owner);
        } else if (most > 1) {
            DropOldestOf(GreatestOf(counts, most));
        } else if (!TakeOverFor(owner)) {
            return false;
        }
        return true;
    }

    /// Counts in a socket for which `MakeRoomFor` made room.
    void Add(const std::shared_ptr<Socket>& socket) { _open.push_back(socket); }

    void ForEach(const std::function<void(Socket&)>& visit) const {
        for (const auto& known : _open) {
            if (const auto socket = known.lock(); socket && !socket->IsDropped()) {
                visit(*socket);
            }
        }
    }

    void DropAll() {
        ForEach([](Socket& socket) { socket.Drop(); });
        _open.clear();
    }

private:
    void Prune() {
        std::erase_if(_open, [](const auto& known) {
            const auto socket = known.lock();
            return !socket || socket->IsDropped();
        });
    }

    int CountOf(const std::string& owner) const {
        int count = 0;
        ForEach([&](const Socket& socket) { count += socket.Owner == owner ? 1 : 0; });
        return count;
    }

    /// One of the owners with the most sockets, chosen at random among equals, so that nobody can pick whom the
    /// limit drops by how they name their own sockets.
    std::string GreatestOf(const std::map<std::string, int>& counts, int most) {
        std::vector<std::string> greatest;
        for (const auto& [owner, count] : counts) {
            if (count == most) {
                greatest.push_back(owner);
            }
        }
        return greatest[std::uniform_int_distribution<std::size_t>(0, greatest.size() - 1)(_random)];
    }

    /// Drops the socket heard from longest ago for a newcomer who has not taken another's place lately.
    bool TakeOverFor(const std::string& owner) {
        const auto now = Clock::now();
        std::erase_if(_tookOver, [&](const auto& taken) { return now - taken.second >= _limits.TakeOverInterval; });
        if (_tookOver.contains(owner)) {
            return false;
        }
        std::shared_ptr<Socket> silent;
        ForEach([&](Socket& socket) {
            if (!silent || socket.HeardAt < silent->HeardAt) {
                silent = socket.shared_from_this();
            }
        });
        if (!silent) {
            return false;
        }
        silent->Drop();
        Prune();
        _tookOver[owner] = now;
        return true;
    }

    void DropOldestOf(const std::string& owner) {
        for (const auto& known : _open) {
            if (const auto socket = known.lock(); socket && !socket->IsDropped() && socket->Owner == owner) {
                socket->Drop();
                break;
            }
        }
        Prune();
    }

    const ConnectionLimits& _limits;
    std::vector<std::weak_ptr<Socket>> _open;
    /// When each owner last took the place of another's socket, within the interval.
    std::map<std::string, Clock::time_point> _tookOver;
    std::random_device _random;
};

/// Whether the request is one that a web page made the browser send: from a page of another site, or to a name
/// that only leads here because its DNS was turned to the loopback address. The game sends no `Origin`.
bool IsFromAnotherSite(const Message& message, int port) {
    const auto isHere = [port](std::string_view authority) {
        std::string lower(authority);
        std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
        return std::ranges::any_of(
            std::initializer_list<std::string_view>{"127.0.0.1", "localhost", "[::1]"}, [&](std::string_view name) {
                return lower == fmt::format("{}:{}", name, port) || (port == 80 && lower == name);
            });
    };
    if (const auto host = message.find(http::field::host); host != message.end() && !isHere(host->value())) {
        return true;
    }
    constexpr std::string_view Scheme = "http://";
    const auto origin = message.find(http::field::origin);
    return origin != message.end() &&
           (!origin->value().starts_with(Scheme) || !isHere(origin->value().substr(Scheme.size())));
}

/// One HTTP connection. Its pending operation, or whoever holds its reply, keeps it alive.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Tcp::socket socket, const HttpServer::Handlers& handlers, Sockets& sockets,
               const ConnectionLimits& limits, int port, Ticket ticket)
        : _stream(std::move(socket)),
          _handlers(handlers),
          _sockets(sockets),
          _limits(limits),
          _port(port),
          _ticket(std::move(ticket)) {}

    /// Waits for the next request.
    void Read() {
        WaitForPeer(_limits.Idle);
        if (_buffer.size() > 0) {
            ReadRequest();
            return;
        }
        _stream.async_read_some(_buffer.prepare(MaxHeaderBytes),
                                [self = shared_from_this()](beast::error_code error, std::size_t size) {
                                    if (!error) {
                                        self->_buffer.commit(size);
                                        self->ReadRequest();
                                    }
                                });
    }

    /// Since when it has waited for its peer to send, or to read what it was sent; none while it is answering.
    std::optional<Clock::time_point> WaitingSince() const { return _waitingSince; }

    /// Closes it to make room for another.
    void Evict() {
        _ticket.Release();
        _waitingSince.reset();
        _stream.close();
    }

private:
    void WaitForPeer(std::chrono::milliseconds limit) {
        _waitingSince = Clock::now();
        _stream.expires_after(limit);
    }

    void ReadRequest() {
        _parser.emplace();
        _parser->header_limit(MaxHeaderBytes);
        _parser->body_limit(MaxBodyBytes);
        WaitForPeer(_limits.Transfer);
        http::async_read(_stream, _buffer, *_parser,
                         [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
    }

    void OnRead(beast::error_code error) {
        _waitingSince.reset();
        _stream.expires_never();
        if (error == beast::error::timeout || error == asio::error::operation_aborted) {
            return;
        }
        if (error == http::error::body_limit || error == http::error::header_limit) {
            Write({413, R"({"error":"The request is too large"})"}, false);
        } else if (error && error != http::error::end_of_stream) {
            Write({400, R"({"error":"The request is not HTTP"})"}, false);
        } else if (!error) {
            Handle(_parser->get());
        }
    }

    void Handle(const Message& message) {
        if (IsFromAnotherSite(message, _port)) {
            Write({403, R"({"error":"Requests from another site are refused"})"}, false);
        } else if (!beast::websocket::is_upgrade(message)) {
            _handlers.OnRequest(ToRequest(message),
                                [self = shared_from_this(), keepAlive = message.keep_alive()](HttpResponse response) {
                                    self->Write(std::move(response), keepAlive);
                                });
        } else if (auto owner = _handlers.Admit(ToRequest(message))) {
            if (!_sockets.MakeRoomFor(*owner)) {
                Write({503, R"({"error":"Too many websockets are open; try again later"})"}, false);
                return;
            }
            const auto socket = std::make_shared<Socket>(std::move(_stream), std::move(*owner), _handlers,
                                                         std::move(_ticket), _limits.MaxQueuedBytes);
            _sockets.Add(socket);
            socket->Accept(message);
        } else {
            Write({401, R"({"error":"The socket token is not valid"})"}, false);
        }
    }

    void Write(HttpResponse response, bool keepAlive) {
        _response = {};
        _response.result(response.Status);
        _response.set(http::field::content_type, response.ContentType);
        _response.keep_alive(keepAlive);
        _response.body() = std::move(response.Body);
        _response.prepare_payload();
        WaitForPeer(_limits.Transfer);
        http::async_write(_stream, _response,
                          [self = shared_from_this(), keepAlive](beast::error_code error, std::size_t) {
                              if (!error && keepAlive) {
                                  self->Read();
                              } else if (!error) {
                                  // NOLINTNEXTLINE(bugprone-unused-return-value): the outcome is in `error`
                                  self->_stream.socket().shutdown(Tcp::socket::shutdown_send, error);
                                  self->WaitForPeer(self->_limits.Transfer);
                                  self->Drain();
                              }
                          });
    }

    /// Closing over unread input would reset the connection before the peer has read the answer.
    void Drain() {
        _stream.async_read_some(_buffer.prepare(MaxHeaderBytes),
                                [self = shared_from_this()](beast::error_code error, std::size_t) {
                                    if (!error) {
                                        self->Drain();
                                    }
                                });
    }

    beast::tcp_stream _stream;
    const HttpServer::Handlers& _handlers;
    Sockets& _sockets;
    const ConnectionLimits& _limits;
    const int _port;
    Ticket _ticket;
    std::optional<Clock::time_point> _waitingSince;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    http::response<http::string_body> _response;
};

void Repeat(const std::shared_ptr<asio::steady_timer>& timer, std::chrono::milliseconds interval,
            std::function<void()> work) {
    timer->expires_after(interval);
    timer->async_wait([timer, interval, work = std::move(work)](beast::error_code error) {
        if (!error) {
            work();
            Repeat(timer, interval, work);
        }
    });
}

} // namespace

struct HttpServer::State {
    State(int port, ConnectionLimits limits, PoolLimits pool)
        : Limits(limits),
          Acceptor(Io, Tcp::endpoint(asio::ip::address_v4::loopback(), static_cast<unsigned short>(port))),
          Port(Acceptor.local_endpoint().port()),
          AcceptPause(Io),
          Pool(std::move(pool)) {}

    void Accept() {
        Acceptor.async_accept([this](beast::error_code error, Tcp::socket socket) {
            if (error) {
                PauseAccepting(error);
                return;
            }
            IsAcceptFailing = false;
            MakeRoom();
            if (Open < Limits.MaxOpen) {
                // NOLINTNEXTLINE(bugprone-unused-return-value): the outcome is in `error`
                socket.set_option(Tcp::no_delay(true), error);
                const auto connection =
                    std::make_shared<Connection>(std::move(socket), Callbacks, OpenSockets, Limits, Port, Ticket(Open));
                Connections.push_back(connection);
                connection->Read();
            }
            Accept();
        });
    }

    /// Without a pause, a failure that lasts (no file handle left) would have the loop take a whole core.
    void PauseAccepting(beast::error_code error) {
        if (!std::exchange(IsAcceptFailing, true)) {
            Log::Warning("[Sandbox] A connection could not be accepted: error {}", error.value());
        }
        AcceptPause.expires_after(Limits.AcceptPause);
        AcceptPause.async_wait([this](beast::error_code cancelled) {
            if (!cancelled) {
                Accept();
            }
        });
    }

    /// At the limit, closes the connection that has waited longest for its peer.
    void MakeRoom() {
        std::erase_if(Connections, [](const auto& known) { return known.expired(); });
        if (Open < Limits.MaxOpen) {
            return;
        }
        std::shared_ptr<Connection> longest;
        for (const auto& known : Connections) {
            const auto connection = known.lock();
            if (connection && connection->WaitingSince() &&
                (!longest || *connection->WaitingSince() < *longest->WaitingSince())) {
                longest = connection;
            }
        }
        if (longest) {
            longest->Evict();
        }
    }

    // Connections end with the context, and count themselves out of `Open` as they go.
    Handlers Callbacks;
    const ConnectionLimits Limits;
    Sockets OpenSockets{Limits};
    int Open = 0;
    std::vector<std::weak_ptr<Connection>> Connections;
    asio::io_context Io;
    Tcp::acceptor Acceptor;
    int Port;
    asio::steady_timer AcceptPause;
    bool IsAcceptFailing = false;
    const PoolLimits Pool;
    /// Offloaded jobs whose work has not ended.
    std::atomic<unsigned> InHand = 0;
    asio::thread_pool Workers{Pool.Threads};
    asio::thread_pool Queue{1};
    std::thread Thread;
};

HttpServer::HttpServer(int port, ConnectionLimits limits, PoolLimits pool)
    : _state(std::make_unique<State>(port, limits, std::move(pool))) {}

HttpServer::~HttpServer() {
    Stop();
}

int HttpServer::Port() const {
    return _state->Port;
}

void HttpServer::Start(Handlers handlers) {
    _state->Callbacks = std::move(handlers);
    _state->Accept();
    _state->Thread = std::thread([this] { _state->Io.run(); });
}

void HttpServer::Stop() {
    for (auto* pool : {&_state->Workers, &_state->Queue}) {
        pool->stop();
        pool->join();
    }
    _state->Io.stop();
    if (_state->Thread.joinable()) {
        _state->Thread.join();
    }
}

void HttpServer::Offload(std::function<void()> work, std::function<void()> then, bool mayWait) {
    if (!mayWait) {
        ++_state->InHand;
    }
    asio::post(mayWait ? _state->Queue : _state->Workers,
               [this, work = std::move(work), then = std::move(then), mayWait]() mutable {
                   try {
                       if (_state->Pool.BeforeWork) {
                           _state->Pool.BeforeWork();
                       }
                       work();
                   } catch (const std::exception& error) {
                       Log::Error("[Sandbox] Work for a request failed: {}", error.what());
                   }
                   if (!mayWait) {
                       --_state->InHand;
                   }
                   asio::post(_state->Io, std::move(then));
               });
}

bool HttpServer::CanTakeWork(unsigned keepFree) const {
    const unsigned places = _state->Pool.Threads * _state->Pool.Rounds;
    return _state->InHand + std::min(keepFree, places - 1) < places;
}

void HttpServer::Run(const std::function<void()>& work) {
    const auto task = std::make_shared<std::packaged_task<void()>>(work);
    auto done = task->get_future();
    asio::post(_state->Io, [task] { (*task)(); });
    done.get();
}

void HttpServer::Every(std::chrono::milliseconds interval, std::function<void()> work) {
    Repeat(std::make_shared<asio::steady_timer>(_state->Io), interval, std::move(work));
}

std::set<std::string> HttpServer::SocketOwners() const {
    std::set<std::string> owners;
    _state->OpenSockets.ForEach([&](const Socket& socket) { owners.insert(socket.Owner); });
    return owners;
}

void HttpServer::Send(const std::string& owner, const std::string& text) {
    _state->OpenSockets.ForEach([&](Socket& socket) {
        if (socket.Owner == owner) {
            socket.Send(text);
        }
    });
}

void HttpServer::DropSockets() {
    _state->OpenSockets.DropAll();
}

} // namespace Trelk::Sandbox
