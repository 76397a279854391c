#include "auth/clients/ProfileClient.h"
#include "auth/controllers/AuthController.h"
#include "auth/factories/AuthModals.h"
#include "engagement/models/TutorialModel.h"
#include "platform/engine/Input.h"
#include "platform/engine/Widgets.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Enum.h"
#include "platform/text/Strings.h"
#include "progression/factories/ProgressionModals.h"
#include "progression/models/ProficiencyModel.h"
#include "sandbox/account/Account.h"
#include "state/clients/AccountClient.h"
#include "state/controllers/AccountController.h"
#include "support/TutorialGame.h"
#include "ui/models/PageModel.h"
#include "world/controllers/FriendHalvoraController.h"
#include "world/controllers/WorldMapController.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

using Size = std::pair<int, int>;
using Language = std::string;

/// The places where a player waits, goes back or reads a figure, walked as a player would at three window sizes in
/// two languages. Each walk asks only that its screens come up; with HALVORA_PICTURES set (scripts/screens
/// --journeys), it leaves a picture of each, named after the account, the language, the size and the moment, so
/// that the pictures of two builds pair up by name.
class JourneyPictures : public TutorialGame, public testing::WithParamInterface<std::tuple<Size, Language>> {
protected:
    void SetUp() override { Preferences().SetString("selected-locale", std::get<1>(GetParam())); }

    /// Launches the account and brings the window to the walk's size.
    void Start(const std::string& account) {
        _account = account;
        Launch(account);
        ResizeWindow();
    }

    void Shoot(std::string_view moment) {
        const auto [width, height] = std::get<0>(GetParam());
        SavePicture(fmt::format("{}-{}-{}x{}-{}", _account, std::get<1>(GetParam()), width, height, moment));
    }

    ModalFactory& Modals() { return Resolve<ModalFactory>(); }

    void Go(Page page) {
        Resolve<PageModel>().CurrentPage.Set(page);
        Advance(3s);
    }

    void GoBack() {
        Resolve<PageModel>().Return();
        Advance(3s);
    }

    void CloseModals() {
        Modals().CloseAllModals();
        Advance(1s);
    }

    /// Closes the modal by its close button when it shows, as a player would.
    void CloseByItsButton(const std::string& modal) {
        if (IsShown(modal + "/Close")) {
            Tap(modal + "/Close");
            Advance(2s);
        }
    }

    void Visit(const std::string& uid) {
        Await(
            Resolve<FriendHalvoraController>().VisitFriendHalvora(Await(Resolve<ProfileClient>().GetFullProfile(uid))));
        Advance(3s);
    }

    /// A visit with a picture taken while the clouds hide the way there.
    void VisitThroughTheClouds(const std::string& uid, std::string_view moment) {
        auto visit =
            Resolve<FriendHalvoraController>().VisitFriendHalvora(Await(Resolve<ProfileClient>().GetFullProfile(uid)));
        Advance(0.6s);
        Shoot(moment);
        Await(visit);
        Advance(3s);
    }

    void ResizeWindow() {
        const auto [width, height] = std::get<0>(GetParam());
        App().ResizeWindow(width, height);
        Advance(1s);
    }

    /// Asks for a code by e-mail on the sign-in or link modal that shows.
    void AskForACode() {
        Tap(WaitFor("Email/Open"));
        Type("Email/Input", "ada@example.com");
        Tap("Email/Submit");
    }

    void EnterCode() {
        WaitFor("InboxCode");
        Type("Code", TextOf("InboxCode"));
    }

    void Approve() {
        for (int sheet = 0; sheet < 2 && AdvanceUntil([&] { return IsShown("ApprovalSheet"); }, 3s); ++sheet) {
            Tap("ApprovalSheet/Approve");
        }
    }

    void SignOut() {
        CloseModals();
        Resolve<AuthController>().Logout();
        Tap(WaitFor("SignIn"));
        WaitFor("ConnectModal");
    }

    void OpenMasterpieceMap() {
        LookAtBase();
        const Vector3 position = WorldNode(Find("MasterpieceBuilding")).Position();
        TapAt(MapCamera().GetCamera().WorldToScreenPoint(position));
        Advance(3s);
    }

    /// Taps what the first hand points at, after bringing it into view when it is in the town.
    void TapHand() {
        const Node hand = Hands().at(0);
        if (IsShown("SwipeRight")) {
            BringIntoView(hand);
        }
        Step();
        Tap(hand.Parent().Parent());
        Advance(3s);
    }

