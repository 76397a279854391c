/*
 * Opens the small test scenes by name, operates them by tapping and typing, and reads the results
 * from the log, the shown texts and the sandbox's reports. The scenes do their work over several
 * frames, so the tests wait with AdvanceUntil or WaitFor for a log line, a held reply or a screen
 * before they check what follows from it.
 */
#include "support/Game.h"
#include "support/LoggedErrors.h"

namespace Trelk::Testing {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class TestScenes : public Game {
protected:
    // Works on its own list of the logged lines and drops those before the first that contains the
    // text; that line itself stays. When no line contains it, the result is empty.
    std::vector<std::string> LinesFrom(std::string_view first) {
        auto lines = LoggedLines();
        lines.erase(lines.begin(), std::ranges::find_if(
                                       lines, [&](const auto& line) { return line.find(first) != std::string::npos; }));
        return lines;
    }
};

TEST_F(TestScenes, TheSocialEventsSceneSendsTheRegistrationEvent) {
    Boot("SocialEventsTestScene");
    ASSERT_TRUE(AdvanceUntil([] { return TimesLogged("Facebook Initialized") == 1; }));
    SavePicture("social-events-scene");
    Tap("SendEvent");
    const auto sent = Reports("social");
    // Has to end the test on failure, as back() on an empty list is undefined.
    ASSERT_FALSE(sent.empty());
    EXPECT_THAT(sent.back().ToString(), testing::HasSubstr("fb_mobile_complete_registration"));
    EXPECT_EQ(App().GetScenes().ActiveName(), "SocialEventsTestScene");
}

TEST_F(TestScenes, TheBalanceSceneLogsBothTestTokensOfTheTestWallet) {
    Boot("BalanceTestScene");
    ASSERT_TRUE(AdvanceUntil([] { return TimesLogged("DONE") == 1; }));
    SavePicture("balance-scene");
    // ElementsAre demands exactly these six lines in this order, so any further line logged after
    // the first one fails the test too.
    EXPECT_THAT(LinesFrom("Starting test..."),
                ElementsAre(testing::HasSubstr("Starting test..."), testing::HasSubstr("task status: Succeeded"),
                            testing::HasSubstr("task value: 1000000000000000000000"),
                            testing::HasSubstr("task status: Succeeded"),
                            testing::HasSubstr("task value: 250000000000000000000"), testing::HasSubstr("DONE")));
}

// The reads go out side by side, and nothing is logged of them before both have come back.
TEST_F(TestScenes, TheBalanceSceneReadsItsTokensSideBySide) {
    // Set before the scene boots, or the reads could be answered before anything holds them.
    Backend().HoldReplies("eth_call");
    Boot("BalanceTestScene");
    // Two replies held at once show that the second read did not wait for the first.
    ASSERT_TRUE(AdvanceUntil([&] { return Backend().HeldReplies() == 2; }));
    EXPECT_EQ(TimesLogged("task status"), 0);
    Backend().ReleaseReplies();
    ASSERT_TRUE(AdvanceUntil([] { return TimesLogged("DONE") == 1; }));
    EXPECT_EQ(TimesLogged("task status: Succeeded"), 2);
}

TEST_F(TestScenes, TheSignInSceneSignsInAndOutAndShowsWhoIsSignedIn) {
    Boot("SignInTestScene");
    WaitFor("SignInMethods");
    SavePicture("sign-in-scene");
    Tap("Anonymously");
    ASSERT_TRUE(AdvanceUntil([] { return TimesLogged("Signed in anonymously") == 1; }));
    WaitFor("SignedIn");
    // Only the last text under the node is compared, whatever is shown ahead of it.
    EXPECT_EQ(ShownTexts(Find("IsAnonymous")).back(), "True");
    EXPECT_TRUE(IsShown("LinkAccount"));
    EXPECT_EQ(TimesLogged("Signed in as "), 1);
    SavePicture("sign-in-scene-signed-in");

    Tap("SignOut");
    ASSERT_TRUE(AdvanceUntil([] { return TimesLogged("Signed out") == 1; }));
    WaitFor("SignInMethods");

    Tap("WithEmail");
    Type("Email", "ann@example.com");
    Type("Password", "a long secret");
    Tap("CreateAccount");
    ASSERT_TRUE(AdvanceUntil([] { return TimesLogged("Created account with email") == 1; }));
    WaitFor("SignedIn");
    EXPECT_EQ(ShownTexts(Find("ShownEmail")).back(), "ann@example.com");
    EXPECT_EQ(ShownTexts(Find("IsAnonymous")).back(), "False");
    // Linking is offered to the anonymous player above, but not to one with an email account.
    EXPECT_FALSE(IsShown("LinkAccount"));
    EXPECT_EQ(App().GetScenes().ActiveName(), "SignInTestScene");

    // A new start with somebody signed in goes straight to the signed-in screen.
    Boot("SignInTestScene");
    WaitFor("SignedIn");
    EXPECT_EQ(ShownTexts(Find("ShownEmail")).back(), "ann@example.com");
}

} // namespace
} // namespace Trelk::Testing
