/*
 * Runs a sandbox server that notes its incoming requests and lets a test act as the latest player.
 * Query, SendAsPlayer and Become send requests with a bearer token, while Balance and Give work on
 * the player's state directly through As. The request list is guarded by a mutex, because the
 * server adds to it while a test reads it.
 */
#include "support/TestSandbox.h"

#include "platform/crypto/Hashing.h"
#include "platform/storage/Files.h"
#include "sandbox/account/Account.h"
#include "sandbox/core/Faults.h"
#include "sandbox/graphql/Endpoint.h"

namespace Trelk {

using namespace Sandbox;

namespace {

/// One file for each distinct operation, in the folder that ctest names.
void NoteOperation(const HttpRequest& request) {
    const char* folder = std::getenv("HALVORA_OPERATIONS");
    if (folder == nullptr || request.Path != GraphQL::EndpointPath) {
        return;
    }
    const auto body = Json::TryParse(request.Body).value_or(Json());
    // A body that is not JSON, or has no query text, leaves the query to the request's parameter.
    const auto query = body.Get("query").IsString() ? body.Get("query").AsString() : request.Parameter("query");
    // Naming the file by the hash of the query gives repeats of one text the same file, which is
    // then written once.
    const auto path = fmt::format("{}/{}.graphql", folder, ToHex(Crypto::Sha256(AsBytes(query))));
    if (!Files::Exists(path)) {
        Files::Write(path, query);
    }
}

} // namespace

ServerOptions RequestLog::Watching(ServerOptions options) {
    // The handler holds a pointer to this log, so the log must outlive the server that calls it.
    // It takes the place of any handler already in the options.
    options.OnRequest = [this](const HttpRequest& request) {
        NoteOperation(request);
        const std::scoped_lock lock(_mutex);
        _requests.push_back(request);
    };
    return options;
}

int RequestLog::CountRequests(std::string_view text) const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(std::ranges::count_if(_requests, [&](const auto& sent) { return Mentions(sent, text); }));
}

void RequestLog::ForgetRequests() {
    const std::scoped_lock lock(_mutex);
    _requests = {};
}

std::vector<HttpRequest> RequestLog::Requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

Json TestSandbox::Query(const std::string& query, const Json& variables) {
    const auto body = Json::Object({{"query", query}, {"variables", variables}}).ToString();
    const auto answer = Json::Parse(SendAsPlayer({.Method = "POST",
                                                  .Path = GraphQL::EndpointPath,
                                                  .Headers = {{"content-type", "application/json"}},
                                                  .Body = body})
                                        .Body);
    // Any error raises, even when data came with it, and only the first message is passed on.
    if (answer.Contains("errors")) {
        throw std::runtime_error(answer.At("errors").At(0).At("message").AsString());
    }
    return answer.At("data");
}

HttpResponse TestSandbox::SendAsPlayer(HttpRequest request) {
    // Overwrites an authorization header that the caller has set; the other headers stay.
    request.Headers["authorization"] = "Bearer " + SignIn(LatestPlayer(), "new");
    return Send(request);
}

void TestSandbox::Become(const std::string& uid, const std::string& account) {
    // The request is made for its effect under that player's token, and its answer is dropped.
    Send({.Method = "GET",
          .Path = "/api/1/socket/token",
          .Headers = {{"authorization", "Bearer " + SignIn(uid, account)}}});
}

double TestSandbox::Balance(const std::string& symbol) {
    double balance = 0;
    As(LatestPlayer(), [&](const Context& player) { balance = BalanceOf(player, symbol); });
    return balance;
}

ServerOptions TestSandbox::WithInbox(ServerOptions options) {
    // A file named in the options is kept. Otherwise a data directory "/x" gives "/x/outbox", and
    // no directory gives the path under the game's own data.
    if (options.MessagesFile.empty()) {
        options.MessagesFile =
            options.DataDirectory.empty() ? DataPath("sandbox/outbox") : options.DataDirectory + "/outbox";
    }
    return options;
}

// RequestLog is the first base, so its mutex and list exist before the server starts and outlast
// it. Bases are built before members, so WithInbox runs twice and must give the same path both
// times.
TestSandbox::TestSandbox(const ServerOptions& options)
    : Server(Watching(WithInbox(options))), _messagesFile(WithInbox(options).MessagesFile) {}

std::string TestSandbox::LatestCodeFor(const std::string& recipient) const {
    // The file is read anew on each call, and counts as an empty object while it cannot be read.
    return Json::Parse(Files::TryRead(_messagesFile).value_or("{}"))[recipient].AsString();
}

void TestSandbox::Give(const std::string& symbol, double amount) {
    As(LatestPlayer(), [&](const Context& player) {
        // The credit comes first, so that the pushed balances include it.
        Credit(player, {symbol, amount});
        PushBalances(player);
    });
}

} // namespace Trelk
