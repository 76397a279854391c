#include "auth/controllers/WalletController.h"
#include "chain/clients/OnChainResourceClient.h"
#include "chain/clients/Web3Client.h"
#include "chain/factories/ChainModals.h"
#include "sandbox/account/Account.h"
#include "sandbox/chain/Ledger.h"
#include "state/controllers/AccountController.h"
#include "state/controllers/MineController.h"
#include "state/models/AccountModel.h"
#include "state/models/ChainResourceModel.h"
#include "state/models/HalvoraModel.h"
#include "state/models/MineModel.h"
#include "support/Game.h"
#include "ui/factories/ModalFactory.h"
#include "ui/models/PageModel.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;
using Sandbox::Fault;

constexpr auto Friend = "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed";

class ValueFlowFaults;

/// Something that a player does to spend or move value, and the one figure that it takes away.
struct ValueFlow {
    std::string Name;
    /// Readies the account and the screen; runs before any fault is ordered.
    std::function<void(ValueFlowFaults&)> Prepare;
    /// Does it, as a player would.
    std::function<void(ValueFlowFaults&)> Act;
    /// What the server holds of the figure that it spends.
    std::function<double(ValueFlowFaults&)> Measure;
    /// How much of it one success takes.
    std::function<double(ValueFlowFaults&)> Price;
    /// How many of its first requests fail in turn: enough to reach the ones that move the value.
    int Requests = 3;
};

using Case = std::tuple<int, Fault, int>;

class ValueFlowFaults : public Game, public testing::WithParamInterface<Case> {
public:
    static const std::vector<ValueFlow>& Flows();

    void Open(Page page) {
        Resolve<PageModel>().CurrentPage.Set(page);
        Advance(2s);
    }

    /// The symbol that the flow spends, where it depends on the account.
    std::string Spent;

    MineModel& Mine() { return *Resolve<HalvoraModel>().GetMinesBySymbol("EARTH").at(0); }

    std::string SmartWallet() { return Resolve<WalletController>().SmartWalletAddress().value_or(""); }

    double OnChain(const std::string& address, const std::string& symbol) {
        return Await(Resolve<OnChainResourceClient>().FetchOnChainResourceByWalletAddress(address, symbol))
            ->Amount.Value();
    }

    /// Signs what the outside wallet is asked to sign.
    void Approve(int times) {
        for (int sheet = 0; sheet < times; ++sheet) {
            Tap("ApprovalSheet/Approve");
        }
    }

    int SkillPoints() {
        int points = 0;
        Backend().As(Uid(),
                     [&](const Sandbox::Context& player) { points = player.Own<Sandbox::Account>().SkillPoints; });
        return points;
    }
};

