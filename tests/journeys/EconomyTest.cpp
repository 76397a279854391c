/*
 * Takes a player through the economy pages: swaps on the exchange, the trade that buys what an
 * upgrade lacks, the shop, the vault and the bank. A typical test launches an account, opens a
 * page through the page model, acts by typing and tapping, and lets simulated time pass until a
 * trade settles. It then compares three places that must agree: the screen, the client's models
 * and the sandbox server. Some tests change the server's account and must sync or restart before
 * the client sees it; others change the client's models directly, to get exact sums or states that
 * are hard to reach by play.
 */
#include "app/models/GameFeaturesModel.h"
#include "economy/factories/BankFactory.h"
#include "economy/factories/EconomyModals.h"
#include "economy/factories/VaultFactory.h"
#include "economy/models/ExchangeModel.h"
#include "economy/models/TradeModels.h"
#include "economy/models/VaultModels.h"
#include "sandbox/account/Account.h"
#include "sandbox/core/Faults.h"
#include "state/controllers/AccountController.h"
#include "state/controllers/MineController.h"
#include "state/models/AccountModel.h"
#include "state/models/HalvoraModel.h"
#include "state/models/MineModel.h"
#include "support/Game.h"
#include "support/LoggedErrors.h"
#include "town/factories/TownModals.h"
#include "ui/factories/ModalFactory.h"
#include "ui/models/PageModel.h"
#include "world/factories/BuildingModals.h"
#include "world/models/PlayerBaseModel.h"
#include "world/views/buildings/AbstractBuildingReactiveView.h"

#include <cmath>
#include <regex>
#include <set>

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;
using testing::Contains;

// There is no common launch, because the tests need different accounts: each one launches its own
// before it opens a page or reads a balance.
class Economy : public Game {
protected:
    // Sets the page directly, without the buttons that lead there, and gives it two seconds to
    // come up and load. The checks that follow a call rely on that wait.
    void Open(Page page) {
        Resolve<PageModel>().CurrentPage.Set(page);
        Advance(2s);
    }

    // What the client believes is held. The server's own figure comes from Backend().Balance and
    // may differ until a sync.
    double Held(const std::string& symbol) { return GetValueBySymbol(Resolve<AccountModel>().Resources, symbol); }

    /// A mid-game account with 200400 earth and coins to match, on the bank's page.
    void OpenTheBankWithEnoughToInvest() {
        Backend("mid");
        Launch("mid");
        // The gifts go to the server alone; the update and the sync bring them to the client. The
        // account has 400 earth of its own, hence 200400, a sum that the bank tests subtract from.
        Backend().Give("EARTH", 200000);
        Backend().Give("COIN", 5000);
        Resolve<AccountController>().RequestAccountUpdate();
        Sync();
        Open(Page::BANK);
    }

    void TapBuilding(const std::string& name) {
        // Calls the click handler itself, so the building need not be in the camera's view, and
        // finds it even while its view is inactive.
        Find(name).GetComponentInChildren<AbstractBuildingReactiveView>(Inactive::Include)->OnBuildingClick();
        Advance(1s);
    }
};

