/*
 * Drives the settings modal through the running game and checks what its choices change: the
 * sounds that play, the stored preferences, the mail and link handed to the device, and the
 * account itself. The tests tap controls by name, let game time pass, and then read the screen,
 * the mixer, the preferences or the backend's request count. Restarting, losing focus and signing
 * out are the events across which a choice has to hold or be dropped.
 */
#include "app/controllers/SoundManager.h"
#include "app/models/SettingsModel.h"
#include "auth/models/AuthUserModel.h"
#include "platform/audio/Mixer.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Url.h"
#include "support/Game.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Settings : public Game {
protected:
    void OpenSettings() {
        Tap("SettingsButton");
        WaitFor("SettingsModal");
        Advance(1s);
    }

    std::vector<std::string> Audible() { return Resolve<Mixer>().Playing(); }
};

TEST_F(Settings, ChangesTakeEffectAndSurviveARestart) {
    Launch("mid");
    OpenSettings();
    SavePicture("settings-saved");
    // The button is named after the present state, so tapping On switches the music off, and
    // Music/Off further down switches it on again.
    Tap("Music/On");
    Tap("Sound/On");
    // The default factor is 1, so one tap on Plus accounts for the 125% read after the restart.
    Tap("ScrollSpeed/Plus");
    Tap("Language");
    EXPECT_THAT(ShownTexts(), Contains("Einstellungen"));

    Restart();
    OpenSettings();
    SavePicture("settings-german");
    // Regaining focus is what resumes paused music, so doing it here shows that music switched off
    // stays silent.
    SetFocus(false);
    SetFocus(true);
    Resolve<SoundManager>().PlaySound("claim");
    Step();
    EXPECT_THAT(Audible(), IsEmpty());
    EXPECT_EQ(TextOf("ScrollSpeed/Factor"), "125%");
    EXPECT_EQ(TextOf("Language"), "Deutsch");

    Tap("Music/Off");
    Tap("Sound/Off");
    Resolve<SoundManager>().PlaySound("claim");
    Step();
    EXPECT_THAT(Audible(), Contains("claim"));
    // By now the short effect has ended, and the exact match shows that the music alone goes on.
    Advance(5s);
    EXPECT_THAT(Audible(), ElementsAre("music"));
}

TEST_F(Settings, MusicPausesWhileThePlayerIsAwayUnlessTheyTurnItOnAgain) {
    Launch("mid");
    Step();
    EXPECT_THAT(Audible(), ElementsAre("music"));
    SetFocus(false);
    EXPECT_THAT(Audible(), IsEmpty());
    SetFocus(true);
    EXPECT_THAT(Audible(), ElementsAre("music"));

    SetFocus(false);
    // The setting is already on, so it is switched off first to make the second call a real change
    // while the focus is away.
    auto& music = Resolve<SettingsModel>().MusicEnabled;
    music.Set(false);
    music.Set(true);
    Step();
    EXPECT_THAT(Audible(), ElementsAre("music")) << "switched on, it plays";
    // The music already plays, so the return of the focus must not start it a second time; the
    // exact match would show a duplicate.
    SetFocus(true);
    EXPECT_THAT(Audible(), ElementsAre("music"));
}

TEST_F(Settings, ATapRightAfterAModalClosesReachesWhatLiesBeneathIt) {
    Launch("mid");
    OpenSettings();
    Tap("SettingsModal/Wallets");
    WaitFor("AccountWalletModal");
    Advance(1s);
    // Each tap comes while the modal that it closed is still fading out.
    Tap("AccountWalletModal/Close");
    // Aiming at a screen point lets whatever takes input there receive the tap, which a modal
    // still fading out could otherwise swallow.
    TapAt(Find("Music/On").ScreenRect().Center());
    EXPECT_TRUE(IsShown("Music/Off")) << "the settings that came back take the tap";

    Tap("SettingsModal/Close");
    TapAt(Find("ProfileButton").ScreenRect().Center());
    EXPECT_TRUE(AdvanceUntil([&] { return IsShown("ProfileModal"); }, 1s))
        << "the HUD under the settings takes the tap";
}

TEST_F(Settings, DamagedOnesGiveTheDefaults) {
    // The text breaks off inside a key, so it can't be parsed. It has to be stored before the
    // launch, after which the defaults have replaced it.
    Preferences().SetString("appsettings", "{\"scrollSp");
    Launch();
    EXPECT_EQ(Resolve<Preferences>().GetString("appsettings"),
              R"({"scrollSpeedFactor":1,"soundEnabled":true,"musicEnabled":true})");
}

