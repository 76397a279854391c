#include "sandbox/exchange/Pools.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

namespace Trelk::Sandbox {
namespace {

/// Two pools of different depth and price, as trading has left them.
Market TwoPools() {
    return {.Pools = {{.Symbol = "MUD", .Coins = 20000, .Units = 5000, .Shares = 100},
                      {.Symbol = "ORE", .Coins = 30000, .Units = 600, .Shares = 100}}};
}

TEST(SandboxPools, AQuoteForAnExactOutputAsksForWhatTheSameInputGivesAndBothPayTheFee) {
    const struct {
        const char* In;
        const char* Out;
        double Wanted;
        /// What the output would cost at the spot prices, before the fee and the pools' slope.
        double AtSpot;
    } routes[] = {
        {"COIN", "MUD", 50, 50 * 4.0},
        {"MUD", "COIN", 400, 400 / 4.0},
        {"MUD", "ORE", 2, 2 * 50 / 4.0},
        {"ORE", "MUD", 30, 30 * 4 / 50.0},
        // So small that it loses hardly more than the fee.
        {"COIN", "MUD", 1, 1 * 4.0},
    };
    for (const auto& route : routes) {
        const auto name = fmt::format("{} for {}", route.In, route.Out);
        Market market = TwoPools();
        const Swap exactOutput = QuoteExactOutput(market, route.In, {route.Out, route.Wanted});
        const Swap exactInput = QuoteExactInput(market, exactOutput.Input, route.Out);
        EXPECT_EQ(exactOutput.Output.Amount, route.Wanted) << name;
        EXPECT_NEAR(exactInput.Output.Amount, route.Wanted, route.Wanted * 1e-9) << name;
        EXPECT_NEAR(exactInput.PriceImpactPercentage, exactOutput.PriceImpactPercentage, 1e-9) << name;
        // The fee of each pool passed through, and a slope no larger than the fees on these small trades.
        const int legs = std::string(route.In) == BaseSymbol || std::string(route.Out) == BaseSymbol ? 1 : 2;
        const double fees = 1 / std::pow(1 - TradeFee, legs);
        EXPECT_GT(exactOutput.Input.Amount, route.AtSpot * fees) << name;
        EXPECT_LT(exactOutput.Input.Amount, route.AtSpot * fees * 1.05) << name;
        // A quote moves nothing.
        EXPECT_EQ(market.Pools[0].Units, TwoPools().Pools[0].Units) << name;
    }
}

// Worked by hand: each pool keeps the product of its reserves with the fee left out, the fee is owed to the shares of
// the pool that it was paid into, and a trade through coins moves both pools.
TEST(SandboxPools, ASwapMovesThePoolsAsItsQuoteSaysAndOwesTheFeeToTheShares) {
    struct Side {
        double Coins, Units, CoinFeesPerShare, UnitFeesPerShare;
    };
    const struct {
        const char* Name;
        std::function<Swap(Market&)> Trade;
        double In, Out, ImpactPercentage;
        Side Mud, Ore;
    } swaps[] = {
        {"1000 coins for MUD",
         [](Market& m) { return SwapExactInput(m, {"COIN", 1000}, "MUD"); },
         1000,
         237.414868791,
         5.034052484,
         {20997, 4762.585131209, 0.03, 0},
         {30000, 600, 0, 0}},
        {"400 MUD for ORE",
         [](Market& m) { return SwapExactInput(m, {"MUD", 400}, "ORE"); },
         400,
         28.079999401,
         12.250001872,
         {18522.634659554, 5398.8, 0, 0.012},
         {31472.933244425, 571.920000599, 0.04432096, 0}},
        {"ORE for 100 MUD",
         [](Market& m) { return SwapExactOutput(m, "ORE", {"MUD", 100}); },
         8.326087151,
         100,
         3.916451333,
         {20408.163265306, 4900, 0.012281743189, 0},
         {29590.608560375, 608.30110889, 0, 0.000249782615}},
    };
    for (const auto& swap : swaps) {
        SCOPED_TRACE(swap.Name);
        Market market = TwoPools();
        const Swap done = swap.Trade(market);
        EXPECT_NEAR(done.Input.Amount, swap.In, 1e-6);
        EXPECT_NEAR(done.Output.Amount, swap.Out, 1e-6);
        EXPECT_NEAR(done.PriceImpactPercentage, swap.ImpactPercentage, 1e-6);
        for (const auto& [pool, side] : {std::pair(market.Pools[0], swap.Mud), std::pair(market.Pools[1], swap.Ore)}) {
            SCOPED_TRACE(pool.Symbol);
            EXPECT_NEAR(pool.Coins, side.Coins, 1e-6);
            EXPECT_NEAR(pool.Units, side.Units, 1e-6);
            EXPECT_NEAR(pool.CoinFeesPerShare, side.CoinFeesPerShare, 1e-9);
            EXPECT_NEAR(pool.UnitFeesPerShare, side.UnitFeesPerShare, 1e-9);
            EXPECT_EQ(pool.Shares, 100);
        }
    }
}

// An amount to trade is a finite count above nothing, up to the largest that a double holds to the unit; a pool gives
// less than all that it holds.
TEST(SandboxPools, OnlyAnAmountThatThePoolsCanTakeOrGiveIsQuoted) {
    const double most = 0x1p53;
    const struct {
        double Amount;
        bool Quoted;
    } inputs[] = {
        {0, false},        {-1, false},        {std::nan(""), false},
        {INFINITY, false}, {-INFINITY, false}, {std::nextafter(most, INFINITY), false},
        {most, true},      {0.5, true},        {1e-9, true},
    };
    for (const auto& input : inputs) {
        Market market = TwoPools();
        const auto quote = [&] { return QuoteExactInput(market, {"COIN", input.Amount}, "MUD"); };
        if (input.Quoted) {
            EXPECT_GT(quote().Output.Amount, 0) << input.Amount;
            EXPECT_LT(quote().Output.Amount, 5000) << input.Amount;
        } else {
            EXPECT_THAT(quote, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("is no amount of COIN")))
                << input.Amount;
        }
    }
    Market market = TwoPools();
    EXPECT_THAT([&] { QuoteExactOutput(market, "COIN", {"MUD", 5000}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("holds less than 5000 MUD")));
    EXPECT_THAT([&] { QuoteExactOutput(market, "MUD", {"COIN", 20000}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("holds less than 20000 COIN")));
    EXPECT_GT(QuoteExactOutput(market, "COIN", {"MUD", 4999}).Input.Amount, 4e7);
    EXPECT_THAT([&] { QuoteExactInput(market, {"MUD", 1}, "MUD"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot be traded for itself")));
}

} // namespace
} // namespace Trelk::Sandbox
