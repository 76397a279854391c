/*
 * Plays a ready player's token journeys from the screen down to the sandbox's ledger: withdrawals,
 * deposits, top-ups, purchases and the linking of wallets. The fixture's helpers open pages,
 * connect wallets and answer approval sheets, and the tests compare the records of the same tokens
 * in the game's model, on the backend and on the chain. A task that needs taps on its way is
 * started first, answered on the screen and only then awaited. Sandbox faults, clock shifts and
 * damaged replies are put in place right before the step they are meant to hit.
 */
#include "auth/controllers/WalletController.h"
#include "backend/models/Repository.h"
#include "chain/clients/OnChainResourceClient.h"
#include "chain/clients/Web3Client.h"
#include "chain/factories/ChainModals.h"
#include "chain/models/OnChainTokenModel.h"
#include "chain/models/WatchTokensModel.h"
#include "chain/views/purchase/PurchaseViews.h"
#include "chain/views/wallet/SmartAccountCreationView.h"
#include "platform/kits/Device.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Format.h"
#include "platform/time/Clock.h"
#include "sandbox/chain/Ledger.h"
#include "sandbox/wallets/AccountWallets.h"
#include "state/models/AccountModel.h"
#include "state/models/ChainResourceModel.h"
#include "support/Game.h"
#include "ui/factories/ItemFactory.h"
#include "ui/models/PageModel.h"
#include "ui/views/controls/Link.h"
#include "world/views/buildings/AbstractBuildingReactiveView.h"

#include <regex>

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

constexpr auto Friend = "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed";

class Chain : public Game {
protected:
    // Sets the page in the model instead of tapping through the menus, then gives the page two
    // seconds to appear and load.
    void Open(Page page) {
        Resolve<PageModel>().CurrentPage.Set(page);
        Advance(2s);
    }

    // Asks the client for the balance of any address, so it also serves for wallets that are not
    // the player's. The amount is in whole tokens.
    double OnChain(const std::string& address, const std::string& symbol) {
        return Await(Resolve<OnChainResourceClient>().FetchOnChainResourceByWalletAddress(address, symbol))
            ->Amount.Value();
    }

    // Approval sheets come one after another, and each needs its own tap. Connecting a wallet
    // brings two; a count that is too low leaves the last one open and the flow waiting.
    void Answer(const std::string& button, int times = 1) {
        for (int sheet = 0; sheet < times; ++sheet) {
            Tap("ApprovalSheet/" + button);
        }
    }

    /// Connects an outside wallet as the open top-up modal's source, and returns its address.
    std::string ConnectTopUpSource() {
        Tap("ConnectWalletOption");
        Tap("MetaMask");
        Answer("Approve", 2);
        // The modal closes by itself once the connection stands, so the address is asked for only
        // after that.
        EXPECT_TRUE(AdvanceUntil([&] { return !IsShown("ConnectModal"); }));
        Advance(1s);
        return Await(Resolve<IWeb3Client>().GetConnectedWalletAddress());
    }

    /// Connects an outside wallet from the deposit form's greyed button and picks FIRE, as read afresh.
    void ConnectDepositWallet() {
        Tap("WalletToGame/TransferDisabled");
        WaitFor("ConnectModal");
        Tap("MetaMask");
        Answer("Approve", 2);
        EXPECT_TRUE(AdvanceUntil([&] { return !IsShown("ConnectModal"); }));
        Tap("WalletToGame/Symbol");
        Tap("Choice_FIRE");
        Advance(1s);
    }

    void TapTokenShop() {
        // Calls the building's click handler directly, so the test does not depend on where the
        // camera stands.
        Find("TokenShopBuilding").Require<AbstractBuildingReactiveView>()->OnBuildingClick();
        Advance(1s);
    }

    // An empty string stands for having no smart wallet.
    std::string SmartWallet() { return Resolve<WalletController>().SmartWalletAddress().value_or(""); }

    // A symbol the player does not hold counts as 0, so a test can compare before and after even
    // for a first purchase.
    double Held(const std::string& symbol) {
        const auto resource =
            Resolve<AccountModel>().Resources.Find([&](const auto& held) { return held->Symbol.Value() == symbol; });
        return resource ? resource->Amount.Value() : 0;
    }

    // Mints straight onto the ledger, adding to what the wallet already holds. The game is not
    // told and sees the tokens only when it next reads the balance.
    void FundSmartWallet(const std::string& symbol, double tokens) {
        Backend().As(Uid(), [&](const Sandbox::Context& player) {
            Sandbox::Ledger(player).Mint(symbol, SmartWallet(), Sandbox::Ledger::ToUnits(tokens));
        });
    }
};

