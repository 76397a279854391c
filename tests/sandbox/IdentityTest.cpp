/*
 * Checks how the sandbox's identity service treats password guesses, sign-up floods and a hashing
 * pool with no room left. The fixture posts straight to its own sandbox and reads refusals as
 * plain strings, with the clock moved by hand to reach the end of a wait. The tests about the pool
 * build a second sandbox and send to it through an HTTP client, while a gate holds each hash
 * before it starts. They follow one order: send, pump the network until the gate holds the
 * expected number, check who has an answer, then open the gate and settle.
 */
#include "platform/engine/Application.h"
#include "platform/net/Http.h"
#include "platform/net/Network.h"
#include "sandbox/SandboxTest.h"

namespace Trelk::Sandbox {
namespace {

constexpr auto SignUpPath = "/identity/v1/accounts:signUp";
constexpr auto PasswordPath = "/identity/v1/accounts:signInWithPassword";

std::string Credentials(const std::string& email, const std::string& password) {
    return Json::Object({{"email", email}, {"password", password}}).ToString();
}

class SandboxIdentity : public SandboxTest {
protected:
    // Both accounts share the password "lantern", and making them uses up two of the sign-ups that
    // the sandbox allows in the first minute, which the rationing test counts on.
    SandboxIdentity() {
        for (const auto* email : {"ada@example.com", "bob@example.com"}) {
            EXPECT_EQ(Post(SignUpPath, Credentials(email, "lantern")).Status, 200);
        }
    }

    HttpResponse Post(const std::string& path, const std::string& body) {
        return sandbox.Send({.Method = "POST", .Path = path, .Body = body});
    }

