#include "sandbox/account/Account.h"
#include "state/models/AccountModel.h"
#include "state/models/HalvoraModel.h"
#include "state/models/MineModel.h"
#include "support/TutorialGame.h"
#include "ui/models/PageModel.h"
#include "world/models/PlayerBaseModel.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;
using testing::StartsWith;

/// The whole game played through, by taps alone, as a player would play it.
class PlayThrough : public TutorialGame {
protected:
    int LevelIndex() { return Resolve<AccountModel>().LevelIndex.Value(); }
    double Held(const std::string& symbol) { return Resolve<AccountModel>().RequireResource(symbol).Amount.Value(); }
    int64_t ServerExperience() {
        int64_t points = 0;
        Backend().As(Uid(),
                     [&](const Sandbox::Context& player) { points = player.Own<Sandbox::Account>().ExperiencePoints; });
        return points;
    }

    Page CurrentPage() { return Resolve<PageModel>().CurrentPage.Value(); }

    /// Closes the modal on top, by the first way out that it offers.
    bool CloseModal() {
        const Node canvas = TryFind("ModalCanvas");
        if (!canvas) {
            return false;
        }
        for (const Node& modal : canvas.Children()) {
            if (!modal.IsActiveInHierarchy()) {
                continue;
            }
            for (const std::string_view way : {"Close", "Continue", "OkButton"}) {
                if (const Node button = modal.FindDescendant(way, Inactive::Skip); button && button.IsDrawn()) {
                    Advance(2s);
                    Tap(button);
                    Advance(1s);
                    return true;
                }
            }
        }
        return false;
    }

    /// The buttons of the town that a player presses between the tutorial's chapters: start what is idle, claim
    /// what is stored, rebuild what can be. Each is dragged into view first.
    int PressTownButtons() {
        std::vector<Node> buttons;
        for (const std::string_view name :
             {"MainButtonBasePlay", "ResourceWorldIconClaim", "Rebuild", "RestoreButton"}) {
            std::ranges::copy_if(ActiveNamed(name), std::back_inserter(buttons), &Node::IsDrawn);
        }
        int pressed = 0;
        for (const Node& button : buttons) {
            if (button.IsDrawn() && !CloseModal()) {
                BringIntoView(button);
                Tap(button);
                Step();
                ++pressed;
                // A building is restored through its upgrade modal.
                if (const Node upgrade = TryFind("UpgradeBuildingModal/Upgrade"); upgrade && upgrade.IsDrawn()) {
                    Advance(1s);
                    Tap(upgrade);
                    Advance(3s);
                }
            }
        }
        return pressed;
    }

    /// Plays the town until the tutorial reaches `goal`: follows a hand when one shows, and else runs the mines
    /// and factories. Returns the states passed through.
    std::vector<TutorialState> PlayUntil(TutorialState goal, int rounds) {
        std::vector<TutorialState> passed{State()};
        for (int round = 0; round < rounds && State() != goal; ++round) {
            const auto hands = Hands();
            const Node canvas = TryFind("ModalCanvas");
            const bool handOnModal = !hands.empty() && canvas && hands.front().IsDescendantOf(canvas);
            if (!handOnModal && CloseModal()) {
                // A modal that no hand points into was in the way.
            } else if (!hands.empty()) {
                FollowHand();
            } else if (Resolve<PageModel>().CurrentPage.Value() != Page::HALVORA) {
                Tap("FeatureBottomNav/HalvoraButton");
                Advance(2s);
            } else {
                PressTownButtons();
                Advance(10s);
            }
            Sync();
            NoteState(passed);
        }
        return passed;
    }
};

