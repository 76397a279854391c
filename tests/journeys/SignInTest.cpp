/*
 * Plays through the ways into and out of an account: starting as a guest, linking wallets,
 * addresses and numbers, signing out and back in, being refused, and deleting the account. The
 * link modal and the sign-in button lead to the same ConnectModal steps, so the fixture's helpers
 * for submitting, entering a code and answering approval sheets serve both. Most checks compare
 * the player's id before and after, which tells whether the same town came back. Tests in which
 * the game logs an error announce it beforehand.
 */
#include "app/controllers/SceneController.h"
#include "auth/controllers/AuthController.h"
#include "auth/controllers/BlockchainAccountService.h"
#include "auth/factories/AuthModals.h"
#include "backend/clients/ApiClient.h"
#include "backend/clients/ApiTokenProvider.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "state/controllers/AccountController.h"
#include "state/models/AccountModel.h"
#include "support/Game.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using testing::HasSubstr;

class SigningIn : public Game {
protected:
    /// Waits for the smart wallet too, which is set up beside the start-up.
    void LaunchAsGuest() {
        // The message has to be logged twice before the wallets count as ready. A failed assertion
        // returns from this helper alone, and the calling test carries on, marked as failed.
        Launch();
        ASSERT_TRUE(AdvanceUntil([] { return TimesLogged("Smart wallet linked to server") == 2; }));
    }

    // Asks the backend instead of the game's models, so the tests see what the server stored. They
    // rely on the order: the in-app wallet at 0, the smart wallet at 1, and outside wallets from 2
    // in the order of linking.
    Json Wallets() {
        return Backend().Query(
            "{ account { wallets { address type provider providerId primary } } }")["account"]["wallets"];
    }

    // Both callbacks add to the fixture's counters, which keep counting across several modals
    // within one test.
    void OpenLinkModal() {
        Await(CreateLinkWalletModal(
            Resolve<ModalFactory>(), [this](const std::string&) { ++links; }, [this] { ++errors; }));
    }

    // The input may still be folded behind its Open button, so that is tapped just when it shows.
    // It stops before the code, which lets a test enter a wrong one or make the request fail.
    void Submit(const std::string& method, std::string_view text) {
        if (IsShown(method + "/Open")) {
            Tap(method + "/Open");
        }
        Type(method + "/Input", text);
        Tap(method + "/Submit");
    }

    // The code appears some time after the address is submitted, hence the wait before reading it.
    void EnterCode() {
        WaitFor("InboxCode");
        Type("Code", TextOf("InboxCode"));
    }

    // Taps one sheet after another: the outside wallets ask for two approvals, Google for one.
    void Answer(const std::string& button, int times = 1) {
        for (int sheet = 0; sheet < times; ++sheet) {
            Tap("ApprovalSheet/" + button);
        }
    }

    // A failure prints the texts on screen, which usually name the modal or error that stayed, and
    // lets the test go on.
    void WaitUntilGone(std::string_view path) {
        EXPECT_TRUE(AdvanceUntil([&] { return !IsShown(path); })) << fmt::format("{}", fmt::join(ShownTexts(), " | "));
    }

    // Goes to AuthController directly, so no confirmation comes up; AccountController's Logout
    // asks the player first.
    void LogOut() {
        Resolve<AuthController>().Logout();
        WaitFor("StartNewGame");
    }

    int links = 0;
    int errors = 0;
};

TEST_F(SigningIn, AGuestGetsTheirWalletsOnceAndKeepsThem) {
    LaunchAsGuest();
    const std::string uid = Uid();
    const Json wallets = Wallets();
    ASSERT_EQ(wallets.Size(), 2u);
    EXPECT_EQ(wallets[0]["provider"], "JWT");
    EXPECT_EQ(wallets[0]["providerId"], "inAppWallet");
    EXPECT_EQ(wallets[1]["type"], "SMART");
    EXPECT_EQ(wallets[1]["primary"], true);
    EXPECT_EQ(Tracked("user_login").size(), 1u);

    Restart();
    // On the second start the access is found already in place, so the count of relay requests
    // below stays at one over both runs.
    ASSERT_TRUE(AdvanceUntil([] { return TimesLogged("Deputy has admin Access already") == 1; }));
    EXPECT_EQ(Uid(), uid);
    EXPECT_EQ(Wallets(), wallets);
    EXPECT_EQ(Backend().CountRequests("/relay"), 1);
    // Searching without the token's first four characters also finds it where it was logged
    // without them.
    EXPECT_EQ(TimesLogged(Resolve<ApiTokenProvider>().Token().substr(4)), 0);
}