TEST_F(Chain, AWithdrawalRefusesABadAddressThenGoesPendingAndLandsInTheWallet) {
    Launch("mid");
    const double fire = Backend().Balance("FIRE");
    Open(Page::TRANSFER);
    SavePicture("transfer-deposit");

    Tap("GameToWalletTab");
    Advance(1s);
    EXPECT_TRUE(IsShown("GameToWallet"));
    EXPECT_FALSE(IsShown("WalletToGame"));
    EXPECT_TRUE(Find("GameToWalletTab").Get("checked").As<bool>()) << "the tab shown is the one marked";
    EXPECT_FALSE(Find("WalletToGameTab").Get("checked").As<bool>());
    EXPECT_TRUE(IsShown("GameToWallet/TransferDisabled"));
    Type("GameToWallet/AmountInput", "2.7");
    Advance(1s);
    EXPECT_EQ(TextOf("GameToWallet/AmountInput"), "2") << "only whole tokens move";
    // The digits are those of Friend; only the capital X in the prefix differs, so the refusal
    // rests on the prefix alone.
    Type("GameToWallet/WalletAddress", "0X5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed");
    Tap("GameToWallet/Transfer");
    EXPECT_EQ(TextOf("NotificationModal/Body"), "Please enter a valid wallet address");
    Tap("OkButton");
    Advance(1s);

    Type("GameToWallet/WalletAddress", Friend);
    Tap("GameToWallet/Transfer");
    SavePicture("transfer-confirm");
    Tap("OkButton");
    EXPECT_TRUE(AdvanceUntil([&] { return IsShown("GameToWallet/Pending"); }, 5s));
    SavePicture("transfer-pending");
    EXPECT_EQ(TextOf("GameToWallet/AmountInput"), "2") << "the amount stays in view while it is on its way";
    EXPECT_THAT(ShownTexts(Find("History")), testing::ElementsAre("Out to a wallet", "2"))
        << "a withdrawal waits in the history as itself alone, with no deposit standing in for it";
    // The sandbox mines it within a second or two, before the game looks again 3 s after the move.
    EXPECT_TRUE(AdvanceUntil([&] { return !IsShown("GameToWallet/Pending"); }, 4.5s));
    Sync();
    SavePicture("transfer-withdrawn");

    // The server's balance and the game's model must both fall by 2, and the receiving address
    // must hold exactly those 2.
    EXPECT_EQ(Backend().Balance("FIRE"), fire - 2);
    EXPECT_EQ(
        Resolve<AccountModel>().Resources.Find([](auto& r) { return r->Symbol.Value() == "FIRE"; })->Amount.Value(),
        fire - 2);
    EXPECT_EQ(OnChain(Friend, "FIRE"), 2);
    EXPECT_TRUE(IsShown("TransferRow/Done"));
    EXPECT_TRUE(IsShown("TransferRow/Out")) << "a withdrawal goes out";
    EXPECT_FALSE(IsShown("TransferRow/In"));
    const std::string link = *Find("TransferRow").Require<Link>()->URL;
    // The port is left open in the pattern, while the transaction's hash must have its full 64 hex
    // digits.
    EXPECT_THAT(link, testing::MatchesRegex("http://127\\.0\\.0\\.1:[0-9]+/explorer/tx/0x[0-9a-f]{64}"));
    EXPECT_EQ(TextOf("GameToWallet/AmountInput"), "0");
    EXPECT_EQ(Tracked("withdraw").size(), 1u);
    // The withdrawal also put its token on the watch list, which is stored in the preferences as
    // JSON.
    const std::string stored = Resolve<Preferences>().GetString("watchingtokens");
    EXPECT_EQ(stored, R"({"_tokens":["FIRE"]})");
}

// The game checks a withdrawal's block thirteen times, three seconds apart; one that stays out of a block that long
// fails, says so, and gives the form its buttons back, without counting as a withdrawal.
TEST_F(Chain, AWithdrawalStillOutOfABlockAfterItsLastCheckFails) {
    Launch("mid");
    Open(Page::TRANSFER);
    Tap("GameToWalletTab");
    Advance(1s);
    Type("GameToWallet/AmountInput", "2");
    Type("GameToWallet/WalletAddress", Friend);
    Advance(1s);
    Tap("GameToWallet/Transfer");
    // Cleared just before the confirmation, so that the count at the end leaves out what opening
    // the page requested.
    Backend().ForgetRequests();
    Tap("OkButton");
    ASSERT_TRUE(AdvanceUntil([&] { return IsShown("GameToWallet/Pending"); }, 5s));
    // The server's clock falls behind, so the withdrawal's block is still minutes away.
    Backend().SetClockOffset(-TimeSpan(5min));
    ExpectLoggedError("Block number for transfer id");
    const DateTime pendingSince = Clock::UtcNow();
    ASSERT_TRUE(AdvanceUntil([&] { return !IsShown("GameToWallet/Pending"); }, 60s));
    WaitFor("Body");
    SavePicture("transfer-withdrawal-unconfirmed");
    EXPECT_EQ(TextOf("Body"), "Failed to transfer FIRE") << "a withdrawal that never got its block is not silent";
    Tap("Confirm");

    // Thirteen checks have twelve gaps of 3 s between them, so at least 36 s must pass.
    EXPECT_GE(Clock::UtcNow() - pendingSince, TimeSpan(36s));
    // One look at the history before the withdrawal, then the thirteen checks.
    EXPECT_EQ(Backend().CountRequests("transfers { id type transactionHash"), 1 + 13);
    EXPECT_TRUE(IsShown("GameToWallet/TransferDisabled"));
    EXPECT_EQ(TextOf("GameToWallet/AmountInput"), "0");
    EXPECT_TRUE(Tracked("withdraw").empty());
}

