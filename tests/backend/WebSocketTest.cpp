/*
 * Exercises the socket client's messages, reconnects and disconnects against scripted sockets, and
 * the real factory's token requests against recorded HTTP. The fixture is itself the factory: the
 * client asks it for a socket, and the test then plays the server by setting the state, raising
 * events or ending the connect task. Sockets are kept in order of creation, so their number shows
 * how often the client connected.
 */
#include "backend/BackendTest.h"
#include "backend/clients/WebSocketClient.h"
#include "backend/clients/WebSocketFactory.h"

namespace Trelk::Core {
namespace {

using namespace testing;

struct ScriptedSocket : IWebSocket {
    WebSocketState State() const override { return Now; }
    Task<> Connect() override { return Ended.GetTask(); }
    void SendText(const std::string& text) override { Sent.push_back(text); }
    void Close() override {
        // The state changes before the event is raised, so a subscriber that reacts by
        // reconnecting already finds this socket closed.
        Now = WebSocketState::Closed;
        OnClose.Raise(1000);
    }
    void Dispatch() override {}

    WebSocketState Now = WebSocketState::Connecting;
    TaskSource<> Ended;
    std::vector<std::string> Sent;
};

class WebSocket : public BackendTest, public IWebSocketFactory {
protected:
    WebSocket() {
        client.OnError.Subscribe(Forever(), [this](const auto& error) { errors.push_back(MessageOf(error)); });
    }

    Task<std::shared_ptr<IWebSocket>> Make(LifetimeToken) override {
        return FromResult<std::shared_ptr<IWebSocket>>(sockets.emplace_back(std::make_shared<ScriptedSocket>()));
    }

    std::vector<std::shared_ptr<ScriptedSocket>> sockets;
    std::vector<std::string> errors;
    // Declared last so that the lists filled by its callbacks exist before it and are destroyed
    // after it.
    WebSocketClient client{*this};
};

// Text sent before the socket is open is dropped, not queued. The exact "ping" is answered and
// kept from subscribers, while "PING" is an ordinary message; the exception it provokes arrives at
// OnError and costs no connection.
TEST_F(WebSocket, AnswersPingsAndSurvivesAFailingSubscriber) {
    client.OnMessage.Subscribe(Forever(), [](const std::string& text) { throw std::runtime_error(text); });
    client.Activate();
    client.SendMessage("too early");
    sockets[0]->Now = WebSocketState::Open;
    sockets[0]->OnMessage.Raise("ping");
    sockets[0]->OnMessage.Raise("PING");
    client.SendMessage("hello");

    EXPECT_THAT(sockets[0]->Sent, ElementsAre("pong", "hello"));
    EXPECT_THAT(errors, ElementsAre("PING"));
    EXPECT_EQ(sockets.size(), 1);
}

// Connecting again during an attempt completes without a new socket. An error also closes its
// socket, and the two events together must bring one successor: socket 0 closes, 1 fails, 2 is
// disconnected, and no fourth appears.
TEST_F(WebSocket, ReconnectsOnceForEachEndButNotAfterADisconnect) {
    client.Activate();
    EXPECT_TRUE(client.Connect(false).IsCompleted());
    sockets.at(0)->Close();
    sockets.at(1)->OnError.Raise("Reset");
    EXPECT_THAT(errors, ElementsAre("WebSocketClient: Reset"));
    EXPECT_EQ(sockets.at(1)->Now, WebSocketState::Closed);

    client.Disconnect();
    Pass(1min);
    ASSERT_EQ(sockets.size(), 3);
    EXPECT_EQ(sockets[2]->Now, WebSocketState::Closed);
}

TEST_F(WebSocket, AConnectFailsWithItsSocketButEndsQuietlyWhenDisconnected) {
    const auto refused = client.Connect(false);
    sockets.at(0)->Ended.SetException(std::make_exception_ptr(std::runtime_error("Refused")));
    EXPECT_THAT(FailureOf(refused), HasSubstr("Refused"));

    const auto dropped = client.Connect(true);
    client.Disconnect();
    Pass(1ms);
    EXPECT_TRUE(dropped.IsSucceeded());
}

// A missing, empty or null token and an answer that is no object all use up an attempt.
TEST_F(WebSocket, GivesUpAfterFourAnswersWithoutAToken) {
    WebSocketFactory real(harness, endpoints, api);
    const auto socket = real.Make(Forever());
    for (const char* body : {"{}", R"({"token":""})", R"({"token":null})", "[]"}) {
        ASSERT_EQ(http.Open(), 1);
        http.Answer(200, body);
        // Each attempt follows the last one's answer once two seconds have passed.
        Pass(2000ms);
        EXPECT_EQ(http.Open(), 0);
        Pass(1ms);
    }
    EXPECT_EQ(http.Open(), 0);
    EXPECT_THAT(FailureOf(socket), HasSubstr("no socket token"));
}

// The token arrives, or its request fails, after the disconnect. Neither may open a connection or
// start another request, and the same client can be activated again for the second round.
TEST_F(WebSocket, ADisconnectVoidsAConnectThatIsStillFetchingItsToken) {
    WebSocketFactory real(harness, endpoints, api);
    WebSocketClient pending(real);
    for (const int status : {200, 500}) {
        pending.Activate();
        pending.Disconnect();
        http.Answer(status, R"({"token":"late"})");
        Pass(1min);
        EXPECT_FALSE(pending.IsConnected());
        EXPECT_EQ(http.Open(), 0);
    }
}

} // namespace
} // namespace Trelk::Core
