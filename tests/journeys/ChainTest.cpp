#include "backend/models/Repository.h"
#include "chain/clients/OnChainResourceClient.h"
#include "chain/clients/Web3Client.h"
#include "chain/models/ChainResourceModel.h"
#include "chain/models/WatchTokensModel.h"
#include "platform/storage/Preferences.h"
#include "state/models/AccountModel.h"
#include "support/Game.h"
#include "ui/models/PageModel.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

constexpr auto Friend = "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed";

class Chain : public Game {
protected:
    void Open(Page page) {
        Resolve<PageModel>().CurrentPage.Set(page);
        Advance(2s);
    }

    double OnChain(const std::string& address, const std::string& symbol) {
        return Await(Resolve<OnChainResourceClient>().FetchOnChainResourceByWalletAddress(address, symbol))
            ->Amount.Value();
    }

    void Answer(const std::string& button, int times = 1) {
        for (int sheet = 0; sheet < times; ++sheet) {
            Tap("ApprovalSheet/" + button);
        }
    }

    int HistoryRows() { return static_cast<int>(Find("History").Children().size()); }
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
    EXPECT_TRUE(IsShown("GameToWallet/TransferDisabled"));
    Type("GameToWallet/AmountInput", "2.7");
    Advance(1s);
    EXPECT_EQ(TextOf("GameToWallet/AmountInput"), "2") << "only whole tokens move";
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
    EXPECT_TRUE(AdvanceUntil([&] { return !IsShown("GameToWallet/Pending"); }, 40s));
    Sync();
    SavePicture("transfer-withdrawn");

    EXPECT_EQ(Backend().Balance("FIRE"), fire - 2);
    EXPECT_EQ(
        Resolve<AccountModel>().Resources.Find([](auto& r) { return r->Symbol.Value() == "FIRE"; })->Amount.Value(),
        fire - 2);
    EXPECT_EQ(OnChain(Friend, "FIRE"), 2);
    EXPECT_TRUE(IsShown("TransferRow/Done"));
    EXPECT_EQ(TextOf("GameToWallet/AmountInput"), "0");
    EXPECT_EQ(Tracked("withdraw").size(), 1u);
    const std::string stored = Resolve<Preferences>().GetString("watchingtokens");
    EXPECT_EQ(stored, R"({"_tokens":["FIRE"]})");
}

TEST_F(Chain, ADepositAsksForAWalletSurvivesARejectionAndIsCreditedOnceIndexed) {
    Launch("mid");
    Await(Resolve<IWeb3Client>().Disconnect());
    const double fire = Backend().Balance("FIRE");
    Open(Page::TRANSFER);

    Tap("WalletToGame/TransferDisabled");
    WaitFor("ConnectModal");
    Tap("ConnectModal/Close");
    EXPECT_EQ(TextOf("NotificationModal/Body"), "Please connect your wallet to continue");
    Tap("OkButton");
    Tap("WalletToGame/TransferDisabled");
    WaitFor("ConnectModal");
    Tap("MetaMask");
    Answer("Approve", 2);
    EXPECT_TRUE(AdvanceUntil([&] { return !IsShown("ConnectModal"); }));

    Tap("WalletToGame/Symbol");
    Tap("Choice_FIRE");
    Advance(1s);
    Tap("WalletToGame/Max");
    Advance(1s);
    EXPECT_EQ(TextOf("WalletToGame/AmountInput"), "50") << "the linked wallet's tokens can come in";

    Tap("WalletToGame/Transfer");
    Tap("OkButton");
    WaitFor("ApprovalSheet");
    SavePicture("deposit-sign");
    ExpectLoggedError("User rejected the request");
    Answer("Reject");
    EXPECT_TRUE(AdvanceUntil([&] { return IsShown("WalletToGame/TransferDisabled"); }, 5s))
        << "a rejected signature leaves the form usable";
    EXPECT_FALSE(IsShown("WalletToGame/Pending"));

    Tap("WalletToGame/Max");
    Advance(1s);
    Tap("WalletToGame/Transfer");
    Tap("OkButton");
    Answer("Approve");
    EXPECT_TRUE(IsShown("WalletToGame/Pending"));
    EXPECT_TRUE(IsShown("TransferRow/Pending")) << "a placeholder stands for the deposit";
    Answer("Approve");
    SavePicture("deposit-pending");
    EXPECT_TRUE(AdvanceUntil([&] { return !IsShown("WalletToGame/Pending"); }, 20s));
    Sync();
    SavePicture("deposit-done");
    EXPECT_EQ(Backend().Balance("FIRE"), fire + 50);
    EXPECT_TRUE(IsShown("TransferRow/Done"));
    EXPECT_FALSE(IsShown("TransferRow/Pending"));
    EXPECT_EQ(Tracked("deposit").size(), 1u);
}

} // namespace
} // namespace Trelk::Testing