// The explorer's address comes from the chain's description, outside the game: a row links to web pages alone.
TEST_F(Chain, ATransfersRowLinksToNoExplorerThatIsNoWebPage) {
    static const std::regex explorer(R"re("url":"[^"]*")re");
    Launch("mid");
    const double fire = Backend().Balance("FIRE");
    Open(Page::TRANSFER);
    Tap("GameToWalletTab");
    Advance(1s);
    Type("GameToWallet/AmountInput", "2");
    Advance(1s);
    Type("GameToWallet/WalletAddress", Friend);
    // In place before the transfer starts, and limited to the chain's description so that the
    // other replies arrive whole.
    Backend().DamageReplies(
        [](const std::string& text) {
            // The replacement holds a bracket followed by a quote, which would end a plain raw
            // string; the delimiter re prevents that.
            return std::regex_replace(text, explorer, R"re("url":"javascript:alert(1)")re");
        },
        "/wallet/v1/chain");
    Tap("GameToWallet/Transfer");
    Tap("OkButton");
    ASSERT_TRUE(AdvanceUntil([&] { return IsShown("TransferRow/Done"); }, 40s));
    EXPECT_EQ(Backend().Balance("FIRE"), fire - 2) << "the transfer itself is done";
    EXPECT_EQ(*Find("TransferRow").Require<Link>()->URL, "");
}

TEST_F(Chain, TheAmountIsReadAsThePlayersLanguageWritesItAndConfirmedInFull) {
    Launch("mid");
    // Enough for the largest amount typed below, so no case is cut down for lack of tokens.
    Backend().Give("FIRE", 20000);
    Sync();
    Open(Page::TRANSFER);
    Tap("GameToWalletTab");
    Advance(1s);

    // The culture is shared by everything that formats or reads numbers, so the earlier one is
    // kept and put back at the end.
    const Culture before = Culture::Current();
    const struct {
        // The same sign means different things: the comma in 1,000 groups thousands in en-US,
        // while the one in 2,5 marks the decimals in de-DE, where 2.5 is then cut to 2. In de-DE
        // the dot groups, so 1.000 is a thousand.
        const char* culture;
        const char* typed;
        const char* kept;
        // True unless a case says otherwise; the three cases that end up as 0 cannot be sent.
        bool sendable = true;
    } cases[] = {
        {"en-US", "1,000", "1000"}, {"en-US", "+5", "5"},         {"de-DE", "2,5", "2"},
        {"de-DE", "1.000", "1000"}, {"en-US", "1", "1"},          {"en-US", "x", "0", false},
        {"en-US", "0", "0", false}, {"en-US", "0.5", "0", false},
    };
    for (const auto& typed : cases) {
        Culture::SetCurrent(Culture::Named(typed.culture));
        Type("GameToWallet/AmountInput", typed.typed);
        Advance(1s);
        EXPECT_EQ(TextOf("GameToWallet/AmountInput"), typed.kept) << typed.typed << " in " << typed.culture;
        EXPECT_EQ(IsShown("GameToWallet/TransferDisabled"), !typed.sendable) << typed.typed;
    }
    Culture::SetCurrent(Culture::Named("en-US"));

    // Five digits, because a shortened form such as the 1k seen elsewhere would drop some of them
    // and the confirmation must not.
    Type("GameToWallet/AmountInput", "12345");
    Type("GameToWallet/WalletAddress", Friend);
    Advance(1s);
    Tap("GameToWallet/Transfer");
    Advance(1s);
    EXPECT_EQ(TextOf("ConfirmationModal/Body"),
              fmt::format("Are you sure you want to transfer 12345 FIRE to {}?", Friend));
    Culture::SetCurrent(before);
}

TEST_F(Chain, ADepositAsksForAWalletSurvivesARejectionAndIsCreditedOnceIndexed) {
    Launch("mid");
    // Disconnects first, so the form really has no wallet and must ask for one.
    Await(Resolve<IWeb3Client>().Disconnect());
    const double fire = Backend().Balance("FIRE");
    Open(Page::TRANSFER);

    Tap("WalletToGame/TransferDisabled");
    WaitFor("ConnectModal");
    Tap("ConnectModal/Close");
    WaitFor("NotificationModal/Body");
    EXPECT_EQ(TextOf("NotificationModal/Body"), "Please connect your wallet to continue");
    Tap("OkButton");
    ConnectDepositWallet();
    Tap("WalletToGame/Max");
    Advance(1s);
    EXPECT_EQ(TextOf("WalletToGame/AmountInput"), "50") << "the linked wallet's tokens can come in";

    Tap("WalletToGame/Transfer");
    Tap("OkButton");
    WaitFor("ApprovalSheet");
    SavePicture("deposit-sign");
    ExpectLoggedError("User rejected the request");
    Answer("Reject");
    WaitFor("Body");
    EXPECT_EQ(TextOf("Body"), "Failed to transfer FIRE");
    Tap("Confirm");
    EXPECT_TRUE(AdvanceUntil([&] { return IsShown("WalletToGame/TransferDisabled"); }, 5s))
        << "a rejected signature leaves the form usable";
    EXPECT_FALSE(IsShown("WalletToGame/Pending"));

    // The failed attempt left the transfer button disabled, so the amount is filled in again
    // before the second try.
    Tap("WalletToGame/Max");
    Advance(1s);
    Tap("WalletToGame/Transfer");
    Tap("OkButton");
    // A deposit takes two approvals. They are answered one at a time here, so that the pending
    // form and the placeholder row can be seen between them.
    Answer("Approve");
    EXPECT_TRUE(IsShown("WalletToGame/Pending"));
    EXPECT_TRUE(IsShown("TransferRow/Pending")) << "a placeholder stands for the deposit";
    Answer("Approve");
    SavePicture("deposit-pending");
    EXPECT_TRUE(AdvanceUntil([&] { return !IsShown("WalletToGame/Pending"); }, 20s));
    Sync();
    SavePicture("deposit-done");
    // All 50 tokens that Max had filled in are credited, and nothing is left over from the
    // rejected attempt.
    EXPECT_EQ(Backend().Balance("FIRE"), fire + 50);
    EXPECT_TRUE(IsShown("TransferRow/Done"));
    EXPECT_FALSE(IsShown("TransferRow/Pending"));
    EXPECT_TRUE(IsShown("TransferRow/In")) << "a deposit comes in";
    EXPECT_FALSE(IsShown("TransferRow/Out"));
    EXPECT_EQ(Tracked("deposit").size(), 1u);

    Await(Resolve<IWeb3Client>().Disconnect());
    Tap("WalletToGame/Max");
    EXPECT_TRUE(IsShown("ConnectModal")) << "an earlier success says nothing once its wallet has gone";
}

TEST_F(Chain, ADepositThatTheChainRevertsTellsThePlayerAndRecordsNothing) {
    Launch("mid");
    Await(Resolve<IWeb3Client>().Disconnect());
    Open(Page::TRANSFER);
    ConnectDepositWallet();
    Tap("WalletToGame/Max");
    Advance(1s);
    ASSERT_EQ(TextOf("WalletToGame/AmountInput"), "50");

    // The wallet spends most of it between the figure and the deposit, so the chain refuses the deposit.
    auto spent = Resolve<OnChainResourceClient>().Transfer(Friend, "FIRE", 45);
    Answer("Approve");
    Await(spent);
    // Read after the spending and before the deposit, so the comparison at the end covers the
    // failed deposit alone.
    const double fire = Backend().Balance("FIRE");
    ExpectLoggedError("insufficient balance");
    Tap("WalletToGame/Transfer");
    Tap("OkButton");
    // Both approvals are given, so the failure comes from the chain and not from the wallet's
    // owner.
    Answer("Approve", 2);
    WaitFor("Body");
    EXPECT_EQ(TextOf("Body"), "Failed to transfer FIRE") << "a failed deposit is not silent";
    SavePicture("deposit-failed");
    Tap("Confirm");
    EXPECT_TRUE(AdvanceUntil([&] { return IsShown("WalletToGame/TransferDisabled"); }, 5s));
    EXPECT_FALSE(IsShown("WalletToGame/Pending"));
    EXPECT_FALSE(IsShown("TransferRow/Pending"));
    EXPECT_EQ(Backend().Balance("FIRE"), fire);
    EXPECT_TRUE(Tracked("deposit").empty());
}

TEST_F(Chain, AnEmptySmartWalletIsToppedUpFromALinkedWalletAndThenBuysAVorrel) {
    Launch("mid");
    // The top-up needs a smart wallet to receive the tokens, so the test stops here without one.
    ASSERT_FALSE(SmartWallet().empty());
    TapTokenShop();
    WaitFor("TopUpTokenModal");
    EXPECT_TRUE(IsShown("TopUpTokenModal/Options")) << "the smart wallet itself is no source";
    SavePicture("topup-options");

    Tap("ConnectWalletOption");
    WaitFor("ConnectModal");
    Tap("ConnectModal/Close");
    Advance(1s);
    EXPECT_EQ(TextOf("TopUpAmount/Amount"), "0") << "no wallet to send from holds nothing";
    Tap("TopUpAmount/Max");
    Advance(1s);
    EXPECT_TRUE(IsShown("Send/Disabled"));
    Tap("BackToOptions");

    const std::string external = ConnectTopUpSource();
    EXPECT_EQ(TextOf("SourceWallet"), external);
    Tap("BackToOptions");
    Tap("ConnectWalletOption");
    Advance(1s);
    EXPECT_FALSE(IsShown("ConnectModal")) << "the connected wallet is the source at once";
    EXPECT_EQ(TextOf("SourceWallet"), external);
    // 1k is the short form of 1000; the 200 sent below leave 800 at the source.
    EXPECT_EQ(TextOf("TopUpAmount/Amount"), "1k") << "what the linked wallet holds";
    EXPECT_TRUE(IsShown("Send/Disabled"));
    Type("TopUpAmount/Input", "200");
    Advance(1s);
    SavePicture("topup-send");
    Tap("Send/Enabled");
    Answer("Approve");
    WaitFor("BuyVorrelModal");
    EXPECT_EQ(OnChain(SmartWallet(), "DRISK"), 200);
    EXPECT_EQ(OnChain(external, "DRISK"), 800);

    Advance(1s);
    EXPECT_TRUE(IsShown("BuyVorrelModal/Buy")) << "the balance that arrives after the modal opens allows the purchase";
    // The modal opens with a purchase already filled in: 1 VORREL for 100 DRISK, which the 200
    // just sent can pay for.
    EXPECT_EQ(Find("BuyVorrelModal/Get").GetComponentInChildren<InputField>().GetText(), "1");
    EXPECT_EQ(Find("BuyVorrelModal/Pay").GetComponentInChildren<InputField>().GetText(), "100");
    SavePicture("buy-vorrel");
    const double vorrel = Held("VORREL");
    Tap("BuyVorrelModal/Buy");
    WaitFor("BuyTokenProcessModal/InProgress");
    SavePicture("buy-progress");
    WaitFor("BuyTokenProcessModal/Finished", 20s);
    SavePicture("buy-finished");
    EXPECT_TRUE(IsShown("TransactionLink"));
    EXPECT_FALSE(IsShown("BuyVorrelModal"));
    EXPECT_EQ(Held("VORREL"), vorrel + 1);
    // 200 sent in less the price of 100.
    EXPECT_EQ(OnChain(SmartWallet(), "DRISK"), 100);
    Tap("BuyTokenProcessModal/Done");
    Advance(1s);
    EXPECT_FALSE(IsShown("BuyTokenProcessModal"));
}

TEST_F(Chain, ASmartWalletHoldingASingleTokenGoesStraightToThePurchase) {
    Launch("mid");
    // A single token is far less than the 100 that a VORREL costs in the test above. The shop
    // therefore turns on whether the wallet holds any at all, not on whether it can pay.
    FundSmartWallet("DRISK", 1);
    TapTokenShop();
    WaitFor("BuyVorrelModal");
    EXPECT_FALSE(IsShown("TopUpTokenModal"));
}

// The top-up opens from the deposit form and from a purchase; closed, it has the purchase read its balance again.
TEST_F(Chain, ATopUpOpensFromTheDepositAndFromAPurchaseWhichThenReadsItsBalanceAgain) {
    Launch("mid");
    Open(Page::TRANSFER);
    Tap("WalletToGame/SwitchWallet");
    WaitFor("TopUpTokenModal");
    Tap("TopUpTokenModal/Close");
    Advance(1s);
    EXPECT_FALSE(IsShown("TopUpTokenModal"));

    FundSmartWallet("DRISK", 40);
    Await(CreateBuyTokensModal(Resolve<ModalFactory>(), "DRISK", "COIN"));
    Advance(1s);
    EXPECT_EQ(TextOf("BuyTokensModal/Pay/Amount"), "40");
    Tap("BuyTokensModal/TopUp");
    WaitFor("TopUpTokenModal");
    // Minted while the top-up is open. The purchase beneath it still shows 40, and closing the
    // top-up makes it read 40 + 25 = 65.
    FundSmartWallet("DRISK", 25);
    Tap("TopUpTokenModal/Close");
    Advance(1s);
    EXPECT_FALSE(IsShown("TopUpTokenModal"));
    EXPECT_EQ(TextOf("BuyTokensModal/Pay/Amount"), "65");
    Tap("BuyTokensModal/Close");
    Advance(1s);

    // The call still completes for a pair that cannot be converted; it just leaves no modal on the
    // screen.
    Await(CreateBuyTokensModal(Resolve<ModalFactory>(), "DRISK", "NOTHING"));
    Advance(1s);
    EXPECT_FALSE(IsShown("BuyTokensModal")) << "nothing converts into that";
}

TEST_F(Chain, BothFieldsFollowTheRateAndARefusedPurchaseReturnsToTheFilledModal) {
    Launch("mid");
    FundSmartWallet("DRISK", 40);
    Await(CreateBuyTokensModal(Resolve<ModalFactory>(), "DRISK", "COIN"));
    Advance(1s);
    // Looks the field up anew at each call, so it also reads the right one after the modal has
    // gone and come back.
    const auto field = [&](const char* path) { return Find(path).GetComponentInChildren<InputField>(); };
    EXPECT_TRUE(IsShown("BuyTokensModal/BuyDisabled"));
    EXPECT_EQ(TextOf("BuyTokensModal/RateInput"), "1") << "the rate is told for a single token";
    // One COIN costs 2 DRISK. Paying 7 would give 3.5, of which the whole 3 are shown; asking for
    // 4 sets the payment to 8.
    Type("BuyTokensModal/Pay", "7");
    Advance(1s);
    EXPECT_EQ(field("BuyTokensModal/Get").GetText(), "3");
    Type("BuyTokensModal/Get", "4");
    Advance(1s);
    EXPECT_EQ(field("BuyTokensModal/Pay").GetText(), "8");
    EXPECT_TRUE(IsShown("BuyTokensModal/Buy"));
    SavePicture("buy-coin");

    // The refusal is used up by the first purchase, so the second tap below goes through without
    // resetting anything.
    Backend().Fail(Sandbox::Fault::Refused, "Deposit");
    ExpectLoggedError("");
    Tap("BuyTokensModal/Buy");
    EXPECT_EQ(TextOf("Body"), "Failed to buy COIN");
    Tap("Confirm");
    Advance(1s);
    EXPECT_TRUE(IsShown("BuyTokensModal"));
    EXPECT_FALSE(IsShown("BuyTokenProcessModal"));
    EXPECT_EQ(field("BuyTokensModal/Pay").GetText(), "8");

    const double coins = Held("COIN");
    Tap("BuyTokensModal/Buy");
    WaitFor("BuyTokenProcessModal/Finished", 20s);
    EXPECT_EQ(Held("COIN"), coins + 4);
    // 40 less 8: the refused attempt took nothing.
    EXPECT_EQ(OnChain(SmartWallet(), "DRISK"), 32);
}

TEST_F(Chain, WithoutASmartWalletTheTokenShopAsksForAWalletAndAcceptsOnlyALinkedOne) {
    // Set ahead of the launch, so that it holds from the game's first moment.
    ReadyMadeWalletIsThisDevices = false;
    Launch("mid");
    Backend().As(Uid(), [](const Sandbox::Context& player) {
        // Takes away the smart wallets alone; wallets of other types stay with the account.
        std::erase_if(player.Own<Sandbox::AccountWallets>().Wallets,
                      [](const auto& wallet) { return wallet.Type == Sandbox::WalletType::SMART; });
    });
    TapTokenShop();
    WaitFor("ClaimOxtalIdModal");
    SavePicture("claim");
    TapTokenShop();
    // Counts the modals instead of asking whether one is shown, since two on top of each other
    // would look the same.
    EXPECT_EQ(static_cast<int>(Find("ModalCanvas").GetComponentsInChildren<ClaimOxtalIdModalView>().size()), 1)
        << "a second tap while the first runs opens nothing";

    Tap("LoginTarvo");
    Answer("Approve");
    EXPECT_EQ(TextOf("NotificationModal/Body"),
              "Please connect with a wallet that is already connected to your account");
    Tap("OkButton");
    EXPECT_TRUE(IsShown("ClaimOxtalIdModal")) << "the claim modal stays open";

    Tap("LinkWallet");
    Tap("WalletConnect");
    // Linking takes two approvals, where the login above took one.
    Answer("Approve", 2);
    EXPECT_TRUE(AdvanceUntil([&] { return !IsShown("ClaimOxtalIdModal"); }));
    Advance(1s);
    EXPECT_FALSE(IsShown("TopUpTokenModal")) << "a linked wallet is no smart wallet: the balance check fails";
    ExpectLoggedError("no smart wallet");

    TapTokenShop();
    EXPECT_TRUE(IsShown("ClaimOxtalIdModal")) << "the building takes taps again";
    // The same button that was refused above passes now that a wallet has been linked in between.
    Tap("LoginTarvo");
    Answer("Approve");
    EXPECT_TRUE(AdvanceUntil([&] { return !IsShown("ClaimOxtalIdModal"); })) << "a wallet that is linked passes";
}

// With no smart wallet to receive them, the tokens stay where they are and the filled modal stays open.
TEST_F(Chain, ATopUpWithoutASmartWalletSendsNothingAndKeepsTheModal) {
    Launch("mid");
    Backend().As(Uid(), [](const Sandbox::Context& player) {
        std::erase_if(player.Own<Sandbox::AccountWallets>().Wallets,
                      [](const auto& wallet) { return wallet.Type == Sandbox::WalletType::SMART; });
    });
    // Opened directly, because without a smart wallet the token shop would ask for one instead of
    // offering a top-up.
    Await(CreateTopUpTokenModal(Resolve<ModalFactory>(), "DRISK", "COIN", {}));
    const std::string external = ConnectTopUpSource();
    ASSERT_EQ(OnChain(external, "DRISK"), 1000);
    Type("TopUpAmount/Input", "1");
    Advance(1s);
    EXPECT_TRUE(IsShown("Send/Enabled")) << "a single token can be sent";
    Type("TopUpAmount/Input", "200");
    Advance(1s);
    ExpectLoggedError("no smart wallet");
    Tap("Send/Enabled");
    // The sheet's absence means something only after it has had time to appear, hence the two
    // seconds.
    Advance(2s);
    EXPECT_FALSE(IsShown("ApprovalSheet")) << "nothing is put to the wallet to sign";
    EXPECT_TRUE(IsShown("TopUpTokenModal"));
    EXPECT_EQ(Find("TopUpAmount/Input").GetComponentInChildren<InputField>().GetText(), "200");
    EXPECT_EQ(OnChain(external, "DRISK"), 1000);
}

// Sending to a wallet from an account that has none asks for one; a request closed unfinished says so and is not
// remembered, so the next asks again.
TEST_F(Chain, AWalletRequestClosedUnfinishedSaysSoAndTheNextAsksAgain) {
    Launch("mid");
    // Clears the address in the game's model alone, which is enough for the request below to ask
    // for a wallet.
    Resolve<AccountModel>().WalletAddress.Set("");
    auto& gate = Resolve<IWeb3Client>();
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Left running while the modal is closed and the notice confirmed, because the task
        // completes only after both.
        const auto linked = gate.EnsureWalletLinked();
        ASSERT_TRUE(AdvanceUntil([&] { return IsShown("ConnectModal"); }, 2s)) << attempt;
        Tap("ConnectModal/Close");
        ASSERT_TRUE(AdvanceUntil([&] { return IsShown("NotificationModal"); }, 2s)) << attempt;
        EXPECT_EQ(TextOf("NotificationModal/Body"), "Please connect your wallet to continue");
        Tap("OkButton");
        ASSERT_TRUE(AdvanceUntil([&] { return linked.IsCompleted(); }, 2s)) << attempt;
        // Giving up is an ordinary answer of false, not an exception.
        EXPECT_FALSE(linked.Result()) << attempt;
    }
}

