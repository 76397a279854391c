/*
 * Signs in against a sandbox identity server and checks when listeners of the sign-in state are
 * first called. A first service leaves a signed-in user behind, a second one picks that user up,
 * and the wrapper passes the state on to listeners once it is initialized. Frames are stepped
 * between these stages, so that a call made too early would be noticed.
 */
#include "app/utils/ServiceKitDependencyInitializer.h"
#include "auth/clients/FirebaseAuthWrapper.h"
#include "platform/net/Http.h"
#include "platform/net/Network.h"
#include "platform/signin/SignInService.h"
#include "support/Stage.h"
#include "support/TestSandbox.h"

namespace Trelk::Testing {
namespace {

using namespace Core;

class SignInListeners : public Stage {
private:
    void BeforeFrame() override { Network::Settle(); }

protected:
    SignInConfiguration Configuration() const {
        // The server's address is known only once the sandbox exists, so the endpoints are put
        // together on request.
        const std::string base = sandbox.HttpUrl() + "/identity/v1/";
        return {base + "accounts", base + "token"};
    }

    TestSandbox sandbox;
    HttpClient http;
};

TEST_F(SignInListeners, ListenersJoinWhenTheServiceIsReadyAndOneThatLeftBeforeNeverJoins) {
    std::string uid;
    {
        SignInService earlier(http, Configuration());
        Await(earlier.SignInAnonymously());
        uid = earlier.CurrentUser()->Uid;
    }
    SignInService service(http, Configuration());
    ServiceKitDependencyInitializer dependencies(service);
    FirebaseAuthWrapper auth(service, dependencies);

    std::vector<std::string> kept;
    std::vector<std::string> dropped;
    Lifetime keeper;
    Lifetime leaver;
    // A missing user is noted as an empty string, so a "signed out" call before the real user
    // would show up as an extra entry.
    auth.OnAuthStateChanged(keeper, [&](const std::optional<User>& user) { kept.push_back(user ? user->UID : ""); });
    auth.OnAuthStateChanged(leaver, [&](const std::optional<User>& user) { dropped.push_back(user ? user->UID : ""); });
    Advance(Seconds(1));
    EXPECT_TRUE(kept.empty()) << "nothing is heard before the service is ready";
    // Ended after registering but before Initialize, which is the moment when waiting listeners
    // join.
    leaver.End();

    Await(auth.Initialize());
    Advance(Seconds(1));
    EXPECT_EQ(kept, std::vector<std::string>{uid}) << "the listener that left announces nothing either";
    EXPECT_TRUE(dropped.empty());
}

} // namespace
} // namespace Trelk::Testing