TEST_F(Economy, ASwapTakesTheInputAtOnceAndBringsTheOutputWhenItSettles) {
    Launch("mid");
    Open(Page::EXCHANGE);
    SavePicture("exchange");
    EXPECT_TRUE(IsShown("ExchangePage/Prices"));
    const double earth = Held("EARTH");
    const double coins = Held("COIN");

    Type("ExchangePage/Give", "2.5");
    Advance(1s);
    SavePicture("exchange-quote");
    EXPECT_TRUE(IsShown("ExchangePage/Swap"));
    EXPECT_THAT(TextOf("ExchangePage/Impact"), testing::EndsWith(" %"));
    EXPECT_THAT(TextOf("ExchangePage/Rate"),
                testing::MatchesRegex("1<sprite name=earth> = [0-9]+\\.[0-9]{5}<sprite name=coin>"));

    Tap("ExchangePage/Swap");
    Advance(0.5s);
    SavePicture("exchange-pending");
    EXPECT_TRUE(IsShown("ExchangePage/PendingTrades"));
    // Looks the row up at each call, so the colour is the one shown at that moment and not that of
    // an earlier state.
    const auto rowTint = [&] {
        return Image(Find("ExchangePage/PendingTrades/TradeRow(Clone)/Background")).GetColor();
    };
    const auto rowAlpha = [&] { return rowTint().A; };
    EXPECT_FLOAT_EQ(rowAlpha(), 0.4f) << "a pending trade's row is faded";
    // Kept to show later that settling changes the opacity alone: 0.4 becomes 1 and the colour
    // stays.
    const Color pendingTint = rowTint();
    // The input is booked out before the trade settles, so the player cannot spend it twice; the
    // coins must not move yet.
    EXPECT_DOUBLE_EQ(Held("EARTH"), earth - 2.5);
    EXPECT_DOUBLE_EQ(Held("COIN"), coins);

    // The sandbox's block comes before the client's first look, 2 s after the trade; the row shows that it is done.
    EXPECT_TRUE(AdvanceUntil([&] { return IsShown("ExchangePage/PendingTrades/TradeRow(Clone)/Completed"); }, 2.5s));
    EXPECT_FLOAT_EQ(rowAlpha(), 1);
    EXPECT_EQ(rowTint(), pendingTint.WithAlpha(1)) << "the settled row keeps its colour";
    SavePicture("exchange-done");
    EXPECT_TRUE(AdvanceUntil([&] { return !IsShown("ExchangePage/PendingTrades"); }, 1.5s));
    Sync();
    SavePicture("exchange-settled");
    EXPECT_FALSE(IsShown("ExchangePage/PendingTrades"));
    EXPECT_GT(Held("COIN"), coins);
    EXPECT_DOUBLE_EQ(Held("EARTH"), earth - 2.5);
    EXPECT_DOUBLE_EQ(Backend().Balance("COIN"), Held("COIN"));

    Tap("ExchangePage/History/TradeRow(Clone)");
    SavePicture("exchange-history");
    ASSERT_EQ(ThisDevice.OpenedUrls().size(), 1u);
    EXPECT_THAT(ThisDevice.OpenedUrls()[0], testing::HasSubstr("/tx/0x"));

    // Counted before the page is left, so that the difference is what one return to the exchange
    // costs: a single fetch of the on-chain balances.
    const int onChainFetches = Backend().CountRequests("resourcesOnChain");
    Open(Page::HALVORA);
    Open(Page::EXCHANGE);
    EXPECT_EQ(Backend().CountRequests("resourcesOnChain"), onChainFetches + 1);

    // The net worth counts the base symbol as it stands and every other resource at its price, and follows both.
    const auto& prices = *Resolve<ExchangeModel>().CurrentPriceList.Value();
    auto& account = Resolve<AccountModel>();
    // From here on the client's own models are edited, which gives round sums. All prices and then
    // all amounts are set to zero first, so that nothing but the two resources below adds to the
    // total.
    for (const auto& price : prices.Prices) {
        price->Amount.Set(0);
    }
    const auto hold = [&](const std::string& symbol, double amount) {
        account.Resources.Find([&](const auto& resource) { return resource->Symbol.Value() == symbol; })
            ->Amount.Set(amount);
    };
    for (const auto& resource : account.Resources) {
        resource->Amount.Set(0);
    }
    // The base symbol has no price applied: 5 + 10 * 2 = 25. A dearer earth then gives 5 + 10 * 3
    // = 35, and more of it 5 + 20 * 3 = 65.
    hold(prices.BaseSymbol, 5);
    hold("EARTH", 10);
    prices.GetBySymbol("EARTH")->Amount.Set(2);
    Step();
    EXPECT_EQ(TextOf("ExchangePage/NetWorth"), "Everything you hold: 25");
    prices.GetBySymbol("EARTH")->Amount.Set(3);
    Step();
    EXPECT_EQ(TextOf("ExchangePage/NetWorth"), "Everything you hold: 35");
    hold("EARTH", 20);
    Step();
    EXPECT_EQ(TextOf("ExchangePage/NetWorth"), "Everything you hold: 65");
    // Without a price list nothing can be valued.
    const auto list = Resolve<ExchangeModel>().CurrentPriceList.Value();
    Resolve<ExchangeModel>().CurrentPriceList.Set(nullptr);
    // The amount changes while there is no list. Once the list is back, the total must use the new
    // amount, 5 + 30 * 3 = 95, and not the 20 from before.
    hold("EARTH", 30);
    Step();
    EXPECT_EQ(TextOf("ExchangePage/NetWorth"), "Everything you hold: 0");
    Resolve<ExchangeModel>().CurrentPriceList.Set(list);
    Step();
    EXPECT_EQ(TextOf("ExchangePage/NetWorth"), "Everything you hold: 95");
    // The price is taken out of the list that is already in use, without setting a new list. The
    // total must notice that too, and falls to the 5 of the base symbol.
    list->Prices.Remove(list->GetBySymbol("EARTH"));
    Step();
    EXPECT_EQ(TextOf("ExchangePage/NetWorth"), "Everything you hold: 5") << "a resource without a price counts nothing";
    account.Resources.RemoveAt(
        account.Resources.FindIndex([](const auto& held) { return held->Symbol.Value() == "EARTH"; }));
    Step();
    EXPECT_EQ(TextOf("ExchangePage/NetWorth"), "Everything you hold: 5")
        << "a resource that leaves is no longer counted";
}