TEST_F(Chain, WatchedTokensAndTheWalletAddressSurviveARestartAndTheProviderOpensInTheBrowser) {
    Launch("mid");
    Open(Page::TRANSFER);
    Tap("WatchTokens");
    Advance(1s);
    // Kept across the restart and compared as a whole list afterwards, so the order must survive
    // along with the symbols.
    const auto symbols = Resolve<WatchTokensModel>().Tokens().Items();
    EXPECT_GT(symbols.size(), 20u);
    EXPECT_TRUE(std::ranges::count(symbols, "DRISK"));
    Tap("WalletAddress/Copy");
    EXPECT_EQ(ThisDevice.Clipboard(), Resolve<AccountModel>().WalletAddress.Value());

    Restart();
    EXPECT_EQ(Resolve<WatchTokensModel>().Tokens().Items(), symbols);

    // The top-up is opened again only to reach its provider option; no tokens move in this part.
    Await(CreateTopUpTokenModal(Resolve<ModalFactory>(), "DRISK", "COIN", {}));
    Tap("ProviderOption");
    Advance(1s);
    ASSERT_FALSE(ThisDevice.OpenedUrls().empty());
    EXPECT_EQ(ThisDevice.OpenedUrls().back(), "https://id.fsl.example/authorize");
}

TEST_F(Chain, AnOnChainTokenRewardShowsItsIconAndTellsWhereToLearnAboutIt) {
    Launch("mid");
    ItemDTO item;
    item.Symbol = "DRISK";
    item.InfoUrl = "https://halvora.example/tokens/drisk";
    // The reward is built by hand and drawn straight onto the modal canvas, so no reward from the
    // server is needed.
    const auto token = std::make_shared<OnChainTokenModel>(item);
    Resolve<ItemFactory>().CreateItemRenderer(token, Find("ModalCanvas"));
    Advance(1s);
    Tap("TokenItem");
    Advance(1s);
    SavePicture("token-item");
    EXPECT_THAT(ShownTexts(), testing::Contains("DRISK is a token on the chain. Learn more at "
                                                "https://halvora.example/tokens/drisk"));
    // Even an exact clone with the same symbol is not merged into the first, so a list shows both.
    EXPECT_FALSE(token->Combine(*token->Clone())) << "two token rewards stay two";
}