TEST_F(Settings, FeedbackOpensAMailThatNamesThePlayerAndTheRelease) {
    Launch();
    OpenSettings();
    SavePicture("settings-guest");
    EXPECT_TRUE(IsShown("SaveAccountState"));
    Tap("Feedback");

    ASSERT_EQ(ThisDevice.OpenedUrls().size(), 1);
    // The subject contains spaces, so their absence from the raw link shows that it was escaped;
    // the next check unescapes it to compare readable text.
    EXPECT_THAT(ThisDevice.OpenedUrls()[0], testing::Not(testing::HasSubstr(" ")));
    EXPECT_THAT(UnescapeUrl(ThisDevice.OpenedUrls()[0]),
                testing::StartsWith("mailto:support@halvora.example?subject=Player Feedback (UID: " + Uid() +
                                    "), version: 1.0.0-0-local)&body=Hello Team,"));
}

TEST_F(Settings, ThePartnerLinkCarriesThePlayersIdAsOneEscapedPart) {
    Launch();
    // Unescaped, the slash would split the path and the question mark would start a query. They
    // become %2F and %3F, and the ampersand %26.
    Resolve<AuthUserModel>().UID.Set("a/b?c&d");
    OpenSettings();
    Tap("VantryLink");

    ASSERT_EQ(ThisDevice.OpenedUrls().size(), 1);
    EXPECT_EQ(ThisDevice.OpenedUrls()[0], "https://vantry.example/players/a%2Fb%3Fc%26d");
}

TEST_F(Settings, DeletingTheAccountSignsThePlayerOut) {
    Launch("mid");
    OpenSettings();
    Tap("DeleteAccount");
    Type("DeleteAccountModal/Word", "DELETE");
    Tap("DeleteAccountModal/Delete");
    WaitFor("LoginScene");
    EXPECT_EQ(Uid(), "");
}

TEST_F(Settings, OnlyAGuestWithNoWayBackInIsWarnedThatSigningOutLosesTheTown) {
    Launch("new");
    ASSERT_TRUE(Resolve<AuthUserModel>().IsAnonymous.Value());
    OpenSettings();
    Tap("Logout");
    Advance(1s);
    EXPECT_THAT(ShownTexts(), Contains("Sign out as a guest?"));
    EXPECT_THAT(TextOf("ConfirmationModal/Body"), testing::StartsWith("You are playing as a guest."));
    Tap("ConfirmationModal/CancelButton");
    Advance(1s);

    Tap("SettingsModal/SaveAccount");
    Tap("Google");
    Tap("ApprovalSheet/Approve");
    ASSERT_TRUE(AdvanceUntil([&] { return !IsShown("ConnectModal"); }));
    EXPECT_TRUE(Resolve<AuthUserModel>().IsAnonymous.Value()) << "linking a method keeps the guest sign-in";
    Advance(1s);
    // After linking, the settings may or may not be back on screen, and the test accepts both.
    if (!IsShown("SettingsModal")) {
        OpenSettings();
    }
    Tap("SettingsModal/Logout");
    Advance(1s);
    // The guest flag is still set here, so the milder question has to depend on the linked method
    // and not on that flag.
    EXPECT_EQ(TextOf("ConfirmationModal/Body"),
              "Do you want to sign out? Your town will be waiting when you come back.");
}

TEST_F(Settings, SigningOutClearsThemAndTheNextPlayerStartsClean) {
    Launch("mid");
    OpenSettings();
    Tap("Music/On");
    Tap("Logout");
    Tap("ConfirmationModal/OkButton");
    WaitFor("LoginScene");
    Advance(1s);
    EXPECT_FALSE(Resolve<Preferences>().HasKey("appsettings"));
    EXPECT_THAT(Audible(), IsEmpty());

    Tap("StartNewGame");
    WaitForTown();
    EXPECT_TRUE(Resolve<SettingsModel>().MusicEnabled.Value());
    const int polls = Backend().CountRequests("client-config");
    Advance(65s);
    // Exactly two polls fit into the 65 seconds. A poll still running from the signed-out session
    // would raise the count.
    EXPECT_EQ(Backend().CountRequests("client-config"), polls + 2);
}

} // namespace
} // namespace Trelk::Testing
