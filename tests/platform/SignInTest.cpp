/*
 * Plays whole sign-in sessions against a sandbox identity server, with the session file on disk
 * carrying the state from one run to the next. Each call to Start builds a new service over the
 * same file, which stands for a restart. The tests then change the clock, the server's replies or
 * the stored file, and check who is signed in and what is left on disk. The count of state changes
 * runs on across restarts within a test.
 */
#include "platform/net/Http.h"
#include "platform/net/Network.h"
#include "platform/signin/SignInService.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "platform/time/Clock.h"
#include "support/Stage.h"
#include "support/TestSandbox.h"

namespace Trelk {
namespace {

using namespace std::chrono_literals;
using testing::StrEq;
using testing::ThrowsMessage;

class SignIn : public Testing::Stage {
protected:
    /// A new run of the client on the same device.
    SignInService& Start(const TestSandbox& server) {
        const std::string base = server.HttpUrl() + "/identity/v1/";
        // This destroys the service of the run before, so references returned earlier are dead
        // after it; tests copy what they need, such as the user's id, before starting again.
        _service.emplace(_http, SignInConfiguration{base + "accounts", base + "token"});
        _service->StateChanged.Subscribe(_service->Life(), [this] { ++stateChanges; });
        return *_service;
    }

    TestSandbox sandbox;
    int stateChanges = 0;

private:
    // The tests themselves never settle the network; it is done here while they wait.
    void BeforeFrame() override { Network::Settle(); }

    HttpClient _http;
    std::optional<SignInService> _service;
};

TEST_F(SignIn, APasswordOpensOnlyItsOwnUser) {
    SignInService& service = Start(sandbox);
    Await(service.CreateUser("Ada@example.com", "lantern"));
    const SignedInUser created = service.CurrentUser().value();
    EXPECT_EQ(created.Email, "ada@example.com");
    EXPECT_THAT(created.ProviderIds, testing::ElementsAre("password"));
    service.SignOut();

    EXPECT_THAT([&] { Await(service.CreateUser("ada@example.com", "another")); },
                ThrowsMessage<SignInException>(StrEq("EMAIL_EXISTS")));
    // Passwords are told apart by case, whereas the address above was stored in lower case.
    EXPECT_THROW(Await(service.SignInWithPassword("ada@example.com", "Lantern")), SignInException);
    EXPECT_THROW(Await(service.SignInWithCustomToken("forged")), SignInException);
    EXPECT_FALSE(service.CurrentUser());

    Await(service.SignInWithPassword("ada@example.com", "lantern"));
    EXPECT_EQ(service.CurrentUser()->Uid, created.Uid);
    // Creating, signing out and signing in make three; the refused attempts in between add none.
    EXPECT_EQ(stateChanges, 3);
}

TEST_F(SignIn, TheTokenIsRenewedOnceItExpiresAndOnlyOnce) {
    SignInService& service = Start(sandbox);
    Await(service.SignInAnonymously());
    const auto first = Await(service.GetIdToken());
    Clock::Advance(1h);
    // After an hour the token is still the first one; only the 90 days below outlast it.
    EXPECT_EQ(Await(service.GetIdToken()), first);

    Clock::Advance(std::chrono::days(90));
    const auto one = service.GetIdToken();
    // Asked for before the first answer is awaited, so both calls must share one renewal. The
    // single request counted at the end also shows that the earlier calls renewed nothing.
    const auto other = service.GetIdToken();
    EXPECT_NE(Await(one), first);
    EXPECT_EQ(Await(other), Await(one));
    EXPECT_EQ(sandbox.CountRequests("v1/token"), 1);
}

TEST_F(SignIn, ASessionOutlivesARestartAndAnOutageButNotARefusal) {
    SignInService& first = Start(sandbox);
    Await(first.SignInAnonymously());
    const std::string uid = first.CurrentUser()->Uid;
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(DataPath("session.json")).permissions(), perms::owner_read | perms::owner_write);