TEST_F(PlayThrough, ANewPlayerPlaysThroughAllFourChaptersOfTheTutorial) {
    using enum TutorialState;
    Launch();
    ASSERT_EQ(State(), REBUILD_MINE);

    // The factory chapter.
    EXPECT_EQ(FollowHandsUntil(OFF), (std::vector{REBUILD_MINE, START_MINE, CLAIM_MINE, RESEARCH_MUD, REBUILD_FACTORY,
                                                  START_FACTORY, CLAIM_FACTORY, WAITING_FOR_FACTORY_UPGRADABLE,
                                                  OPEN_FACTORY_MODAL, UPGRADE_FACTORY, CLOSE_FACTORY_MODAL, OFF}));
    Sync();
    EXPECT_EQ(Backend().Balance("MUD"), Held("MUD"));

    // The clay chapter starts once the mud for the research centre has been made.
    EXPECT_EQ(PlayUntil(RESEARCH_CLAY, 200),
              (std::vector{OFF, OPEN_UPGRADE_RESEARCH_MODAL, UPGRADE_RESEARCH_CENTER, RESEARCH_CLAY}));
    EXPECT_EQ(Resolve<PlayerBaseModel>().GetBuilding(BuildingType::RESEARCH_CENTER)->Level(), 2);
    EXPECT_EQ(PlayUntil(OFF, 200), (std::vector{RESEARCH_CLAY, OFF}));

    // The worker chapter, at the hut's level.
    EXPECT_EQ(PlayUntil(OPEN_WORKER_HUT, 400), (std::vector{OFF, OPEN_WORKER_HUT}));
    EXPECT_EQ(LevelIndex(), 3);
    EXPECT_EQ(PlayUntil(OFF, 60), (std::vector{OPEN_WORKER_HUT, ASSIGN_WORKER, CONFIRM_WORKER_ASSIGNMENT, OFF}));

    // The masterpiece chapter, once the masterpiece building stands.
    EXPECT_EQ(PlayUntil(OPEN_MASTERPIECE_MODAL, 400), (std::vector{OFF, OPEN_MASTERPIECE_MODAL}));
    EXPECT_EQ(PlayUntil(OFF, 60), (std::vector{OPEN_MASTERPIECE_MODAL, OFF}));
    EXPECT_TRUE(Hands().empty());
    Sync();
    EXPECT_EQ(ServerExperience(), Resolve<AccountModel>().ExperiencePoints.Value().ToInt64());

    Restart();
    EXPECT_EQ(State(), OFF);
}

