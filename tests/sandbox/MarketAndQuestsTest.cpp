#include "platform/storage/Files.h"
#include "sandbox/SandboxTest.h"
#include "sandbox/exchange/Pools.h"

#include <cmath>
#include <functional>
#include <set>
#include <tuple>

namespace Trelk::Sandbox {
namespace {

class SandboxMarketAndQuests : public SandboxTest {
protected:
    SandboxMarketAndQuests() { sandbox.Become("ann"); }

    /// A returned amount written back as an argument.
    static std::string AsInput(const Json& amount) {
        return fmt::format(R"({{symbol: "{}", amount: "{}", amountWei: "{}"}})", amount["symbol"].AsString(),
                           amount["amount"].AsString(), amount["amountWei"].AsString());
    }

    /// A position write, and how it stands once its block has come.
    Json Confirmed(const std::string& mutation) {
        const auto id = Mutate(mutation)["id"].AsString();
        Clock::Advance(7s);
        return sandbox.Query(fmt::format(R"({{ liquidityPositionExecution(id: "{}") {{ blockNumber errorReason }} }})",
                                         id))["liquidityPositionExecution"];
    }

    /// Puts the units of MUD into its pool, with the coins that they are worth.
    Json MintMud(const std::string& units) {
        const Json prediction = sandbox.Query(fmt::format(R"({{ predictMintLiquidityPosition(input: {{
            tokenASymbol: "MUD", amountA: "{}", tokenBSymbol: "COIN"}}) {{ token0 {{ symbol amount amountWei }}
            token1 {{ symbol amount amountWei }} }} }})",
                                                          units))["predictMintLiquidityPosition"];
        return Confirmed(fmt::format("mintLiquidityPosition(input: {{token0: {}, token1: {}}}) {{ id }}",
                                     AsInput(prediction["token0"]), AsInput(prediction["token1"])));
    }

    /// Every pool trades in every round, so the first price stands for them all.
    double FirstPrice() {
        return sandbox.Query("{ exchangePriceList { prices { amount } } }")["exchangePriceList"]["prices"][0]["amount"]
            .AsDouble();
    }
};

// The other traders play one round a minute, counted from the first launch: prices hold between rounds.
TEST_F(SandboxMarketAndQuests, TheOtherTradersMovePricesOnceAMinute) {
    double seen = FirstPrice();
    for (const int round : {1, 2}) {
        Clock::Advance(59s);
        EXPECT_EQ(FirstPrice(), seen) << "a second before round " << round;
        Clock::Advance(1s);
        EXPECT_NE(FirstPrice(), seen) << "round " << round;
        seen = FirstPrice();
    }
}

// The other traders buy and sell alike, leaning each price back towards its resource's worth: a day on, every price
// lies close to that worth, though the market opened some way off it.
TEST_F(SandboxMarketAndQuests, TheOtherTradersKeepEachPriceNearItsWorth) {
    FirstPrice();
    Clock::Advance(24h);
    const Json prices = sandbox.Query("{ exchangePriceList { prices { referenceSymbol amount } } }");
    std::map<std::string, double> worths;
    Change([&](const Context& context) {
        for (const auto& kind : context.Config<ResourceContent>().Resources) {
            worths[kind.Symbol] = kind.Worth;
        }
    });
    ASSERT_GT(prices["exchangePriceList"]["prices"].Size(), 5u);
    for (const auto& price : prices["exchangePriceList"]["prices"].Items()) {
        const double worth = worths.at(price["referenceSymbol"].AsString());
        EXPECT_NEAR(price["amount"].AsDouble(), worth, worth * 0.08) << price["referenceSymbol"].AsString();
    }
}