TEST_F(Chain, APurchaseWhoseAnswerIsLostIsNotSentAgain) {
    Launch("mid");
    FundSmartWallet("DRISK", 40);
    Await(CreateBuyTokensModal(Resolve<ModalFactory>(), "DRISK", "COIN"));
    Type("BuyTokensModal/Pay", "10");
    Advance(1s);
    // The server carries out the purchase and only its reply is lost. A second sending would leave
    // 20 tokens instead of 30 and raise the request count to 2.
    Backend().Fail(Sandbox::Fault::LostReply, "Deposit");
    ExpectLoggedError("");
    Tap("BuyTokensModal/Buy");
    WaitFor("Confirm");
    EXPECT_EQ(OnChain(SmartWallet(), "DRISK"), 30) << "paid once, though the answer never came";
    EXPECT_EQ(Backend().CountRequests("mutation Deposit"), 1);
}

TEST_F(Chain, AFinishedPurchaseCanBeClosedEvenWithoutALinkToItsTransaction) {
    Launch("mid");
    const auto modal = Await(CreateBuyTokenProcessModal(Resolve<ModalFactory>(), "DRISK", "VORREL", 5));
    // Finished with a transaction for which no link is shown; the Done button must work all the
    // same.
    Await(modal->Finish("0x1234"));
    EXPECT_TRUE(IsShown("BuyTokenProcessModal/Finished"));
    EXPECT_FALSE(IsShown("TransactionLink"));
    Tap("BuyTokenProcessModal/Done");
    Advance(1s);
    EXPECT_FALSE(IsShown("BuyTokenProcessModal"));
}