TEST_F(SigningIn, AGuestIsWarnedBeforeSigningOutUntilAWayBackInIsLinked) {
    LaunchAsGuest();
    Await(Resolve<AccountController>().Logout());
    Advance(Seconds(1));
    SavePicture("sign-out");
    EXPECT_THAT(ShownTexts(), testing::Contains(HasSubstr("playing as a guest")));
    Tap("CancelButton");

    OpenLinkModal();
    Tap("Google");
    Answer("Approve");
    WaitUntilGone("ConnectModal");
    Await(Resolve<AccountController>().Logout());
    Advance(Seconds(1));
    SavePicture("sign-out-saved");
    EXPECT_EQ(TextOf("ConfirmationModal/Body"),
              "Do you want to sign out? Your town will be waiting when you come back.");
}

TEST_F(SigningIn, ThePromptAtLevelSevenSavesTheTownUnderAnEmailAddress) {
    LaunchAsGuest();
    const std::string uid = Uid();
    const Json wallets = Wallets();
    // The index counts from zero: 5 is level six and must stay quiet, while 6 is level seven and
    // brings the prompt.
    Property<int>& level = Resolve<AccountModel>().LevelIndex;
    level.Set(5);
    Advance(Seconds(1));
    EXPECT_FALSE(IsShown("SaveAccountModal"));
    level.Set(6);
    WaitFor("SaveAccountModal");
    Advance(Seconds(0.5));
    SavePicture("save-account");

    Tap("SaveAccountModal/Connect");
    Submit("Email", "ada@example.com");
    WaitFor("InboxCode");
    // A wrong code shows an error inside the form and leaves it open, so the steps below can ask
    // for another.
    Type("Code", "abcdef");
    WaitFor("CodeError");
    SavePicture("code");
    EXPECT_THAT(TextOf("Resend"), HasSubstr(" in "));
    EXPECT_FALSE(Find("Resend").IsInteractable());
    // Resend is locked while it counts down; after these ten seconds it can be tapped.
    Advance(Seconds(10));
    // Level seven also brings the town's news, which opens over the form.
    Tap("AnnouncementModal/OkButton");
    Tap("Resend");
    Advance(Seconds(0.5));
    // One request came from submitting the address and one from Resend.
    EXPECT_EQ(Backend().CountRequests("/codes"), 2);
    EXPECT_FALSE(IsShown("ErrorPanel")) << "a new code ends the wait for the old one, which is no failure";
    EXPECT_TRUE(IsShown("Code"));
    EnterCode();
    WaitUntilGone("SaveAccountModal");
    // The town is saved by now, so a further level must not bring the prompt back.
    level.Set(7);
    Advance(Seconds(1));
    EXPECT_FALSE(IsShown("SaveAccountModal"));

    // A key unrelated to settings or session shows that signing out empties the whole store.
    Resolve<Preferences>().SetInt("anything", 1);
    LogOut();
    Advance(Seconds(0.5));
    SavePicture("login");
    EXPECT_FALSE(Resolve<Preferences>().HasKey("anything"));
    EXPECT_ANY_THROW(Resolve<ApiTokenProvider>().Token());

    Tap("SignIn");
    // The capital letter is deliberate: the address was linked in lower case and has to lead to
    // the same account.
    Submit("Email", "Ada@example.com");
    EnterCode();
    WaitForTown();
    // The in-app wallet must be the one the guest had before signing out, not a new one made for
    // the address.
    EXPECT_EQ(Uid(), uid);
    EXPECT_EQ(Await(Resolve<BlockchainAccountService>().GetJWTWallet())->GetAddress(),
              wallets[0]["address"].AsString());
}