// Before anyone trades, each resource that has a worth has a pool of 20000 coins, its price some way off that worth
// but within a tenth of it.
TEST_F(SandboxMarketAndQuests, TheMarketOpensWithAPoolForEachResourceWithinATenthOfItsWorth) {
    std::map<std::string, double> worths;
    std::vector<Pool> pools;
    Change([&](const Context& context) {
        for (const auto& kind : context.Config<ResourceContent>().Resources) {
            worths[kind.Symbol] = kind.Worth;
        }
        pools = OpenMarket(context).Pools;
    });
    std::set<std::string> symbols;
    int skewed = 0;
    for (const auto& pool : pools) {
        SCOPED_TRACE(pool.Symbol);
        symbols.insert(pool.Symbol);
        EXPECT_EQ(pool.Coins, 20000);
        const double worth = worths.at(pool.Symbol);
        EXPECT_NEAR(pool.Price(), worth, worth * 0.1);
        skewed += std::abs(pool.Price() / worth - 1) > 0.01 ? 1 : 0;
    }
    std::set<std::string> priced;
    for (const auto& [symbol, worth] : worths) {
        priced.insert(symbol);
    }
    priced.erase(BaseSymbol);
    EXPECT_EQ(symbols, priced) << "coins have no pool of their own";
    EXPECT_GT(skewed, static_cast<int>(pools.size()) / 2) << "most open off their worth";
}

// The other traders move no pool by more than a few thousandths of its coins in a round, however far its price is
// from its worth, and lean it back towards that worth.
TEST_F(SandboxMarketAndQuests, APriceFarFromItsWorthLeansBackAFewThousandthsARound) {
    double worth = 0;
    Change([&](const Context& context) {
        worth = FindBy(context.Config<ResourceContent>().Resources, &ResourceKind::Symbol, "MUD")->Worth;
    });
    for (const double off : {4.0, 0.25}) {
        SCOPED_TRACE(fmt::format("{} times its worth", off));
        const auto mud = [&] {
            Pool pool;
            Change([&](const Context& context) { pool = PoolOf(OpenMarket(context), "MUD"); });
            return pool;
        };
        Change([&](const Context& context) {
            Pool& pool = PoolOf(OpenMarket(context), "MUD");
            pool.Units = pool.Coins / (worth * off);
        });
        const double opening = mud().Price();
        for (int round = 0; round < 30; ++round) {
            const Pool before = mud();
            Clock::Advance(1min);
            const Pool after = mud();
            EXPECT_LE(std::abs(after.Coins / before.Coins - 1), 1.6 * 0.004 + 1e-12) << round;
        }
        const double moved = std::log(mud().Price() / opening) / std::log(worth / opening);
        EXPECT_GT(moved, 0.05) << "towards its worth";
        EXPECT_LT(moved, 0.3) << "slowly";
    }
}

// Away for exactly a day, the market plays every round of it, as if it had been watched all along.
TEST_F(SandboxMarketAndQuests, ADayAwayIsPlayedInFull) {
    TestSandbox watched;
    watched.Become("ann");
    const auto prices = [](TestSandbox& market) {
        return market.Query("{ exchangePriceList { prices { amount } } }")["exchangePriceList"]["prices"];
    };
    ASSERT_EQ(prices(sandbox), prices(watched));
    for (int hour = 0; hour < 24; ++hour) {
        Clock::Advance(1h);
        prices(watched);
    }
    EXPECT_EQ(prices(sandbox), prices(watched));
}

// After a long absence the other traders play only the latest day of rounds: a market that missed more than a day ends
// as one whose rounds up to the start of that day had left it as it was.
TEST_F(SandboxMarketAndQuests, AfterADayAwayOnlyTheLatestDayOfRoundsIsPlayed) {
    TestSandbox other;
    other.Become("ann");
    const auto firstPrice = [](TestSandbox& market) {
        return market.Query("{ exchangePriceList { prices { amount } } }")["exchangePriceList"]["prices"][0]["amount"]
            .AsDouble();
    };
    const double opening = FirstPrice();
    ASSERT_EQ(firstPrice(other), opening);
    other.As("ann", [](const Context& context) { OpenMarket(context).PlayedUntil = context.Now() + 1min; });
    Clock::Advance(24h + 1min);
    EXPECT_NE(FirstPrice(), opening);
    EXPECT_EQ(FirstPrice(), firstPrice(other));
}