    /// Follows the hands until the tutorial reaches `goal`, with a picture of each step as it comes up.
    void FollowHandsUntil(TutorialState goal) {
        TutorialState shot = State();
        int taps = 0;
        for (int move = 0; move < 60 && State() != goal; ++move) {
            if (const Node celebration = TryFind("ResourceUnlockedModal/Close")) {
                Advance(3s);
                Tap(celebration);
            } else if (Hands().empty()) {
                Advance(5s);
            } else {
                // The town settles before the tap, as a player looks before tapping.
                Advance(1s);
                Shoot(fmt::format("tutorial-{}-tap{}", ToLower(EnumName(shot)), ++taps));
                TapHand();
            }
            Sync();
            if (State() != shot) {
                shot = State();
                taps = 0;
                Advance(1s);
                Shoot("tutorial-" + ToLower(EnumName(shot)));
            }
        }
        ASSERT_EQ(State(), goal);
    }

    /// Withdraws two FIRE to another wallet from the transfer page.
    void StartWithdrawal() {
        Go(Page::TRANSFER);
        Tap("GameToWalletTab");
        Advance(1s);
        Type("GameToWallet/AmountInput", "2");
        Type("GameToWallet/WalletAddress", "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed");
        Tap("GameToWallet/Transfer");
        Tap("OkButton");
    }

    /// Lets time run on to that many seconds after the clock was started.
    void StartClock() { _elapsed = 0; }
    void AdvanceTo(double seconds) {
        Advance(Seconds(seconds - _elapsed));
        _elapsed = seconds;
    }

    std::string _account;
    double _elapsed = 0;
};

/// The list of linked accounts, the link modal over it, the e-mail code screen and a provider's sheet.
TEST_P(JourneyPictures, LinkingAnotherWayIn) {
    AllowLoggedError("User rejected");
    Start("late");
    Await(CreateAccountWalletModal(Modals()));
    WaitFor("AccountWalletModal");
    Advance(1s);
    Shoot("linked-accounts");
    Tap("AccountWalletModal/Connect");
    WaitFor("ConnectModal");
    Advance(1s);
    Shoot("link-modal");
    AskForACode();
    WaitFor("InboxCode");
    Advance(1s);
    Shoot("link-email-code");
    CloseModals();

    Await(CreateAccountWalletModal(Modals()));
    Tap(WaitFor("AccountWalletModal/Connect"));
    Tap(WaitFor("Google"));
    WaitFor("ApprovalSheet");
    Advance(1s);
    Shoot("link-google-sheet");
    Tap("ApprovalSheet/Reject");
    CloseModals();

    // The link modal by itself, as the settings open it: its code screen alone on top.
    Await(CreateLinkWalletModal(Modals(), [](const std::string&) {}));
    AskForACode();
    WaitFor("InboxCode");
    Advance(1s);
    Shoot("link-modal-email-code");
}

/// Signed out, the ways back in, and a wallet that no town uses.
TEST_P(JourneyPictures, SigningBackIn) {
    HasAnsweredRating = false;
    AllowLoggedError("Unauthorized");
    AllowLoggedError("Could not connect to WalletConnect");
    Start("mid");
    Resolve<AuthController>().Logout();
    Tap(WaitFor("SignIn"));
    WaitFor("ConnectModal");
    Advance(1s);
    Shoot("sign-in-modal");
    Tap("MetaMask");
    for (int sheet = 0; sheet < 2 && IsShown("ApprovalSheet"); ++sheet) {
        Tap("ApprovalSheet/Approve");
    }
    Advance(3s);
    Shoot("sign-in-refused-wallet");
    Tap("Back");
    Tap(WaitFor("WalletConnect"));
    Approve();
    Advance(5s);
    Shoot("sign-in-walletconnect");
    Restart();
    ResizeWindow();
    Advance(2s);
    Shoot("relaunch-after-sign-in");

    // The other ways in once they are linked: an e-mail code and Google.
    CloseModals();
    Await(CreateAccountWalletModal(Modals()));
    Tap(WaitFor("AccountWalletModal/Connect"));
    AskForACode();
    EnterCode();
    Tap(WaitFor("AccountWalletModal/Connect"));
    Tap(WaitFor("Google"));
    Approve();
    WaitFor("AccountWalletModal");
    Advance(1s);
    Shoot("linked-email-and-google");

    SignOut();
    AskForACode();
    WaitFor("InboxCode");
    Advance(1s);
    Shoot("sign-in-email-code");
    EnterCode();
    WaitForTown();
    Advance(3s);
    Shoot("sign-in-email");

    SignOut();
    Tap("Google");
    Approve();
    WaitForTown();
    Advance(3s);
    Shoot("sign-in-google");
}

/// The own town, a friend's, and the town again after the visit and after a page of the plaza.
TEST_P(JourneyPictures, TheCameraComesBackToTheTown) {
    Start("late");
    LookAtBase();
    Shoot("town");
    Visit("rival-1");
    Shoot("friends-town");
    Drag({180, 200}, {180, 500}, 0.5s);
    Tap("SwipeRight");
    Advance(2s);
    GoBack();
    Shoot("town-back-from-visit");
    Go(Page::RESEARCH);
    GoBack();
    Shoot("town-back-from-plaza-page");
}