const std::vector<ValueFlow>& ValueFlowFaults::Flows() {
    static const std::vector<ValueFlow> flows{
        {.Name = "Batch",
         .Prepare = [](ValueFlowFaults& game) { game.Spent = game.Mine().CurrentUpgradeCost()->Symbol.Value(); },
         .Act =
             [](ValueFlowFaults& game) {
                 game.Resolve<MineController>().UpgradeMine(game.Mine());
                 game.Sync();
             },
         .Measure = [](ValueFlowFaults& game) { return game.Backend().Balance(game.Spent); },
         .Price = [](ValueFlowFaults& game) { return game.Mine().CurrentUpgradeCost()->Amount.Value(); },
         // The upgrade travels in one batch.
         .Requests = 1},
        {.Name = "Trade",
         .Prepare = [](ValueFlowFaults& game) { game.Open(Page::EXCHANGE); },
         .Act =
             [](ValueFlowFaults& game) {
                 game.Type("ExchangePage/Give", "2.5");
                 game.Advance(1s);
                 game.Tap("ExchangePage/Swap");
                 game.Advance(10s);
             },
         .Measure = [](ValueFlowFaults& game) { return game.Backend().Balance("EARTH"); },
         .Price = [](ValueFlowFaults&) { return 2.5; }},
        {.Name = "Mint",
         .Prepare =
             [](ValueFlowFaults& game) {
                 game.Backend().Give("EARTH", 200000);
                 game.Backend().Give("COIN", 5000);
                 game.Resolve<AccountController>().RequestAccountUpdate();
                 game.Sync();
                 game.Open(Page::BANK);
             },
         .Act =
             [](ValueFlowFaults& game) {
                 game.Type("Invest_EARTH/Amount/Input", "150000");
                 game.Advance(1s);
                 game.Tap("Invest_EARTH/Invest/Enabled");
                 game.Advance(10s);
             },
         .Measure = [](ValueFlowFaults& game) { return game.Backend().Balance("EARTH"); },
         .Price = [](ValueFlowFaults&) { return 150000.0; }},
        {.Name = "Withdrawal",
         .Prepare = [](ValueFlowFaults& game) { game.Open(Page::TRANSFER); },
         .Act =
             [](ValueFlowFaults& game) {
                 game.Tap("GameToWalletTab");
                 game.Advance(1s);
                 game.Type("GameToWallet/AmountInput", "2");
                 game.Type("GameToWallet/WalletAddress", Friend);
                 game.Tap("GameToWallet/Transfer");
                 game.Tap("OkButton");
                 std::ignore = game.AdvanceUntil([&] { return !game.IsShown("GameToWallet/Pending"); }, 40s);
             },
         .Measure = [](ValueFlowFaults& game) { return game.Backend().Balance("FIRE"); },
         .Price = [](ValueFlowFaults&) { return 2.0; }},
        {.Name = "Deposit",
         .Prepare =
             [](ValueFlowFaults& game) {
                 game.Await(game.Resolve<IWeb3Client>().Disconnect());
                 game.Open(Page::TRANSFER);
                 game.Tap("WalletToGame/TransferDisabled");
                 game.WaitFor("ConnectModal");
                 game.Tap("MetaMask");
                 game.Approve(2);
                 std::ignore = game.AdvanceUntil([&] { return !game.IsShown("ConnectModal"); });
                 game.Spent = game.Await(game.Resolve<IWeb3Client>().GetConnectedWalletAddress());
                 game.Tap("WalletToGame/Symbol");
                 game.Tap("Choice_FIRE");
                 game.Advance(1s);
                 game.Type("WalletToGame/AmountInput", "2");
                 game.Advance(1s);
             },
         .Act =
             [](ValueFlowFaults& game) {
                 game.Tap("WalletToGame/Transfer");
                 game.Tap("OkButton");
                 game.Approve(2);
                 std::ignore = game.AdvanceUntil([&] { return !game.IsShown("WalletToGame/Pending"); }, 40s);
             },
         .Measure = [](ValueFlowFaults& game) { return game.OnChain(game.Spent, "FIRE"); },
         .Price = [](ValueFlowFaults&) { return 2.0; },
         // Three reads, then two transactions of five calls each: the approval, and the deposit into the escrow.
         .Requests = 13},
        {.Name = "Skill",
         .Prepare =
             [](ValueFlowFaults& game) {
                 game.Backend().As(game.Uid(), [](const Sandbox::Context& player) {
                     player.Own<Sandbox::Account>().SkillPoints = 17;
                 });
                 game.Restart();
                 game.Open(Page::WORKSHOP);
                 game.Tap("Skill_CLAY/Upgrade");
             },
         .Act =
             [](ValueFlowFaults& game) {
                 game.Tap("WorkshopSkillUpgradeModal/Buy");
                 game.Advance(2s);
             },
         .Measure = [](ValueFlowFaults& game) { return static_cast<double>(game.SkillPoints()); },
         .Price = [](ValueFlowFaults&) { return 1.0; },
         // The purchase is one mutation.
         .Requests = 1},
        {.Name = "Purchase",
         .Prepare =
             [](ValueFlowFaults& game) {
                 const auto wallet = game.SmartWallet();
                 game.Backend().As(game.Uid(), [&](const Sandbox::Context& player) {
                     Sandbox::Ledger(player).Mint("DRISK", wallet, Sandbox::Ledger::ToUnits(40));
                 });
                 game.Await(CreateBuyTokensModal(game.Resolve<ModalFactory>(), "DRISK", "COIN"));
                 game.Type("BuyTokensModal/Pay", "10");
                 game.Advance(1s);
             },
         .Act =
             [](ValueFlowFaults& game) {
                 game.Tap("BuyTokensModal/Buy");
                 game.Advance(10s);
             },
         .Measure = [](ValueFlowFaults& game) { return game.OnChain(game.SmartWallet(), "DRISK"); },
         .Price = [](ValueFlowFaults&) { return 10.0; }},
    };
    return flows;
}