TEST_F(Chain, TheSmartAccountModalStaysUntilTheAccountIsMadeAndThenGoesOnTheNextTap) {
    Launch("mid");
    const auto modal = Await(CreateSmartAccountCreationModal(Resolve<ModalFactory>()));
    Advance(1s);
    EXPECT_TRUE(IsShown("SmartAccountCreationModal/InProgress"));
    // A tap while the account is still being made must do nothing. The same tap after Finish
    // closes the modal.
    TapAt({270, 480});
    Advance(1s);
    EXPECT_TRUE(IsShown("SmartAccountCreationModal"));

    modal->Finish();
    Advance(0.5s);
    EXPECT_TRUE(IsShown("SmartAccountCreationModal/Finished"));
    EXPECT_FALSE(IsShown("SmartAccountCreationModal/InProgress"));
    TapAt({270, 480});
    Advance(1s);
    EXPECT_FALSE(IsShown("SmartAccountCreationModal"));
}

TEST_F(Chain, TheHistoryIsFetchedAgainOnlyAfterALongAbsence) {
    Launch("mid");
    Open(Page::TRANSFER);
    // Matches by a piece of the query's text, so it counts fetches of the history whatever fields
    // they ask for.
    const auto fetches = [&] { return Backend().CountRequests("transfers {"); };
    const int first = fetches();
    EXPECT_GE(first, 1);
    // The two absences lie on either side of the limit: 4 minutes bring no new fetch, 6 minutes
    // bring exactly one.
    for (const auto [away, more] : {std::pair(4min, 0), std::pair(6min, 1)}) {
        // Taken anew in each round, so the second absence is not measured against the first.
        const int before = fetches();
        SetFocus(false);
        Advance(away);
        SetFocus(true);
        Advance(2s);
        EXPECT_EQ(fetches(), before + more) << "away for " << away.count() << " min";
    }
}