TEST_F(Economy, TheCoinsThatAQuoteOffersReadAsTheTradeBooksThem) {
    Launch("mid");
    Open(Page::EXCHANGE);
    const double coins = Held("COIN");
    // An amount of earth whose coins have a thousandth of 6 or more, which rounded to the nearest reads one
    // hundredth more than was bought.
    double offered = 0;
    // Tries 1.1, 1.2 and so on up to 29.9 earth and stops at the first amount that fits. Counting
    // in whole tenths keeps the steps from adding up rounding errors.
    for (int tenths = 11; tenths < 300 && offered == 0; ++tenths) {
        const double earth = tenths / 10.0;
        Type("ExchangePage/Give", fmt::format("{}", earth));
        Advance(1s);
        std::smatch rate;
        const std::string line = TextOf("ExchangePage/Rate");
        // Takes the number between the equals sign and the coin's sprite tag, which is the coins
        // for one earth.
        ASSERT_TRUE(std::regex_search(line, rate, std::regex("= ([0-9.]+)<")));
        const double hundredths = std::stod(rate[1]) * earth * 100;
        // With 1.2 earth at a rate of 0.31400, say, the quote is 0.3768 coins, or 37.68
        // hundredths. The rest of 0.68 fits: cut off it reads 0.37, rounded 0.38. The rate shows
        // five decimals, so at 29.9 earth the product can be off by about 0.015 hundredths;
        // staying below 0.9 keeps that from reaching the next hundredth.
        if (const double rest = hundredths - std::floor(hundredths); rest > 0.6 && rest < 0.9) {
            offered = std::stod(rate[1]) * earth;
        }
    }
    // Without a fitting amount the checks below would prove nothing, so the test ends here.
    ASSERT_GT(offered, 0);
    // Read before the swap, because the field belongs to the quote; the finished trade's row must
    // later show the very same text.
    const std::string quoted = Find("ExchangePage/Get").Get("text").As<std::string>();

    Tap("ExchangePage/Swap");
    ASSERT_TRUE(AdvanceUntil([&] { return IsShown("ExchangePage/History/TradeRow(Clone)/Completed"); }, 5s));
    Sync();
    // The tolerance is for the five decimals of the rate, which leave an error of at most about
    // 0.00015 coins here.
    EXPECT_NEAR(Held("COIN") - coins, offered, 1e-3) << "the trade booked what was quoted";
    EXPECT_EQ(TextOf("ExchangePage/History/TradeRow(Clone)/Received"), quoted);

    // Coins the other way bring thousands of earth: the field stays a whole number that the player can edit.
    Tap("ExchangePage/SwapDirection");
    for (const char* given : {"20", "200"}) {
        Type("ExchangePage/Give", given);
        Advance(1s);
        const std::string earth = Find("ExchangePage/Get").Get("text").As<std::string>();
        // Four to six digits and nothing else: a separator, a decimal point or a short form such
        // as 12k would fail, since the whole text has to match.
        EXPECT_TRUE(std::regex_match(earth, std::regex("[0-9]{4,6}"))) << given << " coins bring " << earth;
    }
}

TEST_F(Economy, TheExchangeBuildingOpensTheFirstEconomyPageThatIsOn) {
    Launch("mid");
    auto& features = Resolve<GameFeaturesModel>();
    // Switches a feature by putting in a new model under its name, as an update of the features
    // would, while the game is running.
    const auto set = [&](const std::string& name, bool active) {
        features.Upsert(std::make_shared<GameFeatureModel>(GameFeatureModel{name, active}));
    };
    TapBuilding("ExchangeBuilding");
    EXPECT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::EXCHANGE);
    // Left by its bank tab, the exchange raises its own tab again when the building opens it once more.
    Tap("ExchangePage/BankTab");
    Advance(2s);
    Open(Page::HALVORA);
    TapBuilding("ExchangeBuilding");
    SavePicture("exchange-again");
    EXPECT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::EXCHANGE);
    EXPECT_TRUE(Find("ExchangePage/ExchangeTab").Get("checked").As<bool>());
    EXPECT_FALSE(Find("ExchangePage/BankTab").Get("checked").As<bool>());

    // Back to the town first: the building has to lead to a page, and that shows only if the page
    // is not open already.
    Open(Page::HALVORA);
    set("EXCHANGE", false);
    TapBuilding("ExchangeBuilding");
    EXPECT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::TRANSFER);
    // The transfer page keeps the building's tabs, so the other pages are a tap away; the exchange's is grey now.
    EXPECT_FALSE(IsShown("TransferPage/ExchangeTab"));
    EXPECT_TRUE(IsShown("TransferPage/ExchangeTabOff"));
    EXPECT_FALSE(IsShown("TransferPage/TransferTabOff")) << "a page that is on has no grey tab";
    EXPECT_FALSE(IsShown("TransferPage/BankTabOff"));
    Tap("TransferPage/BankTab");
    Advance(2s);
    EXPECT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::BANK);

    Open(Page::HALVORA);
    set("TRANSFER", false);
    set("LIQUIDITY_POOL", false);
    // The exchange was switched off above, so none of the three features is left on. The building
    // must then leave the page as it is and say why, both in the log and on the screen.
    ExpectLoggedError("No economy features enabled");
    TapBuilding("ExchangeBuilding");
    SavePicture("exchange-building-off");
    EXPECT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::HALVORA);
    EXPECT_THAT(ShownTexts(), Contains("No economy features enabled"));
    // The tap has already waited one second, so this check falls at about 4.5 seconds and the last
    // one at about 5.5, on either side of the five.
    Advance(3.5s);
    EXPECT_TRUE(IsShown("TextHint")) << "the note stays five seconds";
    Advance(1s);
    EXPECT_FALSE(IsShown("TextHint"));
}