// The Nth request after the tap fails, before the server has acted on it or after. Whatever the screen then does,
// the player closes it and ends in the town with the figure as it was or as one success leaves it, never lower,
// and with every balance as the server holds it.
TEST_P(ValueFlowFaults, EndsInTheOldStateOrTheNewAndNeverChargesTwice) {
    const auto& [flowIndex, fault, skip] = GetParam();
    const auto& flow = Flows().at(flowIndex);
    // Both faults answer 502 with this body, which each client words in its own way.
    AllowLoggedError("502");
    AllowLoggedError("A scripted fault");
    Launch("mid");
    flow.Prepare(*this);
    const double price = flow.Price(*this);
    const double before = flow.Measure(*this);
    ASSERT_GE(before, price) << "the account can afford it once";

    const auto sent = Backend().Requests().size();
    const int dealt = Backend().FaultsDealt();
    if (skip >= 0) {
        Backend().Fail(fault, "", 1, skip);
    }
    try {
        flow.Act(*this);
    } catch (const std::exception& error) {
        // A failure may take away the screen that the next tap needs; that is a way for the flow to end.
        RecordProperty("interrupted", error.what());
    }
    if (skip >= 0) {
        // A fault past the flow's last request would leave a run without one, which proves nothing.
        EXPECT_EQ(Backend().FaultsDealt(), dealt + 1) << flow.Name << " never reached its request " << skip + 1;
    }
    Backend().ClearFaults();
    if (const auto requests = Backend().Requests(); skip >= 0 && requests.size() > sent + skip) {
        const auto& failed = requests[sent + skip];
        const auto& what = failed.Body.empty() ? failed.Parameter("query") : failed.Body;
        RecordProperty("failed", failed.Path + " " + what.substr(0, 80));
    }
    ReturnToTown();

    const double after = flow.Measure(*this);
    if (skip < 0) {
        EXPECT_NEAR(after, before - price, 1e-6) << flow.Name << " without a fault takes its price once";
    }
    EXPECT_TRUE(after == before || std::abs(before - price - after) < 1e-6)
        << flow.Name << ": held " << before << ", then " << after << ", one success costs " << price;
    EXPECT_TRUE(IsInTown());
    ExpectBalancesAgree();
}

std::string NameOf(const testing::TestParamInfo<Case>& info) {
    const auto& [flowIndex, fault, skip] = info.param;
    if (skip < 0) {
        return ValueFlowFaults::Flows().at(flowIndex).Name + "_WithoutAFault";
    }
    return fmt::format("{}_{}_Request{}", ValueFlowFaults::Flows().at(flowIndex).Name,
                       fault == Fault::BadGateway ? "Before" : "After", skip + 1);
}

/// Each flow once without a fault, and then with each of its first requests failing before and after the server acts.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (int flow = 0; flow < std::ssize(ValueFlowFaults::Flows()); ++flow) {
        cases.emplace_back(flow, Fault::BadGateway, -1);
        for (const Fault fault : {Fault::BadGateway, Fault::LostReply}) {
            for (int skip = 0; skip < ValueFlowFaults::Flows().at(flow).Requests; ++skip) {
                cases.emplace_back(flow, fault, skip);
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryFlow, ValueFlowFaults, testing::ValuesIn(Cases()), NameOf);

} // namespace
} // namespace Trelk::Testing