TEST_F(Chain, TheHistoryListsTheNewestFirstDuringPlayAndAfterARestart) {
    Launch("mid");
    auto& client = Resolve<OnChainResourceClient>();
    // Goes through the client instead of the form, then waits 3 s for the block before the history
    // is read. Each withdrawal is thus settled before the next begins.
    const auto withdraw = [&](int amount) {
        Await(client.TransferToChain(amount, "FIRE", std::nullopt));
        Advance(3s);
        Await(client.GetTransferHistory());
        Advance(1s);
    };
    Open(Page::TRANSFER);
    // Three different amounts in rising order, so each row can be told apart and newest first
    // reads 7, 5, 3.
    for (const int amount : {3, 5, 7}) {
        withdraw(amount);
    }
    const auto newestFirst =
        testing::ElementsAre("Out to a wallet", "7", "Out to a wallet", "5", "Out to a wallet", "3");
    EXPECT_THAT(ShownTexts(Find("History")), newestFirst) << "during play";
    // The restart drops what the running game had gathered, so the list that follows is built from
    // a fresh load and must come out in the same order.
    Restart();
    Open(Page::TRANSFER);
    EXPECT_THAT(ShownTexts(Find("History")), newestFirst) << "after a restart";
}

} // namespace
} // namespace Trelk::Testing