TEST_F(Economy, AnUpgradeThatCostsMoreThanIsHeldBuysTheRestWithOneTap) {
    Launch("mid");
    const auto mine = Resolve<HalvoraModel>().Mines[0];
    const auto cost = mine->CurrentUpgradeCost();
    const std::string symbol = cost->Symbol.Value();
    // The underscore is there because short is a keyword.
    const double short_ = 20;
    // Sets the server's balance to 20 less than the upgrade costs. The restart makes the client
    // load it, so the shortfall is real on both sides and the trade can go through.
    Backend().As(Uid(), [&](const Sandbox::Context& player) {
        player.Own<Sandbox::Account>().Balances[symbol] = cost->Amount.Value() - short_;
    });
    Restart();
    // The coins that the purchase is paid with; with too few of them the offer could not be taken.
    EXPECT_EQ(TextOf("ZibCoinDisplay/Amount"), "250");

    Await(CreateUpgradeMineModal(Resolve<ModalFactory>(), mine, Resolve<MineController>()));
    Advance(1s);
    SavePicture("missing-resource-trade");
    EXPECT_TRUE(IsShown("MissingResourceTrade/BuyMissing"));
    EXPECT_TRUE(IsShown("UpgradeDisabled"));
    EXPECT_THAT(TextOf("MissingResourceTrade/Missing"), testing::StartsWith("20"));

    Tap("MissingResourceTrade/BuyMissing/Enabled");
    Advance(0.5s);
    EXPECT_TRUE(IsShown("MissingResourceTrade/Pending"));
    // Time for the trade to settle, a sync for the new balance, and then time for the offer to
    // leave the modal.
    Advance(8s);
    Sync();
    Advance(3s);
    SavePicture("missing-resource-bought");
    EXPECT_FALSE(IsShown("MissingResourceTrade"));
    EXPECT_TRUE(IsShown("Upgrade"));
    EXPECT_GE(Held(symbol), cost->Amount.Value());
    // The trade buys exactly what was missing, and is told apart from the exchange page's as the mine's upgrade.
    const auto trades = Tracked("trade");
    ASSERT_EQ(trades.size(), 1u);
    EXPECT_EQ(trades[0]["trade_source"]["string"], "MineUpgrade");
    EXPECT_EQ(trades[0]["output_symbol"]["string"], symbol);
    EXPECT_DOUBLE_EQ(trades[0]["output_amount"]["double"].AsDouble(), short_) << trades[0].ToString();
}

TEST_F(Economy, AMissingResourceTradeThatTheServerRefusesShowsItsFailureAndBuysNothing) {
    Launch("mid");
    const auto mine = Resolve<HalvoraModel>().Mines[0];
    const auto cost = mine->CurrentUpgradeCost();
    const auto held = GetBySymbol(Resolve<AccountModel>().Resources, cost->Symbol.Value());
    // Lowered in the client alone, which is enough for the offer to appear. No sync may follow, or
    // the server's higher amount would take its place.
    held->Amount.Set(cost->Amount.Value() - 20);
    const double coins = Held("COIN");
    Await(CreateUpgradeMineModal(Resolve<ModalFactory>(), mine, Resolve<MineController>()));
    Advance(1s);
    // Set after the modal has opened and aimed at the trade by name, so the quote still arrives
    // and the tap is what fails.
    Backend().Fail(Sandbox::Fault::Refused, "ExecuteTrade");
    ExpectLoggedError("could not be bought");
    Tap("MissingResourceTrade/BuyMissing/Enabled");
    Advance(1s);
    EXPECT_TRUE(IsShown("MissingResourceTrade/Failed"));
    EXPECT_FALSE(IsShown("MissingResourceTrade/Pending"));
    EXPECT_FALSE(IsShown("MissingResourceTrade/BuyMissing"));
    EXPECT_TRUE(IsShown("UpgradeDisabled"));
    // Neither side of the trade may be booked: the resource is still 20 short and the coins are
    // untouched.
    EXPECT_EQ(held->Amount.Value(), cost->Amount.Value() - 20);
    EXPECT_EQ(Held("COIN"), coins);
    EXPECT_TRUE(Tracked("trade").empty());
}