    sandbox.Fail(Sandbox::Fault::BadGateway);
    SignInService& second = Start(sandbox);
    // With the server failing, the restored session still yields a token and keeps its user, and
    // the restart itself counts as no change of state.
    EXPECT_TRUE(Await(second.GetIdToken()));
    EXPECT_EQ(second.CurrentUser()->Uid, uid);
    EXPECT_EQ(stateChanges, 1);

    const TestSandbox stranger;
    // Another sandbox does not know this session and refuses it, which signs the user out. The
    // stored session is gone as well, so going back to the first server finds nobody.
    EXPECT_FALSE(Await(Start(stranger).GetIdToken()));
    EXPECT_EQ(stateChanges, 2);
    EXPECT_FALSE(Start(sandbox).CurrentUser());
}

// A stored session is believed only when its tokens are texts and it names the user that its token names; else it
// is kept aside for the player to sign in again: renewed, it would be refused and deleted.
TEST_F(SignIn, AStoredSessionThatIsNotWhollyItsOwnIsKeptAside) {
    Await(Start(sandbox).SignInAnonymously());
    const std::string path = DataPath("session.json");
    const Json stored = Json::Parse(Files::Read(path));
    const std::vector<std::function<void(Json&)>> damages{
        [](Json& session) { session["user"]["uid"] = Json(-9223372036854775807LL); },
        [](Json& session) { session["user"]["uid"] = "someone else"; },
        [](Json& session) { session["refreshToken"] = Json(18446744073709551615ULL); },
        [](Json& session) { session["refreshToken"] = ""; },
    };
    for (const auto& damage : damages) {
        Json damaged = stored;
        damage(damaged);
        Files::Write(path, damaged.ToString());
        EXPECT_FALSE(Start(sandbox).CurrentUser()) << damaged.ToString();
        EXPECT_EQ(Files::TryRead(path + ".damaged"), damaged.ToString());
        // Removed so that a file left by this round cannot satisfy the next one.
        std::filesystem::remove(path + ".damaged");
    }
    // The untouched text signs in again, which shows that the damage, not the rewriting of the
    // file, caused the refusals.
    Files::Write(path, stored.ToString());
    EXPECT_EQ(Start(sandbox).CurrentUser()->Uid, stored.At("user").At("uid").AsString());
}

// A renewal whose answer arrives damaged must not take the place of the session: the service would refuse the next
// renewal, and a guest would lose their town.
TEST_F(SignIn, ADamagedRenewalKeepsTheSessionThatItWasToRenew) {
    SignInService& service = Start(sandbox);
    Await(service.SignInAnonymously());
    const std::string uid = service.CurrentUser()->Uid;
    const std::string stored = Files::Read(DataPath("session.json"));
    // Each replacement puts a bad value in place and moves the real one under the key "was", so
    // the reply stays well-formed JSON: "id_token":"abc" becomes "id_token":null,"was":"abc".
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {R"("refresh_token":")", R"("refresh_token":"","was":")"},
             {R"("id_token":")", R"("id_token":null,"was":")"},
             {R"("id_token":")", R"("id_token":7,"was":")"},
             {R"("expires_in":)", R"("expires_in":"soon","was":)"},
         }) {
        sandbox.DamageReplies([&](const std::string& text) { return ReplaceAll(text, from, to); }, "v1/token");
        // The argument asks for a renewal although the token has not expired; otherwise the
        // damaged reply would never be fetched.
        EXPECT_NO_THROW(Await(service.GetIdToken(true))) << to;
        EXPECT_EQ(service.CurrentUser()->Uid, uid) << to;
        EXPECT_EQ(Files::Read(DataPath("session.json")), stored) << to;
    }
    // The last replacement refers to loop variables that are gone by now, so it must be taken back
    // before the next request.
    sandbox.DamageReplies({});
    Clock::Advance(1h);
    EXPECT_TRUE(Await(service.GetIdToken(true)));
    EXPECT_NE(Files::Read(DataPath("session.json")), stored) << "an undamaged renewal is kept";
    EXPECT_EQ(service.CurrentUser()->Uid, uid);
}

} // namespace
} // namespace Trelk
