/*
 * Runs the HTTP client and the web sockets against a local sandbox server and ports that refuse,
 * and checks how each request or connection ends. Replies arrive only while the network is pumped,
 * so the tests send first, then settle or pump, and then look at the outcome. The fixture owns its
 * client through a pointer so that a test can destroy it with requests still under way.
 */
#include "platform/net/Http.h"
#include "platform/net/Network.h"
#include "platform/net/WebSocket.h"
#include "support/Stage.h"
#include "support/TestSandbox.h"

namespace Trelk::Testing {
namespace {

class Net : public Stage {
protected:
    HttpResponse Fetch(HttpRequest request) {
        const auto task = http->Send(std::move(request));
        // The result can be read only after this, when the request has come to an end.
        Network::Settle();
        return task.Result();
    }

    TestSandbox sandbox;
    std::unique_ptr<HttpClient> http = std::make_unique<HttpClient>();
    const std::string document = sandbox.HttpUrl() + "/client-config/config.json";
};

TEST_F(Net, EveryOutcomeCompletesTheTask) {
    const std::tuple<std::string, HttpOutcome, int, bool> cases[] = {
        {document, HttpOutcome::Success, 200, true},
        {sandbox.HttpUrl() + "/api/1/socket/token", HttpOutcome::ProtocolError, 401, true},
        {"http://127.0.0.1:1/", HttpOutcome::ConnectionError, 0, false},
        {"file:///etc/passwd", HttpOutcome::ConnectionError, 0, false},
    };
    for (const auto& [url, outcome, status, hasBody] : cases) {
        const HttpResponse response = Fetch({url});
        EXPECT_EQ(std::tuple(response.Outcome, response.Status, !response.Body.empty()),
                  std::tuple(outcome, status, hasBody))
            << url;
    }
}

TEST_F(Net, ARequestEndsWithItsOwnerOrItsClient) {
    sandbox.HoldReplies();
    Lifetime owner;
    const auto owned = http->Send({document}, owner);
    const auto other = http->Send({document});
    // Both requests must have reached the server before the owner ends, else the count of one
    // below would prove nothing.
    ASSERT_TRUE(Network::PumpUntil([&] { return sandbox.HeldReplies() == 2; }));

    owner.End();
    EXPECT_EQ(Network::InFlight(), 1);
    // Destroying the client ends the request that has no owner; the replies let go afterwards must
    // complete neither task.
    http.reset();
    sandbox.ReleaseReplies();
    Step();

    EXPECT_EQ(Network::InFlight(), 0);
    EXPECT_TRUE(owned.IsCanceled() && other.IsCanceled());
}

TEST_F(Net, ARefusedSocketEndsExactlyOnce) {
    for (const std::string& url :
         {sandbox.SocketUrl() + "/api/1/socket?token=wrong", std::string("ws://127.0.0.1:1/")}) {
        const auto socket = MakeWebSocket(url);
        int endings = 0;
        // Both events raise the same counter, so an error followed by a close would count two and
        // fail.
        socket->OnError.Subscribe(Forever(), [&] { ++endings; });
        socket->OnClose.Subscribe(Forever(), [&] { ++endings; });
        const Task<> connection = socket->Connect();
        ASSERT_TRUE(Network::Settle());
        socket->Dispatch();

        EXPECT_EQ(endings, 1) << url;
        // The task of a refused connection still succeeds; the refusal is told by the events
        // alone.
        EXPECT_TRUE(connection.IsSucceeded());
    }
}

} // namespace
} // namespace Trelk::Testing