// A single unit short is offered, even when it costs a single coin; an upgrade that is paid for in full offers nothing.
TEST_F(Economy, AMissingResourceTradeOffersEvenASingleUnitForASingleCoin) {
    Launch("mid");
    const auto mine = Resolve<HalvoraModel>().Mines[0];
    const auto cost = mine->CurrentUpgradeCost();
    const std::string symbol = cost->Symbol.Value();
    const auto held = GetBySymbol(Resolve<AccountModel>().Resources, symbol);
    // A quote of one coin for one unit, the smallest offer there can be. Doubled braces are
    // literal ones to the formatter; the single pair takes the symbol.
    const std::string reply = fmt::format(R"({{"data": {{"exactOutputQuote": {{"type": "EXACT_OUTPUT",
        "input": {{"symbol": "COIN", "amount": 1}}, "output": {{"symbol": "{}", "amount": 1}}}}}}}})",
                                          symbol);
    // Replaces just the texts that mention the quote and hands the others on unchanged, so the
    // rest of the modal loads as usual.
    Backend().DamageReplies(
        [reply](const std::string& text) { return text.find("exactOutputQuote") != std::string::npos ? reply : text; });
    held->Amount.Set(cost->Amount.Value() - 1);
    Await(CreateUpgradeMineModal(Resolve<ModalFactory>(), mine, Resolve<MineController>()));
    Advance(1s);
    EXPECT_TRUE(IsShown("MissingResourceTrade/BuyMissing"));
    // A 1 followed by something that is not a digit or a separator: 10, 1.5 and 1,000 all fail,
    // while a sprite tag after the number is fine.
    EXPECT_THAT(TextOf("MissingResourceTrade/Missing"), testing::MatchesRegex("1[^0-9.,].*"));
    EXPECT_TRUE(IsShown("MissingResourceTrade/Price"));
    EXPECT_THAT(TextOf("MissingResourceTrade/Price"), testing::MatchesRegex("1[^0-9.,].*"));
    Backend().DamageReplies({});

    // The old modal must go first, or the lookups below could find its offer instead of the new
    // one's.
    Resolve<ModalFactory>().CloseAllModals();
    Step();
    // Holding exactly the cost is the boundary: it counts as enough, and the upgrade is open.
    held->Amount.Set(cost->Amount.Value());
    Await(CreateUpgradeMineModal(Resolve<ModalFactory>(), mine, Resolve<MineController>()));
    Advance(1s);
    EXPECT_FALSE(IsShown("MissingResourceTrade")) << "nothing is missing";
    EXPECT_TRUE(IsShown("Upgrade"));

    // A resource that the market does not price cannot be bought: no quote is asked for.
    Resolve<ModalFactory>().CloseAllModals();
    Step();
    auto& prices = *Resolve<ExchangeModel>().CurrentPriceList.Value();
    // The price goes before the modal is made, since the modal decides by it whether to offer a
    // trade. One unit is short again, so the lack of a price is the sole reason for no offer.
    prices.Prices.Remove(prices.GetBySymbol(symbol));
    held->Amount.Set(cost->Amount.Value() - 1);
    const int quotes = Backend().CountRequests("exactOutputQuote");
    Await(CreateUpgradeMineModal(Resolve<ModalFactory>(), mine, Resolve<MineController>()));
    Advance(1s);
    EXPECT_FALSE(IsShown("MissingResourceTrade"));
    EXPECT_EQ(Backend().CountRequests("exactOutputQuote"), quotes);
}

TEST_F(Economy, TheShopOpensAtItsLevelAndTheHudCoinFollowsTheBalance) {
    Launch("new");
    SavePicture("shop-locked");
    EXPECT_TRUE(IsShown("ShopButton/Locked"));
    EXPECT_FALSE(IsShown("ShopButton/Open"));
    EXPECT_EQ(TextOf("ShopButton/LockLevel"), "7");
    EXPECT_EQ(TextOf("ZibCoinDisplay/Amount"), "0");

    Backend().Give("COIN", 1234);
    // The gift is known to the server alone; the HUD shows it after the update has been synced.
    Resolve<AccountController>().RequestAccountUpdate();
    Sync();
    EXPECT_EQ(TextOf("ZibCoinDisplay/Amount"), "1,234");
    Tap("ZibCoinDisplay");
    Advance(1s);
    SavePicture("coin-tooltip");
    EXPECT_THAT(ShownTexts(), Contains(testing::HasSubstr("from level 8")));

    // Index 6 opens the lock that reads 7, so the level shown is one more than the index.
    Resolve<AccountModel>().LevelIndex.Set(6);
    Step();
    EXPECT_TRUE(IsShown("ShopButton/Open"));
    EXPECT_TRUE(IsShown("ShopButton/LockLevel"));
    EXPECT_EQ(TextOf("ShopButton/LockLevel"), "7");
}

TEST_F(Economy, TheShopBuildingShowsTheAccountIdAndItsQuests) {
    Launch("mid");
    Tap("ShopButton/Open");
    Advance(1s);
    SavePicture("shop-page");
    EXPECT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::SHOP);
    Open(Page::HALVORA);

    TapBuilding("ShopBuilding");
    SavePicture("get-more-tickets");
    EXPECT_EQ(TextOf("GetMoreTicketsModal/AccountId"), Uid());
    Tap("GetMoreTicketsModal/AccountIdQuest");
    Tap("GetMoreTicketsModal/SpendGriselQuest");
    EXPECT_EQ(ThisDevice.OpenedUrls().size(), 2u);
}