TEST_F(SigningIn, EveryLinkedMethodLeadsBackToTheSameTown) {
    // The same steps serve twice, first to link each method and then to sign in with it. Their
    // order fixes the wallet indexes checked below.
    const std::vector<std::function<void()>> methods = {
        [&] { Tap("MetaMask"), Answer("Approve", 2); },           [&] { Tap("WalletConnect"), Answer("Approve", 2); },
        [&] { Tap("Ronin Wallet"), Answer("Approve", 2); },       [&] { Tap("Google"), Answer("Approve"); },
        [&] { Submit("Phone", "+44 7700 900123"), EnterCode(); },
    };
    LaunchAsGuest();
    const std::string uid = Uid();
    Await(CreateAccountWalletModal(Resolve<ModalFactory>()));
    WaitFor("NoWallets");
    for (const auto& use : methods) {
        Tap("AccountWalletModal/Connect");
        use();
        WaitUntilGone("ConnectModal");
    }
    Advance(Seconds(0.5));
    SavePicture("wallets");
    EXPECT_EQ(TextOf("SmartWallet/Text"), Wallets()[1]["address"].AsString());
    // The list doesn't follow the order of linking: Google and the phone number were linked last
    // but stand first, followed by the three outside wallets as linked.
    EXPECT_THAT(ShownTexts(Find("Services")),
                testing::ElementsAre(HasSubstr("@google."), "+447700900123", Wallets()[2]["address"].AsString(),
                                     Wallets()[3]["address"].AsString(), Wallets()[4]["address"].AsString()));

    for (const auto& use : methods) {
        LogOut();
        Tap("SignIn");
        use();
        WaitForTown();
        EXPECT_EQ(Uid(), uid);
    }
}

/// A ready-made town is its player's own: after signing out, their wallet opens it again, another wallet is told
/// that no town uses it, and launching afresh makes a new town beside it instead of a second copy.
class ReadyMadeTown : public SigningIn, public testing::WithParamInterface<std::string> {
protected:
    void SignInWith(const std::string& wallet) {
        Tap("SignIn");
        Tap(wallet);
        Answer("Approve", 2);
    }
};

TEST_P(ReadyMadeTown, OpensWithItsPlayersWalletAndStaysTheOneTown) {
    ExpectLoggedError("Unauthorized");
    ExpectLoggedError("Could not connect to WalletConnect");
    Launch(GetParam());
    const std::string uid = Uid();
    const int level = Resolve<AccountModel>().LevelIndex.Value();
    const double coins = Backend().Balance("COIN");
    // A new town starts at index 0, so a ready-made one must lie above it for the later
    // comparisons to tell them apart.
    ASSERT_GT(level, 0);

    LogOut();
    // Neither wallet belongs to this town. After each refusal the modal is closed, so the next
    // attempt starts from the login scene.
    for (const std::string other : {"MetaMask", "Ronin Wallet"}) {
        SignInWith(other);
        WaitFor("Unauthorized");
        SavePicture("ready-made-refused");
        Tap("Back");
        Tap("ConnectModal/Close");
        WaitUntilGone("ConnectModal");
    }
    SignInWith("WalletConnect");
    WaitForTown();
    EXPECT_EQ(Uid(), uid);
    Restart();
    EXPECT_EQ(Uid(), uid);

    LogOut();
    // With no session left, the restart makes a new guest, seen by the other id and level 0.
    Restart();
    EXPECT_NE(Uid(), uid);
    EXPECT_EQ(Resolve<AccountModel>().LevelIndex.Value(), 0);
    LogOut();
    SignInWith("WalletConnect");
    WaitForTown();
    EXPECT_EQ(Uid(), uid);
    EXPECT_EQ(Resolve<AccountModel>().LevelIndex.Value(), level);
    // Equal level and coins show that the original town was reopened, untouched by the new one
    // made in between.
    EXPECT_DOUBLE_EQ(Backend().Balance("COIN"), coins);
}