// An exact output takes only what it costs of the input offered, the rest comes back, and the pool moves; an offer
// more than 2 % below the cost is refused when the trade settles, and all of it comes back.
TEST_F(SandboxMarketAndQuests, AnExactOutputTakesItsCostOfTheOfferOrRefusesAnOfferFarBelowIt) {
    sandbox.Give("MUD", 1000);
    const auto quote = [&] {
        return sandbox
            .Query(R"({ exactOutputQuote(input: {inputSymbol: "MUD", outputSymbol: "COIN",
        outputAmount: 1}) { input { amount } } })")["exactOutputQuote"]["input"]["amount"]
            .AsDouble();
    };
    const double cost = quote();
    for (const double share : {1.01, 0.95}) {
        SCOPED_TRACE(fmt::format("{} of the cost offered", share));
        const bool settles = share > 1;
        const double offered = cost * share;
        const double mud = sandbox.Balance("MUD");
        const double coins = sandbox.Balance("COIN");
        const Json placed = Mutate(fmt::format(R"(executeTrade(quote: {{type: EXACT_OUTPUT,
        input: {{symbol: "MUD", amount: {}}}, output: {{symbol: "COIN", amount: 1}}}}) {{ tradeExecution {{ id }} }})",
                                               offered));
        EXPECT_NEAR(sandbox.Balance("MUD"), mud - offered, 1e-9) << "the offer is held while the trade waits";
        Clock::Advance(2s);
        const Json execution =
            Fetch(fmt::format(R"(tradeExecutionById(id: "{}") {{ errorReason trade {{ input {{ amount }} }} }})",
                              placed["tradeExecution"]["id"].AsString()));
        EXPECT_EQ(execution["trade"].IsNull(), !settles);
        if (settles) {
            EXPECT_NEAR(execution["trade"]["input"]["amount"].AsDouble(), cost, 1e-6);
            EXPECT_GT(quote(), cost) << "the trade leaves the pool with fewer coins";
        } else {
            EXPECT_THAT(execution["errorReason"].AsString(), testing::HasSubstr("moved too far"));
        }
        EXPECT_NEAR(sandbox.Balance("MUD"), settles ? mud - cost : mud, 1e-6);
        EXPECT_NEAR(sandbox.Balance("COIN"), settles ? coins + 1 : coins, 1e-9);
    }
}