TEST_F(Economy, AVaultSlotIsUnlockedFillsUpAndIsClaimedIntoTheAccount) {
    Launch("mid");
    Open(Page::VAULT);
    SavePicture("vault");
    EXPECT_TRUE(IsShown("VaultSlot_EARTH/Unlock"));
    EXPECT_FALSE(IsShown("VaultSlot_EARTH/Locked")) << "a slot is open to unlock from its own level";
    EXPECT_TRUE(IsShown("VaultSlot_CLAY/Locked"));
    EXPECT_EQ(TextOf("VaultSlot_GLASS/Locked"), "4");
    EXPECT_TRUE(IsShown("VaultPage/NothingToClaim"));

    Tap("VaultSlot_EARTH/Unlock");
    Advance(1s);
    SavePicture("vault-unlocked");
    EXPECT_TRUE(IsShown("KonfettiFlash"));
    EXPECT_TRUE(IsShown("VaultSlot_EARTH/Unlocked"));
    EXPECT_FALSE(IsShown("VaultSlot_EARTH/Unlock")) << "an open slot is not offered again";

    // Two simulated hours let the slot fill. Leaving the page and opening it again then shows the
    // new state.
    Advance(2h);
    Open(Page::HALVORA);
    Open(Page::VAULT);
    SavePicture("vault-filling");
    // Kept as a lower bound: the slot may go on filling until it is claimed, so the later check
    // asks for at least this much.
    const double stored = Resolve<VaultModel>().Items[0]->ProvidedResource->Amount.Value();
    EXPECT_GT(stored, 0);
    EXPECT_TRUE(IsShown("VaultPage/Claim"));

    ExpectLoggedError("A scripted fault");
    // The refusal meets the first claim. The same tap further down goes through, which shows that
    // a player can simply try again.
    Backend().Fail(Sandbox::Fault::Refused, "claimVault");
    Tap("VaultPage/Claim");
    Sync();
    Advance(1s);
    EXPECT_TRUE(Find("VaultPage/Claim").IsInteractable()) << "a failed claim leaves the button usable";
    ModalFactory& modals = Resolve<ModalFactory>();
    // Clears away what the failure may have put over the page, so that the next tap reaches the
    // button.
    modals.CloseAllModals();
    Step();

    const double earth = Held("EARTH");
    Tap("VaultPage/Claim");
    Sync();
    EXPECT_GE(Held("EARTH"), earth + stored);
    EXPECT_TRUE(IsShown("VaultPage/NothingToClaim"));
}

// A slot's gauge is its share of the capacity, and stays empty while no capacity is known.
TEST_F(Economy, AVaultSlotsGaugeIsTheShareOfItsCapacityThatIsStored) {
    Launch("mid");
    const auto slot = std::make_shared<VaultItemModel>(MakeResource("EARTH", 0));
    slot->IsUnlocked.Set(true);
    // Built from a slot of its own that is not in the vault's model, so any capacity and amount
    // can be set on it. It has to be destroyed at the end, as no page owns it.
    const Node view = Resolve<VaultFactory>().CreateVaultItemView(slot, Find("ModalCanvas")).GetNode();
    // The share is stored by capacity: 150 of 600 is 0.25. A capacity of 0 must give an empty
    // gauge and not a division by zero. Bubbles need a slot that is neither empty nor full, so 600
    // of 600 has none.
    const struct {
        int Capacity;
        double Stored;
        float Gauge;
        bool Bubbles;
    } cases[] = {{0, 0, 0, false}, {1, 1, 1, false}, {600, 150, 0.25f, true}, {600, 600, 1, false}};
    for (const auto& [capacity, stored, gauge, bubbles] : cases) {
        slot->Capacity.Set(capacity);
        slot->ProvidedResource->Amount.Set(stored);
        EXPECT_FLOAT_EQ(Slider(view.Find("Gauge")).GetValue(), gauge) << stored << " of " << capacity;
        EXPECT_EQ(view.FindDescendant("Bubbles").IsActive(), bubbles)
            << "bubbles rise only while the slot fills: " << stored;
    }
    // Emptied while still unlocked, to tell the two states apart: an open slot with nothing in it
    // is not faded, a closed one is.
    slot->ProvidedResource->Amount.Set(0);
    EXPECT_EQ(Image(view.Find("Background")).GetColor(), Color::White) << "an open slot is drawn whole";
    EXPECT_FLOAT_EQ(Text(view.Find("Stored/Amount")).GetColor().A, 1) << "and so is its amount, even of nothing";
    slot->IsUnlocked.Set(false);
    const Color closed = Image(view.Find("Background")).GetColor();
    EXPECT_NEAR(closed.A, 0.5, 0.01) << "a closed slot is faded";
    // Setting the opacity back to 1 leaves the bare colour to compare, so a slot faded by tinting
    // it grey would fail.
    EXPECT_EQ(closed.WithAlpha(1), Color::White) << "but keeps its colour";
    view.Destroy();
}

TEST_F(Economy, TheVaultsUpgradeListsItsCapacityPerksAndOpensNewSlots) {
    Launch("mid");
    const auto vault = Resolve<PlayerBaseModel>().GetBuilding(BuildingType::VAULT);
    Await(CreateUpgradeBuildingModal(Resolve<ModalFactory>(), vault));
    Advance(1s);
    SavePicture("vault-upgrade");
    EXPECT_FALSE(ShownTexts(Find("PerksList")).empty());
    EXPECT_TRUE(IsShown("PerksList/New"));
    EXPECT_THAT(ShownTexts(Find("PerksList")), Contains("+600"));

    Open(Page::VAULT);
    EXPECT_TRUE(IsShown("VaultSlot_CLAY/Locked"));
    // Puts the next level's definition straight into the model, without paying or waiting. The
    // page that is already open must follow, and the clay slot turns from locked to one that can
    // be unlocked.
    vault->Definition.Set(vault->UpgradeDefinition());
    Step();
    EXPECT_TRUE(IsShown("VaultSlot_CLAY/Unlock"));
}

