#pragma once

#include "sandbox/account/Resources.h"
#include "sandbox/core/Context.h"

namespace Trelk::Sandbox {

/// The symbol that every pool pairs its resource with, and in which every price is counted.
inline constexpr auto BaseSymbol = "COIN";

/// A resource against coins, priced by the product of the two reserves. Fees stay outside the reserves and are owed
/// to the shares that were in the pool when they were paid.
struct Pool {
    std::string Symbol;
    double Coins = 0;
    double Units = 0;
    double Shares = 0;
    double CoinFeesPerShare = 0;
    double UnitFeesPerShare = 0;

    /// Coins for one unit.
    double Price() const { return Coins / Units; }
};
BOOST_DESCRIBE_STRUCT(Pool, (), (Symbol, Coins, Units, Shares, CoinFeesPerShare, UnitFeesPerShare))

/// Every pool, shared by all players, and the chain's block count that settled trades take their numbers from.
struct Market {
    static constexpr auto Collection = "market";

    std::vector<Pool> Pools;
    int64_t Blocks = 0;
    /// Up to when the other traders have been played.
    std::optional<DateTime> PlayedUntil;
};
BOOST_DESCRIBE_STRUCT(Market, (), (Pools, Blocks, PlayedUntil))

/// What a swap would give, and how much worse than the spot price it is, in percent.
struct Swap {
    Resource Input;
    Resource Output;
    double PriceImpactPercentage = 0;
};

/// The share of every trade that stays with the liquidity.
inline constexpr double TradeFee = 0.003;

/// The market, opened with one pool for each resource that has a worth.
Market& OpenMarket(const Context& context);
/// Refuses the request for a symbol that no pool trades.
Pool& PoolOf(Market& market, const std::string& symbol);

/// Through coins when neither side is coins. Refuses what the pools cannot give.
Swap QuoteExactInput(Market& market, const Resource& input, const std::string& outputSymbol);
Swap QuoteExactOutput(Market& market, const std::string& inputSymbol, const Resource& output);
/// Moves the pools as the quote says, and books the fees.
Swap SwapExactInput(Market& market, const Resource& input, const std::string& outputSymbol);
Swap SwapExactOutput(Market& market, const std::string& inputSymbol, const Resource& output);

/// A transaction hash that belongs to this id, as the explorer shows it.
std::string TransactionHashOf(const std::string& id);

} // namespace Trelk::Sandbox