// A trade settles a second after it is placed. An exact input settles while it gives at least its asked output less
// two hundredths, and an exact output while it costs at most its offer and two hundredths more; the five decimals
// that the client cuts amounts to are forgiven, and an offer within that cut of the cost still buys the whole output.
TEST_F(SandboxMarketAndQuests, ATradeSettlesASecondOnWithinTwoHundredthsOfItsQuoteAndTheCut) {
    sandbox.Give("MUD", 1000);
    const auto quoted = [&](const char* kind, double amount) {
        const bool exactInput = std::string(kind) == "Input";
        const Json quote = sandbox.Query(
            fmt::format(R"({{ exact{}Quote(input: {{inputSymbol: "MUD", outputSymbol: "COIN", {}: {}}})
            {{ input {{ amount }} output {{ amount }} }} }})",
                        kind, exactInput ? "inputAmount" : "outputAmount", amount))[fmt::format("exact{}Quote", kind)];
        return quote[exactInput ? "output" : "input"]["amount"].AsDouble();
    };
    const auto trade = [&](const char* type, double mud, double coins) {
        const Json placed = Mutate(fmt::format(R"(executeTrade(quote: {{type: {},
        input: {{symbol: "MUD", amount: {:.17g}}}, output: {{symbol: "COIN", amount: {:.17g}}}}}) {{ tradeExecution {{ id }} }})",
                                               type, mud, coins));
        return placed["tradeExecution"]["id"].AsString();
    };
    const auto traded = [&](const std::string& id) {
        return Fetch(fmt::format(R"(tradeExecutionById(id: "{}") {{ errorReason trade {{ input {{ amount }}
            output {{ amount }} }} }})",
                                 id));
    };

    const double gives = quoted("Input", 40);
    const std::string first = trade("EXACT_INPUT", 40, gives);
    Clock::Advance(1s - 1ms);
    EXPECT_TRUE(traded(first)["trade"].IsNull()) << "a moment before its second is up";
    Clock::Advance(1ms);
    EXPECT_NEAR(traded(first)["trade"]["output"]["amount"].AsDouble(), gives, 1e-12);

    const struct {
        const char* Name;
        bool Settles;
        /// Whether it gets the whole output asked for, rather than what its input gives.
        bool Whole;
        /// What the trade puts in and asks for, from what the same amount is quoted at.
        std::function<std::pair<double, double>(double)> Amounts;
        const char* Quoted;
        double Amount;
    } cases[] = {
        {"an exact input asking two hundredths and a half cut more", true, false,
         [](double out) { return std::pair(40.0, (out + 0.5e-5) / 0.98); }, "Input", 40},
        {"an exact input asking two hundredths and two cuts more", false, false,
         [](double out) { return std::pair(40.0, (out + 2e-5) / 0.98); }, "Input", 40},
        {"an exact output offering half a cut less", true, true, [](double in) { return std::pair(in - 0.5e-5, 1.0); },
         "Output", 1},
        {"an exact output offering two hundredths less, but for half a cut", true, false,
         [](double in) { return std::pair((in - 0.5e-5) / 1.02, 1.0); }, "Output", 1},
        {"an exact output offering two hundredths less, and two cuts", false, false,
         [](double in) { return std::pair((in - 2e-5) / 1.02, 1.0); }, "Output", 1},
    };
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.Name);
        const auto [mud, coins] = tried.Amounts(quoted(tried.Quoted, tried.Amount));
        const bool exactInput = std::string(tried.Quoted) == "Input";
        const double heldMud = sandbox.Balance("MUD");
        const double heldCoins = sandbox.Balance("COIN");
        const double wouldGive = quoted("Input", mud);
        const std::string id = trade(exactInput ? "EXACT_INPUT" : "EXACT_OUTPUT", mud, coins);
        Clock::Advance(1s);
        const Json settled = traded(id);
        ASSERT_EQ(settled["trade"].IsNull(), !tried.Settles) << settled;
        if (!tried.Settles) {
            EXPECT_THAT(settled["errorReason"].AsString(), testing::HasSubstr("moved too far"));
            EXPECT_NEAR(sandbox.Balance("MUD"), heldMud, 1e-9);
            continue;
        }
        // Within the cut the whole output is bought for the offer; below it, what the offer buys.
        EXPECT_NEAR(sandbox.Balance("COIN") - heldCoins, tried.Whole ? 1 : wouldGive, 1e-12);
        EXPECT_NEAR(sandbox.Balance("MUD"), heldMud - mud, 1e-9);
    }
}

// A price more than a hundredth below its resource's worth is worth buying, one more than a hundredth above it worth
// selling, and one in between worth holding, up to exactly a hundredth either way.
TEST_F(SandboxMarketAndQuests, APriceAHundredthOffItsWorthIsWorthBuyingOrSelling) {
    double worth = 0;
    Change([&](const Context& context) {
        worth = FindBy(context.Config<ResourceContent>().Resources, &ResourceKind::Symbol, "MUD")->Worth;
    });
    const auto recommendation = [&](double ratio) {
        Change([&](const Context& context) {
            Pool& pool = PoolOf(OpenMarket(context), "MUD");
            pool.Units = pool.Coins / (worth * ratio);
            EXPECT_EQ(pool.Price() / worth, ratio) << "exactly";
        });
        const Json prices = sandbox.Query("{ exchangePriceList { prices { referenceSymbol recommendation } } }");
        for (const auto& price : prices["exchangePriceList"]["prices"].Items()) {
            if (price["referenceSymbol"] == "MUD") {
                return price["recommendation"].AsString();
            }
        }
        return std::string("none");
    };
    const std::pair<double, const char*> ratios[] = {
        {0.5, "BUY"},    {0.985, "BUY"}, {0.99, "HOLD"},  {0.995, "HOLD"}, {1, "HOLD"},
        {1.005, "HOLD"}, {1.01, "HOLD"}, {1.015, "SELL"}, {2, "SELL"},
    };
    for (const auto& [ratio, expected] : ratios) {
        EXPECT_EQ(recommendation(ratio), expected) << ratio;
    }
}