TEST_F(Economy, TheVaultPageOffersTheVaultsUpgrade) {
    Launch("mid");
    // The level is set on the server, so the client needs the restart to see it. At level 1 an
    // upgrade is offered; once level 2 is reached, the button is gone.
    SetBuildingLevel("VAULT", 1);
    Restart();
    Open(Page::VAULT);
    SavePicture("vault-upgrade-offered");
    Tap("VaultPage/UpgradeBuilding");
    Advance(1s);
    EXPECT_TRUE(IsShown("UpgradeBuildingModal/PerksList"));
    Tap("UpgradeBuildingModal/Upgrade");
    Advance(2s);
    Sync();
    EXPECT_EQ(Resolve<PlayerBaseModel>().GetBuilding(BuildingType::VAULT)->Definition.Value()->Level, 2);
    EXPECT_FALSE(IsShown("VaultPage/UpgradeBuilding"));
}

TEST_F(Economy, WhatTheServerLeavesOutGivesAPlainOrDisabledViewAndNoCrash) {
    Launch("mid");
    Open(Page::VAULT);
    // A resource for which the vault has no look of its own: the slot must fall back on the plain
    // bubble picture instead of failing.
    const auto unstyled = std::make_shared<VaultItemModel>(MakeResource("GAS", 5));
    unstyled->Capacity.Set(10);
    Resolve<VaultFactory>().CreateVaultItemView(unstyled, Find("VaultSlots"));
    Step();
    EXPECT_EQ(Find("VaultSlot_GAS/Fill").Get("source").As<std::string>(), "effects/bubble");

    Open(Page::BANK);
    // A row for a symbol that stands for no resource. Its button is disabled from the start, and
    // typing an amount must not send any request that names it.
    Resolve<BankFactory>().CreateNonInvestedResourceRow("NOTHING", Find("BankPage/Investable"));
    Step();
    EXPECT_TRUE(IsShown("Invest_NOTHING/Invest/Disabled"));
    Type("Invest_NOTHING/Amount/Input", "5");
    Advance(1s);
    EXPECT_EQ(Backend().CountRequests("NOTHING"), 0);
}