    /// The identity service's refusal, or "" for a session.
    std::string SignIn(const std::string& email, const std::string& password) {
        // Only a session carries an idToken, so its absence means that the body holds an error
        // whose message can be read.
        const auto answer = Json::Parse(Post(PasswordPath, Credentials(email, password)).Body);
        return answer.Contains("idToken") ? "" : answer["error"]["message"].AsString();
    }
};

TEST_F(SandboxIdentity, GuessesAtOneAddressAreCutOffForAWhileAndARightPasswordStartsTheCountAgain) {
    for (int guess = 0; guess < 5; ++guess) {
        EXPECT_EQ(SignIn("ada@example.com", "guess"), "INVALID_LOGIN_CREDENTIALS") << guess;
    }
    // Five wrong guesses close the address even to the right password. The count belongs to the
    // address, so bob still gets in, and an unknown address is answered just like a wrong
    // password.
    EXPECT_EQ(SignIn("ada@example.com", "lantern"), "TOO_MANY_ATTEMPTS_TRY_LATER");
    EXPECT_EQ(SignIn("bob@example.com", "lantern"), "");
    EXPECT_EQ(SignIn("nobody@example.com", "lantern"), "INVALID_LOGIN_CREDENTIALS");

    Clock::Advance(4min);
    EXPECT_EQ(SignIn("ada@example.com", "lantern"), "TOO_MANY_ATTEMPTS_TRY_LATER");
    // Four minutes and one make five since the last wrong guess. The attempts refused in between
    // did not start the wait again, or this sign-in would still be turned away.
    Clock::Advance(1min);
    EXPECT_EQ(SignIn("ada@example.com", "lantern"), "");
    // Four guesses stay one short of the five that close the address, so the right password after
    // them is still accepted.
    for (int guess = 0; guess < 4; ++guess) {
        EXPECT_EQ(SignIn("ada@example.com", "guess"), "INVALID_LOGIN_CREDENTIALS") << guess;
    }
    EXPECT_EQ(SignIn("ada@example.com", "lantern"), "");
    EXPECT_EQ(SignIn("ada@example.com", "guess"), "INVALID_LOGIN_CREDENTIALS");
}

TEST_F(SandboxIdentity, SignUpsAreRationedAndPasswordOnesLeaveThePoolRoomForSignIns) {
    // Twenty a minute, taken addresses included; the fixture made two.
    for (int again = 0; again < 18; ++again) {
        EXPECT_THAT(Post(SignUpPath, Credentials("ada@example.com", "lantern")).Body,
                    testing::HasSubstr("EMAIL_EXISTS"));
    }
    // The twenty-first sign-up of the minute, after 2 + 18. It names a free address, so the
    // refusal can only come from the ration, and ada's sign-in next shows that sign-ins do not
    // draw on it.
    EXPECT_THAT(Post(SignUpPath, Credentials("carl@example.com", "lantern")).Body,
                testing::HasSubstr("TOO_MANY_ATTEMPTS_TRY_LATER"));
    EXPECT_EQ(SignIn("ada@example.com", "lantern"), "");
    Clock::Advance(1min);
    EXPECT_EQ(Post(SignUpPath, Credentials("carl@example.com", "lantern")).Status, 200);
    // Guests, who need no hash, thirty a minute.
    for (int guest = 0; guest < 30; ++guest) {
        // An empty body asks for a guest account. All thirty pass although carl signed up in the
        // same minute, so guests are counted apart from password sign-ups.
        EXPECT_EQ(Post(SignUpPath, "{}").Status, 200) << guest;
    }
    EXPECT_THAT(Post(SignUpPath, "{}").Body, testing::HasSubstr("TOO_MANY_ATTEMPTS_TRY_LATER"));

    const Application application{Application::Display::Headless};
    // Declared before the gate but filled after it, since its options need the gate's hook. Locals
    // go in reverse order, so the gate is destroyed before the server, also when a failed ASSERT
    // leaves the test early.
    std::optional<TestSandbox> pool;
    Gate gate;
    pool.emplace(ServerOptions{.Pool = {.Threads = 2, .BeforeWork = gate.Hold()}});
    // This returns while the gate is still shut, so a request sent directly does not wait there,
    // and the counts of held hashes below start from none.
    ASSERT_EQ(
        pool->Send({.Method = "POST", .Path = SignUpPath, .Body = Credentials("bob@example.com", "lantern")}).Status,
        200);
    HttpClient http;
    const auto send = [&](const char* path, const std::string& body) {
        return http.Send(Trelk::HttpRequest::PostJson(pool->HttpUrl() + path, body));
    };
    const std::vector signUps{send(SignUpPath, Credentials("dora@example.com", "lantern")),
                              send(SignUpPath, Credentials("emil@example.com", "lantern"))};
    // One sign-up hashes at the gate, and the other has its refusal, before the sign-in comes.
    ASSERT_TRUE(Network::PumpUntil(
        [&] { return gate.Held() == 1 && std::ranges::any_of(signUps, &Task<Trelk::HttpResponse>::IsCompleted); }));
    const auto signIn = send(PasswordPath, Credentials("bob@example.com", "lantern"));
    ASSERT_TRUE(Network::PumpUntil([&] { return gate.Held() == 2; })) << "the sign-in takes the place kept free";
    gate.Open();
    Network::Settle();

    // Either sign-up may reach the server first and take the place, so the statuses are compared
    // without regard to order.
    std::multiset<int> statuses;
    for (const auto& answer : signUps) {
        statuses.insert(answer.Result().Status);
    }
    EXPECT_EQ(statuses, (std::multiset{200, 503})) << "sign-ups take one place of two";
    EXPECT_EQ(signIn.Result().Status, 200) << signIn.Result().Body;
}

TEST_F(SandboxIdentity, OtherRequestsAreAnsweredWhilePasswordsAreHashed) {
    const Application application{Application::Display::Headless};
    std::optional<TestSandbox> roomy;
    Gate gate;
    // A thread for each of the four, whatever the machine, and two rounds of places, so that none of them is refused
    // as too many in whatever order they arrive (a sign-up keeps a place free for a sign-in). Each of them waits at
    // the gate until the quick request has its answer.
    roomy.emplace(ServerOptions{.Pool = {.Threads = 4, .Rounds = 2, .BeforeWork = gate.Hold()}});
    ASSERT_EQ(
        roomy->Send({.Method = "POST", .Path = SignUpPath, .Body = Credentials("bob@example.com", "lantern")}).Status,
        200);
    HttpClient http;
    std::vector<Task<Trelk::HttpResponse>> signUps;
    std::vector<Task<Trelk::HttpResponse>> guesses;
    // Fewer than the client's connections to one server, so that the quick request needs no wait for one.
    for (const auto* email : {"carl@example.com", "dora@example.com"}) {
        signUps.push_back(
            http.Send(Trelk::HttpRequest::PostJson(roomy->HttpUrl() + SignUpPath, Credentials(email, "lantern"))));
        // Two wrong guesses at bob in all, too few to close his address, so both must end as plain
        // wrong passwords.
        guesses.push_back(http.Send(
            Trelk::HttpRequest::PostJson(roomy->HttpUrl() + PasswordPath, Credentials("bob@example.com", "guess"))));
    }
    ASSERT_TRUE(Network::PumpUntil([&] { return gate.Held() == 4; }));
    const auto quick =
        http.Send({roomy->GraphQLUrl() + "?query=%7BserverTime%7D", "GET", {{"Content-Type", "application/json"}}});
    Network::PumpUntil([&] { return quick.IsCompleted(); });

    EXPECT_THAT(quick.Result().Body, testing::HasSubstr("serverTime"));
    const auto isAnswered = [](const Task<Trelk::HttpResponse>& answer) { return answer.IsCompleted(); };
    // The gate is still shut here: the quick answer overtook all four hashes instead of following
    // them.
    EXPECT_TRUE(std::ranges::none_of(signUps, isAnswered) && std::ranges::none_of(guesses, isAnswered));
    gate.Open();
    Network::Settle();
    for (const auto& answer : signUps) {
        EXPECT_EQ(answer.Result().Status, 200) << answer.Result().Body;
    }
    for (const auto& answer : guesses) {
        EXPECT_THAT(answer.Result().Body, testing::HasSubstr("INVALID_LOGIN_CREDENTIALS"));
    }
}

TEST_F(SandboxIdentity, WhileThePoolIsFullPasswordsAreRefusedAtOnceAndLeaveNoTrace) {
    const Application application{Application::Display::Headless};
    std::optional<TestSandbox> sandboxes;
    Gate gate;
    // One thread and one round make a single place. A sign-up may still take it, though with two
    // places it would leave one free for a sign-in.
    auto& narrow = sandboxes.emplace(ServerOptions{.Pool = {.Threads = 1, .Rounds = 1, .BeforeWork = gate.Hold()}});
    const auto signUp = [&](const std::string& email) {
        return narrow.Send({.Method = "POST", .Path = SignUpPath, .Body = Credentials(email, "lantern")}).Status;
    };
    ASSERT_EQ(signUp("bob@example.com"), 200);
    HttpClient http;
    const auto send = [&](const char* path, const std::string& body) {
        return http.Send(Trelk::HttpRequest::PostJson(narrow.HttpUrl() + path, body));
    };
    // Its hash waits at the gate until the others have their answers.
    const auto first = send(SignUpPath, Credentials("ada@example.com", "lantern"));
    // The place must be taken before the others are sent, or one of them could get it instead.
    ASSERT_TRUE(Network::PumpUntil([&] { return gate.Held() == 1; }));
    std::vector<Task<Trelk::HttpResponse>> refused{send(SignUpPath, Credentials("carl@example.com", "lantern"))};
    // Five guesses are just enough to close bob's address if refused ones were counted, which the
    // end of the test relies on.
    for (int guess = 0; guess < 5; ++guess) {
        refused.push_back(send(PasswordPath, Credentials("bob@example.com", "guess")));
    }
    EXPECT_TRUE(Network::PumpUntil(
        [&] { return std::ranges::all_of(refused, [](const auto& answer) { return answer.IsCompleted(); }); }));
    // The refusals came while the only place was still held, so they did not queue behind it.
    EXPECT_FALSE(first.IsCompleted());
    gate.Open();
    Network::Settle();

    EXPECT_EQ(first.Result().Status, 200) << first.Result().Body;
    for (const auto& answer : refused) {
        EXPECT_EQ(answer.Result().Status, 503);
        EXPECT_EQ(Json::Parse(answer.Result().Body),
                  Json::Parse(R"({"error":{"code":503,"message":"TRY_AGAIN_LATER"}})"));
    }
    // The refused sign-up made no account, and the refused guesses did not count towards a lockout.
    EXPECT_EQ(signUp("carl@example.com"), 200);
    // The fixture's SignIn asks its own sandbox, where bob has a separate account and count, so
    // this one asks the narrow server.
    const auto signIn = [&](const std::string& password) {
        const auto answer =
            narrow.Send({.Method = "POST", .Path = PasswordPath, .Body = Credentials("bob@example.com", password)});
        const auto parsed = Json::Parse(answer.Body);
        return parsed.Contains("idToken") ? "" : parsed["error"]["message"].AsString();
    };
    // Had the five refused guesses counted, the first of these would already meet the lockout.
    // Four leave room for the right password after them.
    for (int guess = 0; guess < 4; ++guess) {
        EXPECT_EQ(signIn("guess"), "INVALID_LOGIN_CREDENTIALS") << guess;
    }
    EXPECT_EQ(signIn("lantern"), "");
}

} // namespace
} // namespace Trelk::Sandbox