// A position put into a pool and taken out again leaves the pool, and so its price, as it was. The pair comes in
// the order of its symbols, so the coins come first with EARTH and second with CLAY.
TEST_F(SandboxMarketAndQuests, ABurntPositionTakesFromThePoolWhatItPutIn) {
    sandbox.Give("COIN", 5000);
    const auto price = [&](const std::string& symbol) {
        const Json list = sandbox.Query("{ exchangePriceList { prices { referenceSymbol amount } } }");
        for (const auto& entry : list["exchangePriceList"]["prices"].Items()) {
            if (entry["referenceSymbol"] == symbol) {
                return entry["amount"].AsDouble();
            }
        }
        throw std::out_of_range("no price for " + symbol);
    };
    const auto confirmed = [&](const Json& execution) {
        Clock::Advance(7s);
        const Json confirmation =
            sandbox.Query(fmt::format(R"({{ liquidityPositionExecution(id: "{}") {{ blockNumber errorReason }} }})",
                                      execution["id"].AsString()))["liquidityPositionExecution"];
        ASSERT_FALSE(confirmation["blockNumber"].IsNull()) << confirmation.ToString();
    };
    for (const auto& [symbol, amount] : {std::pair{"EARTH", 150000}, std::pair{"CLAY", 20000}}) {
        sandbox.Give(symbol, 200000);
        const double before = price(symbol);
        const double coins = sandbox.Balance("COIN");
        const double units = sandbox.Balance(symbol);
        const Json prediction =
            sandbox.Query(fmt::format(R"({{ predictMintLiquidityPosition(input: {{tokenASymbol: "{}", amountA: "{}",
            tokenBSymbol: "COIN"}}) {{ token0 {{ symbol amount amountWei }} token1 {{ symbol amount amountWei }} }} }})",
                                      symbol, amount))["predictMintLiquidityPosition"];
        confirmed(Mutate(fmt::format("mintLiquidityPosition(input: {{token0: {}, token1: {}}}) {{ id }}",
                                     AsInput(prediction["token0"]), AsInput(prediction["token1"]))));
        EXPECT_NEAR(price(symbol), before, before * 1e-9) << symbol << ": a position keeps the price";
        EXPECT_NEAR(sandbox.Balance(symbol), units - amount, 1e-6) << symbol;
        EXPECT_NEAR(sandbox.Balance("COIN"), coins - amount * before, 1e-6) << symbol;
        const std::string position = Fetch("liquidityPositions { id }")[0]["id"].AsString();
        confirmed(Mutate(fmt::format(R"(burnLiquidityPosition(positionId: "{}") {{ id }})", position)));
        EXPECT_TRUE(Fetch("liquidityPositions { id }").Items().empty());
        EXPECT_NEAR(price(symbol), before, before * 1e-9) << symbol;
    }
}

// A position earns the fees of the trades made while it is in the pool: what it shows is what collecting them pays,
// and once collected it shows none until the next trade. A position write names an amount in whole smallest units.
TEST_F(SandboxMarketAndQuests, APositionShowsTheFeesThatCollectingThemPays) {
    sandbox.Give("MUD", 1000);
    sandbox.Give("COIN", 1000);
    const auto fees = [&] {
        const Json position =
            Fetch("liquidityPositions { id token0Fees { symbol amount } token1Fees { symbol amount } }")[0];
        EXPECT_EQ(position["token0Fees"]["symbol"], "COIN");
        EXPECT_EQ(position["token1Fees"]["symbol"], "MUD");
        return std::tuple(position["id"].AsString(), std::stod(position["token0Fees"]["amount"].AsString()),
                          std::stod(position["token1Fees"]["amount"].AsString()));
    };
    // Trades pay fees into the pool, on both sides, before the position is put in, and after.
    Change([](const Context& context) {
        SwapExactInput(OpenMarket(context), {"COIN", 10}, "MUD");
        SwapExactInput(OpenMarket(context), {"MUD", 10}, "COIN");
    });
    Clock::Advance(1min);
    ASSERT_TRUE(MintMud("100")["errorReason"].IsNull());
    const auto [id, noCoins, noMud] = fees();
    EXPECT_EQ(noCoins, 0);
    EXPECT_EQ(noMud, 0);
    Clock::Advance(1min);
    const auto [same, coins, mud] = fees();
    EXPECT_GT(coins + mud, 0);
    const double heldCoins = sandbox.Balance("COIN");
    const double heldMud = sandbox.Balance("MUD");
    // A position write takes its block six seconds after it is placed.
    const auto collect = Mutate(fmt::format(R"(collectFee(positionId: "{}") {{ id }})", id))["id"].AsString();
    const auto block = [&] {
        return sandbox.Query(fmt::format(R"({{ liquidityPositionExecution(id: "{}") {{ blockNumber }} }})",
                                         collect))["liquidityPositionExecution"]["blockNumber"];
    };
    Clock::Advance(6s - 1ms);
    EXPECT_TRUE(block().IsNull()) << "a moment before its block";
    EXPECT_EQ(sandbox.Balance("COIN"), heldCoins);
    Clock::Advance(1ms);
    EXPECT_TRUE(block().IsNumber());
    EXPECT_NEAR(sandbox.Balance("COIN") - heldCoins, coins, 1e-12);
    EXPECT_NEAR(sandbox.Balance("MUD") - heldMud, mud, 1e-12);
    const auto [again, left, leftMud] = fees();
    EXPECT_EQ(left, 0);
    EXPECT_EQ(leftMud, 0);
}

