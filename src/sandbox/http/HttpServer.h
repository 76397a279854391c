#pragma once

#include "sandbox/http/Http.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <thread>

namespace Trelk::Sandbox {

/// How long a peer may hold a connection without using it, and how many connections may be open.
struct ConnectionLimits {
    /// Waiting for the first byte of the next request.
    std::chrono::milliseconds Idle{60'000};
    /// Reading the rest of a request, or writing an answer. A megabyte takes milliseconds on loopback.
    std::chrono::milliseconds Transfer{10'000};
    /// Websockets count too. At the limit, the connection that has waited longest for its peer makes room.
    int MaxOpen = 256;
    /// Before accepting again after a failure, such as running out of file handles.
    std::chrono::milliseconds AcceptPause{100};
    /// Websockets of one owner: a new one closes that owner's oldest, as a reconnecting game leaves one behind.
    int MaxSocketsPerOwner = 4;
    /// Websockets of all owners, so that some connections always remain for requests. At the limit, a new one
    /// closes the oldest of an owner who holds more than one, or the newcomer's own; when everyone holds one, it
    /// closes the one whose peer has been silent longest.
    int MaxSockets = 128;
    /// How often one owner may take the place of another's socket at the limit for all; refused in between.
    std::chrono::milliseconds TakeOverInterval{60'000};
    /// What may wait to be sent on one websocket. A peer that leaves more unread is dropped.
    std::size_t MaxQueuedBytes = std::size_t{1024} * 1024;
};

/// The pool for slow work, and how much of it may be in hand at once.
struct PoolLimits {
    /// Few, as slow work such as hashing a password takes much memory while it runs.
    unsigned Threads = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U);
    /// Jobs taken and not yet done, as a multiple of the threads. With every thread busy a password hash takes
    /// about 0.3 s, so a job that waited for a whole round would answer after more than half a second.
    unsigned Rounds = 1;
    /// Runs on the pool's thread before each job: a test holds the jobs there to see what is answered meanwhile.
    std::function<void()> BeforeWork;
};

/// HTTP and websockets on the loopback interface, served by one thread of its own.
class HttpServer {
public:
    /// Sends the answer to a request. It may be kept and called later, on the server's thread.
    using Reply = std::function<void(HttpResponse)>;

    /// All of these are called on the server's thread.
    struct Handlers {
        std::function<void(const HttpRequest&, Reply)> OnRequest;
        /// The owner of the websocket that a request asks for; none refuses it.
        std::function<std::optional<std::string>(const HttpRequest&)> Admit;
        std::function<void(const std::string& owner, const std::string& text)> OnSocketText;
    };

    /// Takes the port, or a free one for 0. Connections wait until `Start`.
    explicit HttpServer(int port, ConnectionLimits limits = {}, PoolLimits pool = {});
    ~HttpServer();

    int Port() const;
    void Start(Handlers handlers);
    void Stop();

    /// Runs the work on the server's thread, waits for it and passes on what it throws.
    void Run(const std::function<void()>& work);

    /// Runs the work on a thread of the server's pool, and then `then` on the server's thread. Work still
    /// waiting at `Stop` is dropped, and so is every `then` after it. Work that may wait goes to a queue of its
    /// own, served by one thread, and counts for nothing in `CanTakeWork`.
    void Offload(std::function<void()> work, std::function<void()> then, bool mayWait = false);
    /// Whether the pool has room for one more job, so that it would be done in time, with that many places still
    /// free for other work (at most all but one). Any thread may ask.
    bool CanTakeWork(unsigned keepFree = 0) const;

    /// Repeats the work on the server's thread, in real time.
    void Every(std::chrono::milliseconds interval, std::function<void()> work);

    // These three are for the server's thread only.
    std::set<std::string> SocketOwners() const;
    void Send(const std::string& owner, const std::string& text);
    void DropSockets();

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Trelk::Sandbox