/// The figures that change as the player plays: the factory's bubbles, interest, a proficiency's yield, coin
/// amounts, and the bar's coins before and after a small gift.
TEST_P(JourneyPictures, TheFiguresOfTheTownAndItsPages) {
    Start("late");
    LookAt("Mud");
    Advance(1s);
    Shoot("factory-bubbles");
    Go(Page::BANK);
    Shoot("bank");
    Go(Page::EXCHANGE);
    Shoot("exchange");
    Go(Page::PROFICIENCY);
    Shoot("proficiency");
    if (const auto proficiencies = Resolve<ProficiencyModel>().GetAll(); !proficiencies.empty()) {
        CreateProficiencyInfoModal(Modals(), proficiencies.at(0));
        Advance(1.2s);
        Shoot("proficiency-info");
        CloseByItsButton("ProficiencyInfoModal");
    }
    Resolve<PageModel>().GoHome();
    Advance(3s);
    Shoot("hud-coins");
    Backend().As(Uid(), [](const Sandbox::Context& player) { Sandbox::Credit(player, {"COIN", 10.3}); });
    Await(Resolve<AccountController>().RequestAccountUpdate());
    Advance(2s);
    Shoot("hud-coins-after-gift");
}

/// A claimed proficiency level and the factory's inputs after it, and a fresh bank position and its interest later.
TEST_P(JourneyPictures, AProficiencyLevelAndABankPosition) {
    Start("mid");
    Go(Page::PROFICIENCY);
    Tap("Proficiency_MUD/Claim");
    Advance(2s);
    Shoot("proficiency-info-before-claim");
    Tap("ProficiencyInfoModal/Claim");
    Advance(2s);
    Shoot("proficiency-level-claimed");
    Tap("Continue");
    Advance(1s);
    CloseByItsButton("ProficiencyInfoModal");
    Resolve<PageModel>().GoHome();
    Advance(3s);
    LookAt("Mud");
    Advance(1s);
    Shoot("factory-bubbles-after-level");

    Backend().Give("EARTH", 200000);
    Backend().Give("COIN", 5000);
    Await(Resolve<AccountController>().RequestAccountUpdate());
    Go(Page::BANK);
    Type("Invest_EARTH/Amount/Input", "150000");
    Advance(1s);
    Tap("Invest_EARTH/Invest/Enabled");
    Advance(10s);
    Sync();
    Shoot("bank-fresh-position");
    Advance(30min);
    Tap("BankPage/Refresh");
    Sync();
    Advance(1s);
    Shoot("bank-position-later");
}

/// What the launch asks of a player whose answers are not yet given, and the quests page at its first visit.
TEST_P(JourneyPictures, TheLaunchPromptsAndTheQuests) {
    HasAnsweredRating = false;
    Start("late");
    Advance(5s);
    Shoot("launch-prompts");
    // Each prompt is answered by its close button, and the next may come up after it.
    for (int prompt = 0; prompt < 3; ++prompt) {
        for (const std::string modal : {"RateUsModal", "NotificationPermissionModal"}) {
            CloseByItsButton(modal);
        }
    }
    Go(Page::QUESTS);
    Shoot("quests");
}

/// The quests page of a player some way in, at its first visit, and a visit from the masterpiece map and back.
TEST_P(JourneyPictures, TheQuestsAndAVisitFromTheMasterpieceMap) {
    Start("mid");
    Go(Page::QUESTS);
    Shoot("quests");
    Resolve<PageModel>().GoHome();
    Advance(3s);
    OpenMasterpieceMap();
    Shoot("masterpiece-map");
    VisitThroughTheClouds("rival-1", "visit-clouds");
    Shoot("friends-town-from-masterpiece-map");
    GoBack();
    Shoot("masterpiece-map-back-from-visit");
}

/// The world map near and far, the last region, a visit from there and the way back.
TEST_P(JourneyPictures, TheWorldMapAndBackFromAVisit) {
    Start("mid");
    OpenMapAndCelebrate();
    Shoot("world-map");
    for (int notch = 0; notch < 40; ++notch) {
        App().SendWheel(Screen::Size() / 2, -3);
        Step();
    }
    Advance(1s);
    Shoot("world-map-zoomed-out");

    const auto regions = Await(Resolve<WorldMapController>().GetRegionsMetadata());
    const auto last = std::ranges::find(regions, std::string("Frostmere"), &RegionMetadataModel::Name);
    ASSERT_NE(last, regions.end());
    Find("Regions").Require<Dropdown>().SetIndex(static_cast<int>(last - regions.begin()));
    Advance(0.6s);
    Shoot("region-switch-clouds");
    Advance(3.4s);
    Shoot("world-map-frostmere");
    Visit("rival-0");
    Shoot("friends-town-from-map");
    GoBack();
    Shoot("world-map-back-from-visit");
}