// A position pairs a resource with coins, in amounts above nothing to invest and in whole smallest units to put in.
TEST_F(SandboxMarketAndQuests, APositionIsAskedForInAmountsThatItsPoolCanTake) {
    const auto predict = [&](const char* amount, const char* paired) {
        return sandbox.Query(fmt::format(R"({{ predictMintLiquidityPosition(input: {{tokenASymbol: "MUD", amountA: "{}",
            tokenBSymbol: "{}"}}) {{ token1 {{ symbol amount }} }} }})",
                                         amount, paired))["predictMintLiquidityPosition"]["token1"];
    };
    const auto mint = [&](const char* wei) {
        return Mutate(
            fmt::format(R"(mintLiquidityPosition(input: {{token0: {{symbol: "COIN", amount: "1", amountWei: "{}"}},
            token1: {{symbol: "MUD", amount: "1", amountWei: "1000000000000000000"}}}}) {{ id }})",
                        wei));
    };
    for (const char* amount : {"0", "-1", "lots"}) {
        EXPECT_REFUSED(predict(amount, "COIN"), "is no amount to invest") << amount;
    }
    EXPECT_REFUSED(predict("1", "EARTH"), "pairs a resource with COIN");
    EXPECT_EQ(predict("0.5", "COIN")["amount"], "0.5") << "the resource, after the coins";
    for (const char* wei : {"-1", "1.5", "lots"}) {
        EXPECT_REFUSED(mint(wei), "is no amount of COIN") << wei;
    }
    EXPECT_TRUE(mint("0")["id"].IsString()) << "nothing is an amount, though it buys no share";
}

// The market's blocks are counted from one, and each settled trade and each position write takes the next; a trade
// refused at settling takes none.
TEST_F(SandboxMarketAndQuests, TradesAndPositionWritesTakeTheMarketsBlocksInTurn) {
    sandbox.Give("MUD", 1000);
    sandbox.Give("COIN", 5000);
    const auto trade = [&](double share) {
        const double cost = sandbox
                                .Query(R"({ exactOutputQuote(input: {inputSymbol: "MUD", outputSymbol: "COIN",
        outputAmount: 1}) { input { amount } } })")["exactOutputQuote"]["input"]["amount"]
                                .AsDouble();
        const Json placed = Mutate(fmt::format(R"(executeTrade(quote: {{type: EXACT_OUTPUT,
        input: {{symbol: "MUD", amount: {}}}, output: {{symbol: "COIN", amount: 1}}}}) {{ tradeExecution {{ id }} }})",
                                               cost * share));
        Clock::Advance(2s);
        return Fetch(fmt::format(R"(tradeExecutionById(id: "{}") {{ trade {{ transaction {{ blockNumber }} }} }})",
                                 placed["tradeExecution"]["id"].AsString()))["trade"];
    };
    EXPECT_EQ(trade(1.01)["transaction"]["blockNumber"], 1);
    EXPECT_TRUE(trade(0.5).IsNull());
    EXPECT_EQ(trade(1.01)["transaction"]["blockNumber"], 2);
    const Json prediction = sandbox.Query(R"({ predictMintLiquidityPosition(input: {tokenASymbol: "MUD",
        amountA: "10", tokenBSymbol: "COIN"}) { token0 { symbol amount amountWei } token1 { symbol amount amountWei }
        } })")["predictMintLiquidityPosition"];
    const Json mint = Mutate(fmt::format("mintLiquidityPosition(input: {{token0: {}, token1: {}}}) {{ id }}",
                                         AsInput(prediction["token0"]), AsInput(prediction["token1"])));
    Clock::Advance(7s);
    EXPECT_EQ(sandbox.Query(fmt::format(R"({{ liquidityPositionExecution(id: "{}") {{ blockNumber }} }})",
                                        mint["id"].AsString()))["liquidityPositionExecution"]["blockNumber"],
              3);
    EXPECT_EQ(trade(1.01)["transaction"]["blockNumber"], 4);
}