INSTANTIATE_TEST_SUITE_P(SigningIn, ReadyMadeTown, testing::Values("mid", "late"));

// Whatever the link modal is opened from waits behind it, hidden, so that nothing of it shows at the link modal's
// edges, and comes back when it goes.
TEST_F(SigningIn, WhatTheLinkModalIsOpenedFromWaitsHiddenBehindIt) {
    LaunchAsGuest();
    ModalFactory& modals = Resolve<ModalFactory>();
    // Each opener has a Connect button under its own name, which lets one loop check them all.
    const std::pair<const char*, std::function<void()>> openers[] = {
        {"AccountWalletModal", [&] { Await(CreateAccountWalletModal(modals)); }},
        {"SaveAccountModal", [&] { Await(CreateSaveAccountDialog(modals)); }},
        {"ProfileModal", [&] { Await(CreateProfileModal(modals, Uid())); }},
        {"TrophyConnectModal", [&] { Await(CreateTrophyConnectModal(modals, [](bool) {})); }},
    };
    for (const auto& [opener, open] : openers) {
        SCOPED_TRACE(opener);
        open();
        WaitFor(fmt::format("{}/Connect", opener));
        Tap(fmt::format("{}/Connect", opener));
        WaitFor("ConnectModal");
        Advance(Seconds(0.5));
        SavePicture(fmt::format("link-over-{}", opener));
        EXPECT_FALSE(IsShown(opener));
        Tap("ConnectModal/Close");
        WaitFor(opener);
        EXPECT_TRUE(IsShown(fmt::format("{}/Connect", opener)));
        // The opener is back on screen by now, so it is removed directly to keep it from lying
        // under the next one.
        Find(opener).Destroy();
        Advance(Seconds(1));
    }

    Await(CreateAccountWalletModal(modals));
    Tap("AccountWalletModal/Connect");
    Submit("Email", "ada@example.com");
    WaitFor("InboxCode");
    SavePicture("link-code");
    // The opener has to stay hidden in the code step too, not just while the methods are listed.
    EXPECT_FALSE(IsShown("AccountWalletModal"));
    EnterCode();
    WaitUntilGone("ConnectModal");
    WaitFor("AccountWalletModal");
    // The modal was opened before the address was linked, so it must have refreshed its list on
    // coming back.
    EXPECT_THAT(ShownTexts(Find("Services")), testing::ElementsAre("ada@example.com"));
}

TEST_F(SigningIn, AFailedAttemptOffersTheRightWayOn) {
    // Without MetaMask at hand, its button falls back to WalletConnect, which is why the sheet
    // below names that as the asker.
    Configuration.WalletKit.Staging.HasMetaMask = false;
    ExpectLoggedError("User rejected");
    LaunchAsGuest();
    OpenLinkModal();
    Advance(Seconds(0.5));
    SavePicture("connect");

    Backend().Fail(Sandbox::Fault::BadGateway, "/codes");
    Submit("Email", "ada@example.com");
    WaitFor("Email/Invalid");
    SavePicture("connect-email-refused");

    Tap("MetaMask");
    WaitFor("ApprovalSheet");
    EXPECT_EQ(TextOf("Asker"), "WalletConnect");
    Answer("Reject");
    WaitFor("ErrorPanel");
    Tap("Back");

    Tap("Ronin Wallet");
    // Approving the first sheet and rejecting the second makes the attempt fail halfway.
    Answer("Approve");
    Advance(Seconds(0.6));
    SavePicture("approval");
    Answer("Reject");
    WaitFor("ErrorPanel");
    SavePicture("connect-failed");
    // Trying again keeps the chosen wallet but starts over at its first sheet, so two approvals
    // are needed once more.
    Tap("TryAgain");
    EXPECT_FALSE(IsShown("ErrorPanel"));
    EXPECT_EQ(TextOf("Asker"), "Ronin Wallet");
    Answer("Approve", 2);
    WaitUntilGone("ConnectModal");
    // Of the methods tried, the Ronin Wallet alone was approved to the end.
    EXPECT_EQ(links, 1);
    EXPECT_EQ(errors, 4);
}