TEST_F(Economy, ABankPositionIsOpenedEarnsFeesAndIsClosedAgain) {
    OpenTheBankWithEnoughToInvest();
    SavePicture("bank");
    EXPECT_FALSE(IsShown("BankPage/Positions"));

    const int predictions = Backend().CountRequests("predictMintLiquidityPosition");
    // A negative amount is answered on the spot: no coins are needed and the server is not asked.
    // The requests are counted before the typing, so a prediction caused by it would show.
    Type("Invest_EARTH/Amount/Input", "-5");
    Advance(1s);
    EXPECT_EQ(TextOf("Invest_EARTH/CoinsNeeded"), "0") << "less than nothing is nothing";
    EXPECT_EQ(Backend().CountRequests("predictMintLiquidityPosition"), predictions);
    Type("Invest_EARTH/Amount/Input", "150000");
    Advance(1s);
    EXPECT_NE(TextOf("Invest_EARTH/CoinsNeeded"), "0");
    const double coins = Held("COIN");
    Tap("Invest_EARTH/Invest/Enabled");
    // Long enough for the mint to settle; the sync then brings the position and the new balances.
    Advance(10s);
    Sync();
    SavePicture("bank-invested");
    EXPECT_TRUE(IsShown("BankPage/Positions"));
    EXPECT_FALSE(IsShown("Invest_EARTH"));
    const auto canCollect = [&] { return Find("BankPage/Positions/CollectFees").Get("enabled").As<bool>(); };
    EXPECT_FALSE(canCollect()) << "nothing to collect yet";
    const auto interestColour = [&](const std::string& side) {
        return Text(Find("BankPage/Positions/" + side + "/Interest")).GetColor().ToString();
    };
    const auto iconAlpha = [&](const std::string& side) {
        return Image(Find("BankPage/Positions/" + side + "/Current/Icon")).GetColor().A;
    };
    EXPECT_FLOAT_EQ(iconAlpha("Resource"), 1) << "no fees cover the amount's icon";
    // The colour of an interest of zero, kept to compare with the colours of a gain and a loss
    // later on.
    const std::string even = interestColour("Resource");
    for (const std::string side : {"Resource", "Coin"}) {
        EXPECT_EQ(TextOf("BankPage/Positions/" + side + "/Interest"), "0") << side << " is worth what was put in";
        EXPECT_EQ(interestColour(side), even) << side;
        EXPECT_FALSE(IsShown("BankPage/Positions/" + side + "/Gain")) << side;
        EXPECT_FALSE(IsShown("BankPage/Positions/" + side + "/Loss")) << side;
    }
    EXPECT_LT(Held("COIN"), coins);
    // The resource's side is taken exactly as typed, which leaves 50400. For the coins it is just
    // known that there are fewer, as their number follows from the pool.
    EXPECT_DOUBLE_EQ(Held("EARTH"), 200400 - 150000);
    EXPECT_EQ(TextOf("BankPage/Positions/Resource/Current"), "150k") << "the resource's side holds the resource";
    EXPECT_NE(TextOf("BankPage/Positions/Coin/Current"), "150k") << "and the coin's side the coins";

    // Other traders come every minute, and each pays the pool a fee.
    Advance(30min);
    Tap("BankPage/Refresh");
    Sync();
    SavePicture("bank-fees");
    // The traders move the pool's balance: one side of the position has gained and the other lost.
    std::set<std::string> colours{even};
    for (const std::string side : {"Resource", "Coin"}) {
        const bool gain = IsShown("BankPage/Positions/" + side + "/Gain");
        // Comparing the two as unequal asks for exactly one of them: both signs at once fail, and
        // so does neither.
        EXPECT_NE(gain, IsShown("BankPage/Positions/" + side + "/Loss")) << side;
        EXPECT_NE(TextOf("BankPage/Positions/" + side + "/Interest"), "0") << side;
        colours.insert(interestColour(side));
    }
    EXPECT_EQ(colours.size(), 3u) << "a gain, a loss and an even side each have their colour";
    EXPECT_TRUE(IsShown("BankPage/Positions/Fees"));
    EXPECT_TRUE(canCollect());
    for (const std::string side : {"Resource", "Coin"}) {
        // Judged side by side, because fees may have come in on one side and not on the other: an
        // icon is hidden just where fees are shown.
        EXPECT_EQ(iconAlpha(side), IsShown("BankPage/Positions/" + side + "/Fees") ? 0 : 1)
            << side << ": the fees take the place of the amount's icon";
    }
    // The two holdings are added up because the fees can be paid out in either; the sum has to
    // grow whichever it is.
    const double beforeFees = Held("COIN") + Held("EARTH");
    const auto rowOpacity = [&] { return Find("BankPage/Positions/Position").Get("opacity").As<double>(); };
    Tap("BankPage/Positions/CollectFees");
    // A short look at the state in between. After the ten seconds below, the collection has
    // settled and the fading is over.
    Advance(0.2s);
    EXPECT_NEAR(rowOpacity(), 0.4, 0.01) << "a position whose fees are being collected is faded";
    EXPECT_FLOAT_EQ(iconAlpha("Resource"), 1) << "and its icons come back from under the fees";
    Advance(10s);
    Sync();
    EXPECT_GT(Held("COIN") + Held("EARTH"), beforeFees);
    EXPECT_FALSE(IsShown("BankPage/Positions/Fees"));
    EXPECT_NEAR(rowOpacity(), 1, 0.01);

    Tap("BankPage/Positions/Burn");
    Advance(0.2s);
    EXPECT_NEAR(rowOpacity(), 0.4, 0.01) << "a position being closed is faded";
    Advance(10s);
    Sync();
    SavePicture("bank-closed");
    EXPECT_FALSE(IsShown("BankPage/Positions"));
    EXPECT_TRUE(IsShown("Invest_EARTH"));
    // No exact sum can be expected here, since the pool has moved and the position returns its
    // current share. It is enough that more than the 50400 left over is held.
    EXPECT_GT(Held("EARTH"), 200400 - 150000);
}

TEST_F(Economy, AnInvestmentThatTheServerDoesNotListYetLeavesItsRowEmpty) {
    OpenTheBankWithEnoughToInvest();
    Type("Invest_EARTH/Amount/Input", "150000");
    Advance(1s);
    // The list of positions lags behind the mint, so the resource still reads as not invested.
    Backend().DamageReplies(
        [](const std::string&) { return std::string(R"({"data":{"account":{"liquidityPositions":[]}}})"); },
        "GetLiquidityPositions");
    // Counted after the prediction for the typed amount has been made, so that any further one
    // could come only from the investment or from the row's reset.
    const int predictions = Backend().CountRequests("predictMintLiquidityPosition");
    Tap("Invest_EARTH/Invest/Enabled");
    Advance(10s);
    Sync();
    // Mended after the sync, so that the refresh after the mint saw the empty list. The checks
    // below read what that refresh left on the screen.
    Backend().DamageReplies({});
    EXPECT_DOUBLE_EQ(Held("EARTH"), 200400 - 150000) << "the mint went through";
    ASSERT_TRUE(IsShown("Invest_EARTH"));
    // The row is still there because the resource reads as not invested. If it kept the 150000, a
    // second tap could try to invest the same amount again.
    EXPECT_EQ(TextOf("Invest_EARTH/Amount/Input"), "0") << "what was invested is not offered again";
    EXPECT_EQ(TextOf("Invest_EARTH/CoinsNeeded"), "0");
    EXPECT_EQ(Backend().CountRequests("predictMintLiquidityPosition"), predictions) << "and nothing is predicted";
}

} // namespace
} // namespace Trelk::Testing