// A write is checked again at its block: one that no longer fits fails there with its reason, takes its block, and
// leaves the coins, the units and the pool as they were, though the coins are taken before the units are found short.
TEST_F(SandboxMarketAndQuests, APositionWriteThatFailsAtItsBlockChangesNothing) {
    Change([](const Context& player) { player.Own<Account>().Balances = {{"COIN", 5000}, {"MUD", 5}}; });
    const auto held = [&] { return std::pair(sandbox.Balance("COIN"), sandbox.Balance("MUD")); };
    const double price = FirstPrice();

    const Json refused = MintMud("10");
    EXPECT_THAT(refused["errorReason"].AsString(), testing::HasSubstr("Resource MUD is short"));
    EXPECT_EQ(refused["blockNumber"], 1);
    EXPECT_EQ(held(), std::pair(5000.0, 5.0));
    EXPECT_TRUE(Fetch("liquidityPositions { id }").Items().empty());
    EXPECT_EQ(FirstPrice(), price);

    ASSERT_TRUE(MintMud("4")["errorReason"].IsNull());
    const std::string position = Fetch("liquidityPositions { id }")[0]["id"].AsString();
    const std::string burn = fmt::format(R"(burnLiquidityPosition(positionId: "{}") {{ id }})", position);
    const auto burnt = Mutate(burn)["id"].AsString();
    const Json again = Confirmed(burn);
    EXPECT_THAT(again["errorReason"].AsString(), testing::HasSubstr("liquidity position"));
    EXPECT_EQ(again["blockNumber"], 4) << "after the mint and the first burn";
    EXPECT_TRUE(sandbox
                    .Query(fmt::format(R"({{ liquidityPositionExecution(id: "{}") {{ errorReason }} }})",
                                       burnt))["liquidityPositionExecution"]["errorReason"]
                    .IsNull());
    EXPECT_NEAR(held().first, 5000, 1e-6);
    EXPECT_NEAR(held().second, 5, 1e-9);
}

// A burnt position takes its own shares out of the pool, so that the positions that stay hold what they put in.
TEST_F(SandboxMarketAndQuests, APositionThatStaysKeepsItsShareWhenAnotherIsBurnt) {
    Change([](const Context& player) { player.Own<Account>().Balances = {{"COIN", 5000}, {"MUD", 100}}; });
    ASSERT_TRUE(MintMud("10")["errorReason"].IsNull());
    ASSERT_TRUE(MintMud("30")["errorReason"].IsNull());
    const Json positions = Fetch("liquidityPositions { id currentToken1 { symbol amount } }");
    ASSERT_EQ(positions.Size(), 2u);
    ASSERT_EQ(positions[1]["currentToken1"]["symbol"], "MUD");
    EXPECT_NEAR(std::stod(positions[1]["currentToken1"]["amount"].AsString()), 30, 1e-6);
    ASSERT_TRUE(Confirmed(fmt::format(R"(burnLiquidityPosition(positionId: "{}") {{ id }})",
                                      positions[0]["id"].AsString()))["errorReason"]
                    .IsNull());
    const Json staying = Fetch("liquidityPositions { currentToken1 { amount } }");
    ASSERT_EQ(staying.Size(), 1u);
    EXPECT_NEAR(std::stod(staying[0]["currentToken1"]["amount"].AsString()), 30, 1e-6);
    EXPECT_NEAR(sandbox.Balance("MUD"), 70, 1e-6);
}