TEST_F(SigningIn, AMethodOfAnotherAccountOffersToSwitchAndAnUnknownOneStaysFree) {
    AllowLoggedError("already linked to another");
    ExpectLoggedError("Unauthorized");
    LaunchAsGuest();
    OpenLinkModal();
    Tap("MetaMask");
    Answer("Approve", 2);
    WaitUntilGone("ConnectModal");
    OpenLinkModal();
    Submit("Email", "ada@example.com");
    EnterCode();
    WaitUntilGone("ConnectModal");
    const std::string first = Uid();

    LogOut();
    Tap("SignIn");
    // No account uses this address, so signing in is refused. The refusal must not claim the
    // address, since the new guest links it further down.
    Submit("Email", "bob@example.com");
    EnterCode();
    WaitFor("Unauthorized");
    SavePicture("connect-unauthorized");
    Tap("Back");
    Tap("ConnectModal/Close");
    WaitUntilGone("ConnectModal");
    Tap("StartNewGame");
    WaitForTown();
    EXPECT_NE(Uid(), first);

    OpenLinkModal();
    Submit("Email", "bob@example.com");
    EnterCode();
    WaitUntilGone("ConnectModal");
    // The wallet and the first address were linked to the first account, the second address to the
    // new one.
    EXPECT_EQ(links, 3);

    OpenLinkModal();
    Submit("Email", "ada@example.com");
    EnterCode();
    // Declining to switch closes the modal and leaves the player in the present account.
    Tap("CancelButton");
    WaitUntilGone("ConnectModal");
    OpenLinkModal();
    Tap("MetaMask");
    Answer("Approve", 2);
    Advance(Seconds(0.6));
    SavePicture("switch-account");
    // Two questions follow each other, both with a button of this name, and the pause lets the
    // second one appear. Switching ends in the login scene and not in the other town.
    Tap("OkButton");
    Advance(Seconds(0.5));
    Tap("OkButton");
    WaitFor("StartNewGame");
    EXPECT_FALSE(IsShown("ConnectModal"));
}

TEST_F(SigningIn, ATypedCallingCodeSelectsItsOwnRow) {
    ThisDevice.LaunchUrl = "https://halvora.example/?ref-id=pendrel";
    Boot();
    WaitFor("SignIn");
    Advance(Seconds(0.5));
    SavePicture("login-partner");
    Tap("SignIn");
    Tap("Phone/Open");
    EXPECT_EQ(TextOf("Country"), "US +1");

    // Each case gives the typed text, the row it selects and what stays in the input. For
    // "+1-8295" the longer code +1-829 wins over +1 and leaves "5". The last case selects nothing:
    // its text stays whole and the row is still the one from the case before, so the order
    // matters.
    const std::array<const char*, 3> cases[] = {
        {"+44 7700", "GB +44", " 7700"}, {"+1 555", "CA +1", " 555"}, {"+1-8295", "DO +1-829", "5"},
        {"+7 701", "KZ +7", " 701"},     {"+447", "KZ +7", "+447"},
    };
    for (const auto& [typed, label, rest] : cases) {
        Type("Phone/Input", typed);
        EXPECT_EQ(TextOf("Country"), label);
        EXPECT_EQ(Find("Phone/Input").Require<InputField>().GetText(), rest);
    }
    Tap("Country");
    Advance(Seconds(0.3));
    SavePicture("countries");
    Press(Key::Escape);
}

TEST_F(SigningIn, InAppWalletsCanBeSwitchedOffByTheLaunchLink) {
    ThisDevice.LaunchUrl = "https://halvora.example/?ref-id=pendrel&disable-in-app-wallet=true";
    Boot();
    Tap("SignIn");
    // Waiting for a method that remains makes sure the modal is built before the others are
    // checked for absence.
    WaitFor("MetaMask");
    EXPECT_FALSE(IsShown("Email"));
    EXPECT_FALSE(IsShown("Google"));
}