/// A contribution that uses up the battery: its result on the map, and the offer of power after it.
TEST_P(JourneyPictures, AContributionThatEmptiesTheBattery) {
    Start("mid");
    Backend().As(Uid(), [](const Sandbox::Context& player) {
        Sandbox::SpendPower(player, Sandbox::CurrentBattery(player).Power - 2);
    });
    Await(Resolve<AccountClient>().FetchAndUpdateAccount());
    OpenMasterpieceMap();
    Tap("MasterpieceUI/Contribute");
    Advance(1s);
    Type("Input_MUD/AmountInput", "40");
    Advance(1s);
    Shoot("contribution");
    Tap("SpendResourcesModal/Spend");
    Advance(2.5s);
    Shoot("contribution-result");
    std::ignore = AdvanceUntil([&] { return IsShown("BatteryFillModal"); }, 5s);
    Advance(1s);
    Shoot("contribution-more-power");
}

/// A trade and a withdrawal, pictured at the same moments after the tap.
TEST_P(JourneyPictures, TheWaitsOfATradeAndAWithdrawal) {
    Start("mid");
    Go(Page::EXCHANGE);
    Type("ExchangePage/Give", "2.5");
    Advance(1s);
    Shoot("trade-quote");
    Tap("ExchangePage/Swap");
    StartClock();
    for (const double after : {0.5, 2.5, 4.5}) {
        AdvanceTo(after);
        Shoot(fmt::format("trade-after-{}s", after));
    }

    StartWithdrawal();
    StartClock();
    for (const double after : {1.0, 3.0, 6.0}) {
        AdvanceTo(after);
        Shoot(fmt::format("withdrawal-after-{}s", after));
    }
}

/// A withdrawal that never gets its block, after its last check.
TEST_P(JourneyPictures, AWithdrawalThatIsNeverMined) {
    AllowLoggedError("Block number for transfer id");
    Start("mid");
    StartWithdrawal();
    ASSERT_TRUE(AdvanceUntil([&] { return IsShown("GameToWallet/Pending"); }, 5s));
    Backend().SetClockOffset(-TimeSpan(5min));
    ASSERT_TRUE(AdvanceUntil([&] { return !IsShown("GameToWallet/Pending"); }, 60s));
    Advance(1s);
    Shoot("withdrawal-never-mined");
}

/// A tapped cell's name on the world map, under the region box and at the screen's side.
TEST_P(JourneyPictures, ATappedCellOnTheWorldMap) {
    Start("mid");
    OpenMapAndCelebrate();
    const Rect box = Find("Regions").Parent().ScreenRect();
    TapAt({Screen::Size().X / 2, box.Y - 12});
    Advance(1s);
    Shoot("world-map-cell-under-the-region-box");
    TapAt({12, Screen::Size().Y / 2});
    Advance(1s);
    Shoot("world-map-cell-at-the-side");
}

/// The link modal opened from a prompt to save the town and from the player's profile.
TEST_P(JourneyPictures, TheLinkModalOverWhatOpensIt) {
    Start("new");
    Await(CreateSaveAccountDialog(Modals()));
    Tap(WaitFor("SaveAccountModal/Connect"));
    WaitFor("ConnectModal");
    Advance(1s);
    Shoot("link-over-save-account");
    CloseModals();
    Find("SaveAccountModal").Destroy();
    Await(CreateProfileModal(Modals(), Uid()));
    Tap(WaitFor("ProfileModal/Connect"));
    WaitFor("ConnectModal");
    Advance(1s);
    Shoot("link-over-profile");
}

/// A new player's hands through the first chapter, and on the research page in the next.
TEST_P(JourneyPictures, TheTutorialsHands) {
    Start("new");
    Shoot("tutorial-rebuild_mine");
    FollowHandsUntil(TutorialState::OFF);
    Backend().As(Uid(), [](const Sandbox::Context& player) {
        player.Own<Sandbox::Account>().ExperiencePoints = 8;
        Sandbox::Credit(player, {"MUD", 20});
    });
    Restart();
    ResizeWindow();
    LookAtBase();
    FollowHandsUntil(TutorialState::RESEARCH_CLAY);
}

INSTANTIATE_TEST_SUITE_P(Sizes, JourneyPictures,
                         testing::Combine(testing::Values(Size{360, 640}, Size{540, 960}, Size{1600, 900}),
                                          testing::Values("en", "de")),
                         [](const auto& info) {
                             const Size size = std::get<0>(info.param);
                             return fmt::format("{}x{}_{}", size.first, size.second, std::get<1>(info.param));
                         });

} // namespace
} // namespace Trelk::Testing