// The trades are listed newest first, each with its own outcome.
TEST_F(SandboxMarketAndQuests, TheTradesAreListedNewestFirst) {
    sandbox.Give("MUD", 100);
    std::vector<std::string> placed;
    for (const int amount : {10, 20, 30}) {
        placed.push_back(Mutate(fmt::format(R"(executeTrade(quote: {{type: EXACT_INPUT,
        input: {{symbol: "MUD", amount: {}}}, output: {{symbol: "COIN", amount: 0}}}}) {{ tradeExecution {{ id }} }})",
                                            amount))["tradeExecution"]["id"]
                             .AsString());
        Clock::Advance(1s);
    }
    Clock::Advance(2s);
    const Json listed = Fetch("tradeExecutions { id errorReason trade { input { amount } } }");
    ASSERT_EQ(listed.Size(), 3u);
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(listed[index]["id"], placed[2 - index]) << index;
        EXPECT_EQ(listed[index]["trade"]["input"]["amount"], 30 - 10 * static_cast<int>(index)) << index;
    }
}

TEST_F(SandboxMarketAndQuests, EachEquipmentSetHasItsTierForEverySlot) {
    const std::map<std::string, std::string> tiers = {
        {"DIRTY", "COMMON"},     {"WASHED", "COMMON"},   {"FASHION", "UNCOMMON"}, {"WELDER", "UNCOMMON"},
        {"SPACE", "RARE"},       {"ASTRONAUT", "EPIC"},  {"CYBER", "EPIC"},       {"PLASMA", "LEGENDARY"},
        {"COSMIC", "LEGENDARY"}, {"VANGUARD", "MYTHIC"},
    };
    std::map<std::string, int> slots;
    const Json definitions = sandbox.Query("{ equipmentDefinitions { id slot tier set } }")["equipmentDefinitions"];
    for (const auto& definition : definitions.Items()) {
        const std::string set = definition["set"].AsString();
        ASSERT_TRUE(tiers.contains(set)) << set;
        EXPECT_EQ(definition["tier"], tiers.at(set)) << set;
        EXPECT_EQ(definition["id"], definition["slot"].AsString() + "_" + set);
        ++slots[set];
    }
    EXPECT_EQ(slots.size(), tiers.size());
    for (const auto& [set, count] : slots) {
        EXPECT_EQ(count, 6) << set;
    }
}

// Ranks may outnumber the sets: whoever climbs past the last set keeps wearing it, at the level of their sub-rank.
TEST_F(SandboxMarketAndQuests, RanksBeyondTheLastSetKeepWearingIt) {
    const std::string folder = testing::TempDir() + "halvora-ranks-" + Uuid::V4();
    std::filesystem::copy(AssetPath("config"), folder, std::filesystem::copy_options::recursive);
    auto quests = Files::Read(folder + "/quests.json");
    const std::string top = R"({"name": "Warden", "subRank": 1, "requiredPoints": 3200})";
    ASSERT_NE(quests.find(top), std::string::npos);
    // The ready-made late account holds 2750 points: the eleventh rank, one past the tenth and last set.
    quests.replace(quests.find(top), top.size(),
                   R"({"name": "Warden", "subRank": 1, "requiredPoints": 2600},
                      {"name": "Warden", "subRank": 2, "requiredPoints": 2700})");
    Files::Write(folder + "/quests.json", quests);
    {
        TestSandbox edited({.ContentDirectory = folder});
        edited.Become("bob", "late");
        const Json account =
            edited.Query("{ account { rank { name subRank } equipment { slot level definitionId } } }")["account"];
        EXPECT_EQ(account["rank"]["name"], "Warden");
        EXPECT_EQ(account["rank"]["subRank"], 2);
        ASSERT_EQ(account["equipment"].Items().size(), 6);
        for (const auto& piece : account["equipment"].Items()) {
            EXPECT_EQ(piece["definitionId"], piece["slot"].AsString() + "_VANGUARD");
            EXPECT_EQ(piece["level"], 2);
        }
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace Trelk::Sandbox