TEST_F(SigningIn, ARefusedRestTokenIsReplacedWithoutAReload) {
    LaunchAsGuest();
    // The address of the scene object is kept because a reload would put another object in its
    // place.
    const Scene* town = App().GetScenes().Find(GameScene::MainScene);
    Resolve<ApiTokenProvider>().SetToken("jwt_expired");

    // The refused token has to be replaced and the request completed within this one call; an
    // exception would mean that the refusal reached the caller.
    EXPECT_NO_THROW(Await(Resolve<ApiClient>().ExecuteRequest(Backend().HttpUrl() + "/api/1/socket/token", "GET")));
    Advance(Seconds(1));
    EXPECT_EQ(App().GetScenes().Find(GameScene::MainScene), town);
    EXPECT_EQ(Tracked("game_ready").size(), 1u);
}

// A renewal whose answer came damaged leaves a token that the backend refuses, long before it was due to expire;
// the refusal renews it again, and the town opens.
TEST_F(SigningIn, ATokenThatTheBackendRefusesIsRenewedBeforeItsTime) {
    AllowLoggedError("UNAUTHENTICATED");
    LaunchAsGuest();
    std::atomic<int> damaged = 0;
    Backend().DamageReplies(
        [&](const std::string& answer) {
            auto tokens = Json::Parse(answer);
            // The counter rises just for answers that carry a token, and the first of them alone
            // is damaged. The later ones pass unchanged but are still counted, which gives the 2
            // expected below.
            if (tokens.IsObject() && tokens.Contains("id_token") && damaged++ == 0) {
                tokens["id_token"] = "a damaged text";
            }
            return tokens.ToString();
        },
        "v1/token");

    Boot();
    WaitForTown();
    EXPECT_EQ(damaged, 2) << "renewed at the start, and again when refused";
}

TEST_F(SigningIn, ASessionWithoutATokenEndsInTheLoginSceneNotTheTown) {
    LaunchAsGuest();
    Json session = Json::Parse(Files::Read(DataPath("session.json")));
    session["idToken"] = "";
    Files::Write(DataPath("session.json"), session.ToString());
    // The failure is set to last, so that repeated renewals can't succeed and let the town open
    // after all.
    Backend().Fail(Sandbox::Fault::BadGateway, "v1/token", Sandbox::Server::Always);

    Boot();
    WaitFor("StartNewGame");
    // Comparing the whole list also shows that the town wasn't loaded beside the login scene.
    EXPECT_EQ(App().GetScenes().LoadedNames(), std::vector<std::string>{GameScene::LoginScene});
}

TEST_F(SigningIn, ADeletedAccountCannotBeEnteredAgain) {
    ExpectLoggedError("Account was deleted");
    LaunchAsGuest();
    OpenLinkModal();
    Tap("Google");
    Answer("Approve");
    WaitUntilGone("ConnectModal");

    bool isDeleted = false;
    Await(CreateDeleteAccountModalView(Resolve<ModalFactory>(), [&](bool result) { isDeleted = result; }));
    // The trailing space must keep the button away. Case doesn't matter: small letters are
    // accepted here, capitals in the settings test.
    Type("Word", "delete ");
    EXPECT_FALSE(IsShown("DeleteAccountModal/Delete"));
    Type("Word", "delete");
    SavePicture("delete-account");
    Tap("DeleteAccountModal/Delete");
    ASSERT_TRUE(AdvanceUntil([&] { return isDeleted; }));

    LogOut();
    Tap("SignIn");
    Tap("Google");
    // The approval itself succeeds; it is the deleted account behind it that stops the sign-in.
    Answer("Approve");
    WaitFor("AccountDeletedModal");
    Advance(Seconds(2));
    SavePicture("account-deleted");
    Tap("AccountDeletedModal/Confirm");
    WaitFor("StartNewGame");
    // The empty id shows that confirming the notice leaves no one signed in.
    EXPECT_EQ(Uid(), "");
}

} // namespace
} // namespace Trelk::Testing