TEST_F(PlayThrough, AMidGamePlayerUsesEveryFeatureOnceAndSignsBackIntoTheSameTown) {
    Launch("mid");
    Sync();
    const std::string uid = Uid();

    // A research, hurried along by an ad, and claimed on its area.
    const Node glass = Find("AreaUIView_GLASS");
    BringIntoView(glass);
    Tap("AreaUIView_GLASS/Unlock");
    Advance(2s);
    EXPECT_THAT(TextOf("AreaUIView_GLASS/ProgressBarWithDuration"), StartsWith("19m"));
    Tap("AreaUIView_GLASS/AdEnabled");
    Advance(2s);
    SavePicture("play-research");
    EXPECT_THAT(TextOf("AreaUIView_GLASS/ProgressBarWithDuration"), StartsWith("9m"));
    Advance(10min);
    Tap("AreaUIView_GLASS/Claim");
    Advance(3s);
    SavePicture("play-research-claimed");
    EXPECT_EQ(TextOf("ResourceUnlockedModal/Name"), "GLASS");
    ASSERT_TRUE(CloseModal());
    ExpectBalancesAgree(", after the research");

    // A workshop skill.
    TapTownBuilding("WorkshopBuilding");
    ASSERT_EQ(CurrentPage(), Page::WORKSHOP);
    Tap("Skill_MUD/Upgrade");
    Advance(1s);
    const std::string points = TextOf("WorkshopSkillUpgradeModal/Points");
    Tap("WorkshopSkillUpgradeModal/Buy");
    Advance(2s);
    SavePicture("play-workshop");
    EXPECT_EQ(std::stoi(TextOf("WorkshopSkillUpgradeModal/Points")), std::stoi(points) - 1);
    ASSERT_TRUE(CloseModal());
    EXPECT_EQ(TextOf("Skill_MUD/Bonus"), "+5%");
    Tap("FeatureBottomNav/BackButton");
    Advance(2s);

    // A proficiency level.
    TapTownBuilding("ProficiencyBuilding");
    ASSERT_EQ(CurrentPage(), Page::PROFICIENCY);
    Tap("Proficiency_MUD/Claim");
    Advance(2s);
    Tap("ProficiencyInfoModal/Claim");
    Advance(2s);
    SavePicture("play-proficiency");
    EXPECT_EQ(TextOf("ProficiencyLevelClaimedModal/Numeral"), "I");
    // The details stay open on the next level.
    Tap("ProficiencyLevelClaimedModal/Continue");
    Advance(2s);
    EXPECT_EQ(TextOf("ProficiencyInfoModal/NextInputs"), "96%");
    Tap("ProficiencyInfoModal/Close");
    Advance(1s);
    EXPECT_EQ(TextOf("Proficiency_MUD/Numeral"), "I");
    ExpectBalancesAgree(", after the proficiency");
    Tap("FeatureBottomNav/BackButton");
    Advance(2s);

    // A masterpiece: the town's building opens its map, and a contribution leaves the account.
    TapTownBuilding("MasterpieceBuilding");
    ASSERT_EQ(CurrentPage(), Page::MASTERPIECE_MAP);
    const double mud = Held("MUD");
    Contribute("MUD", 40);
    SavePicture("play-masterpiece");
    EXPECT_EQ(Held("MUD"), mud - 40);
    ExpectBalancesAgree(", after the contribution");
    Tap("FeatureBottomNav/BackButton");
    Advance(3s);
    EXPECT_EQ(CurrentPage(), Page::HALVORA);

    // The event: its button leads to its plot, whose mine digs petals for the event's masterpiece.
    Tap("EventButton/Live");
    Advance(3s);
    Tap("UnlockLandPlot");
    Advance(3s);
    Sync();
    Tap("MineRuinUIView_PETAL/Rebuild");
    Advance(3s);
    Sync();
    SavePicture("play-event");
    Tap("MineUIView_PETAL/MainButtonBasePlay");
    Advance(61s);
    Sync();
    Tap("StorageUIView_PETAL/ResourceWorldIconClaim");
    Advance(2s);
    Sync();
    EXPECT_EQ(Held("PETAL"), 20);
    TapTownBuilding("MasterpieceEventBuilding");
    ASSERT_EQ(CurrentPage(), Page::MASTERPIECE_MAP);
    Contribute("PETAL", 20);
    SavePicture("play-event-masterpiece");
    EXPECT_EQ(Held("PETAL"), 0);
    ExpectBalancesAgree(", after the event's contribution");
    Tap("FeatureBottomNav/BackButton");
    Advance(3s);
    SavePicture("play-event-prize-pool");
    EXPECT_EQ(TextOf("PrizePool/Amount"), "25,020.00");

    // A quest: the earth mine digs, and the day's quest for earth is claimed. The story's first quests were done long
    // ago by a player this far along.
    const Node earthMine = Find("MineUIView_EARTH/MainButtonBasePlay");
    BringIntoView(earthMine);
    Tap(earthMine);
    Advance(
        Seconds(Resolve<HalvoraModel>().GetMinesBySymbol("EARTH").at(0)->CurrentDurationInMilliseconds() / 1000 + 1));
    Sync();
    Tap("StorageUIView_EARTH/ResourceWorldIconClaim");
    Advance(2s);
    Sync();
    Tap("QuestsButton");
    Advance(2s);
    ASSERT_EQ(CurrentPage(), Page::QUESTS);
    EXPECT_TRUE(IsShown("Quest_start-earth-mine/Claimed"));
    const std::string questPoints = TextOf("RankHeader/Points");
    Tap("Tabs/DAILY");
    Advance(1s);
    Tap("Quest_daily-earth/Claim");
    Advance(3s);
    SavePicture("play-quest");
    EXPECT_TRUE(IsShown("Quest_daily-earth/Claimed"));
    EXPECT_EQ(questPoints, "1,150");
    EXPECT_EQ(TextOf("RankHeader/Points"), "1,183") << "30 and a tenth of it for loyalty";
    Tap("HalvoraButton");
    Advance(2s);

    // A trade on the exchange.
    TapTownBuilding("ExchangeBuilding");
    ASSERT_EQ(CurrentPage(), Page::EXCHANGE);
    const double earth = Held("EARTH");
    const double coins = Held("COIN");
    Type("ExchangePage/Give", "20");
    Advance(1s);
    Tap("ExchangePage/Swap");
    Advance(1s);
    EXPECT_TRUE(IsShown("ExchangePage/PendingTrades"));
    Advance(10s);
    Sync();
    SavePicture("play-trade");
    EXPECT_FALSE(IsShown("ExchangePage/PendingTrades"));
    EXPECT_EQ(Held("EARTH"), earth - 20);
    EXPECT_GT(Held("COIN"), coins);
    ExpectBalancesAgree(", after the trade");

    // The bank: a position is opened.
    Tap("BankTab");
    Advance(2s);
    ASSERT_EQ(CurrentPage(), Page::BANK);
    const double uninvested = Held("EARTH");
    Type("Invest_EARTH/Amount/Input", "100");
    Advance(1s);
    Tap("Invest_EARTH/Invest/Enabled");
    Advance(10s);
    Sync();
    SavePicture("play-bank");
    EXPECT_TRUE(IsShown("BankPage/Positions"));
    EXPECT_FALSE(IsShown("Invest_EARTH"));
    EXPECT_EQ(Held("EARTH"), uninvested - 100);
    ExpectBalancesAgree(", after the investment");

    // A withdrawal to the player's own wallet, and a deposit back.
    Tap("TransferTab");
    Advance(2s);
    ASSERT_EQ(CurrentPage(), Page::TRANSFER);
    const double fire = Held("FIRE");
    Tap("WalletAddress/Copy");
    Tap("GameToWalletTab");
    Advance(1s);
    Type("GameToWallet/AmountInput", "2");
    Type("GameToWallet/WalletAddress", ThisDevice.Clipboard());
    Tap("GameToWallet/Transfer");
    Tap("OkButton");
    EXPECT_TRUE(AdvanceUntil([&] { return IsShown("GameToWallet/Pending"); }, 5s));
    EXPECT_TRUE(AdvanceUntil([&] { return !IsShown("GameToWallet/Pending"); }, 40s));
    Sync();
    SavePicture("play-withdrawal");
    EXPECT_EQ(Held("FIRE"), fire - 2);
    ExpectBalancesAgree(", after the withdrawal");
    Tap("WalletToGameTab");
    Advance(1s);
    // The tokens show in the wallet once the chain has them.
    EXPECT_TRUE(AdvanceUntil([&] { return TextOf("WalletToGame/HeldOnChain") == "2"; }, 30s));
    Tap("WalletToGame/Max");
    Advance(1s);
    EXPECT_EQ(TextOf("WalletToGame/AmountInput"), "2");
    Tap("WalletToGame/Transfer");
    Tap("OkButton");
    Advance(2s);
    SavePicture("play-deposit-sign");
    EXPECT_TRUE(AdvanceUntil([&] { return !IsShown("WalletToGame/Pending"); }, 40s));
    Sync();
    SavePicture("play-deposit");
    EXPECT_EQ(Held("FIRE"), fire);
    ExpectBalancesAgree(", after the deposit");
    Tap("FeatureBottomNav/BackButton");
    Advance(2s);

    // The vault: a slot is opened, fills, and is emptied into the account.
    TapTownBuilding("VaultBuilding");
    ASSERT_EQ(CurrentPage(), Page::VAULT);
    Tap("VaultSlot_EARTH/Unlock");
    Advance(2s);
    Tap("FeatureBottomNav/BackButton");
    Advance(2h);
    TapTownBuilding("VaultBuilding");
    SavePicture("play-vault");
    const double beforeClaim = Held("EARTH");
    Tap("VaultPage/Claim");
    Advance(2s);
    Sync();
    EXPECT_GT(Held("EARTH"), beforeClaim);
    EXPECT_TRUE(IsShown("VaultPage/NothingToClaim"));
    ExpectBalancesAgree(", after the vault");
    Tap("FeatureBottomNav/BackButton");
    Advance(2s);

    // The world map, and a visit to the nearest base.
    OpenMapAndCelebrate();
    SavePicture("play-world-map");
    EXPECT_EQ(CurrentPage(), Page::GLOBAL_WORLD_MAP);
    std::vector<Node> bases = ActiveNamed("WorldMapBase");
    std::erase_if(bases, [](const Node& base) {
        const Vector2 middle = base.ScreenRect().Center();
        return !base.IsDrawn() || middle.X < 0 || middle.X > 540 || middle.Y < 120 || middle.Y > 860;
    });
    ASSERT_GE(bases.size(), 2u);
    bool visited = false;
    for (const Node& base : bases) {
        Tap(base);
        Advance(1s);
        if (const Node visit = TryFind("ProfileModal/Visit"); visit && visit.IsDrawn()) {
            Tap(visit);
            Advance(5s);
            visited = true;
            break;
        }
        CloseModal();
    }
    ASSERT_TRUE(visited);
    SavePicture("play-visit");
    EXPECT_EQ(CurrentPage(), Page::FRIENDS_HALVORA);
    EXPECT_FALSE(TextOf("HostBar/Name").empty());
    const std::vector<Node> overlays = ActiveNamed("BuildingUI");
    ASSERT_FALSE(overlays.empty());
    for (const Node& overlay : overlays) {
        EXPECT_FALSE(overlay.FindDescendant("Dot", Inactive::Skip)) << "the player's own red dots stay at home";
    }
    Tap("HostBar/BackToMap");
    Advance(3s);
    EXPECT_EQ(CurrentPage(), Page::GLOBAL_WORLD_MAP);
    Tap("HalvoraButton");
    Advance(2s);

    // Sign-out, and sign-in again through the login screen with a method linked first.
    Tap("SettingsButton");
    Advance(1s);
    Tap("SettingsModal/Wallets");
    Advance(1s);
    Tap("AccountWalletModal/Connect");
    Tap("Google");
    Tap("ApprovalSheet/Approve");
    EXPECT_TRUE(AdvanceUntil([&] { return !IsShown("ConnectModal"); }));
    ASSERT_TRUE(CloseModal());
    Tap("SettingsModal/Logout");
    Advance(1s);
    SavePicture("play-sign-out");
    EXPECT_EQ(TextOf("ConfirmationModal/Body"),
              "Do you want to sign out? Your town will be waiting when you come back.")
        << "a guest who has linked a way back in keeps the town";
    Tap("OkButton");
    WaitFor("StartNewGame");
    Advance(1s);
    SavePicture("play-signed-out");
    Tap("SignIn");
    Tap("Google");
    Tap("ApprovalSheet/Approve");
    WaitForTown();
    Sync();
    SavePicture("play-signed-in");
    EXPECT_EQ(Uid(), uid);
    EXPECT_EQ(Held("FIRE"), fire);
    ExpectBalancesAgree(", after signing in again");
    Tap("QuestsButton");
    Advance(2s);
    Tap("Tabs/DAILY");
    Advance(1s);
    EXPECT_TRUE(IsShown("Quest_daily-earth/Claimed")) << "the town is the one left";
}

} // namespace
} // namespace Trelk::Testing
