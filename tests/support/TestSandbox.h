#pragma once

#include "platform/json/Json.h"
#include "sandbox/Server.h"

#include <mutex>

namespace Trelk {

/// The requests that reached a sandbox over its sockets. Safe on any thread.
class RequestLog {
public:
    /// How many requests contain the text in their path, GraphQL query or body.
    int CountRequests(std::string_view text) const;
    std::vector<Sandbox::HttpRequest> Requests() const;
    /// Forgets the requests noted so far, so that a long game holds no more of them than a short one.
    void ForgetRequests();

protected:
    /// The same options, with their requests noted here.
    Sandbox::ServerOptions Watching(Sandbox::ServerOptions options);

private:
    mutable std::mutex _mutex;
    std::vector<Sandbox::HttpRequest> _requests;
};

/// A sandbox for tests. The GraphQL operations that reach it over a socket are validated at the end of the run.
class TestSandbox : public RequestLog, public Sandbox::Server {
public:
    /// Without a data directory, one-time codes are left where the game's stand-in inbox reads them.
    explicit TestSandbox(const Sandbox::ServerOptions& options = {});

    /// Runs an operation as the latest player and returns its data. An error is raised with its message.
    Json Query(const std::string& query, const Json& variables = {});
    /// Sends a request as the latest player.
    Sandbox::HttpResponse SendAsPlayer(Sandbox::HttpRequest request);
    /// Makes the player unless they exist, and makes them the latest one.
    void Become(const std::string& uid, const std::string& account = "new");

    /// The code that the sandbox left for the address or number.
    std::string LatestCodeFor(const std::string& recipient) const;

    // These concern the latest player.
    double Balance(const std::string& symbol);
    /// Credits the amount, and pushes the balances.
    void Give(const std::string& symbol, double amount);

private:
    static Sandbox::ServerOptions WithInbox(Sandbox::ServerOptions options);

    std::string _messagesFile;
};

} // namespace Trelk
