#include "sandbox/exchange/Pools.h"

#include <gmock/gmock.h>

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

} // namespace
} // namespace Trelk::Sandbox
