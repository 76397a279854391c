#include "sandbox/exchange/Pools.h"

#include "platform/crypto/Hashing.h"
#include "platform/numerics/Random.h"
#include "sandbox/core/Refusal.h"

namespace Trelk::Sandbox {
namespace {

/// Each pool starts with this many coins beside its resource's worth of them.
constexpr double StartingCoins = 20000;
/// The other traders come once a minute, each moving a few thousandths of a pool.
const TimeSpan MarketRound = TimeSpan::FromSeconds(60);
constexpr double RoundVolume = 0.004;
/// After a long absence only the latest day is played; what came before left no trace worth the time.
constexpr int MostRounds = 24 * 60;

double WorthOf(const Context& context, const std::string& symbol) {
    const auto* kind = FindBy(context.Config<ResourceContent>().Resources, &ResourceKind::Symbol, symbol);
    return kind ? kind->Worth : 0;
}

/// Beyond this a double no longer holds every whole unit, and the pools' products overflow long before infinity.
constexpr double MostTraded = 0x1p53;

void RequireAmount(const Resource& amount) {
    Require(std::isfinite(amount.Amount) && amount.Amount > 0 && amount.Amount <= MostTraded,
            "{} is no amount of {} to trade", amount.Amount, amount.Symbol);
}

/// One pool's side of a swap: coins in for units out, or the reverse.
struct Leg {
    Pool& Into;
    bool CoinsIn;

    double& In() const { return CoinsIn ? Into.Coins : Into.Units; }
    double& Out() const { return CoinsIn ? Into.Units : Into.Coins; }
    std::string OutSymbol() const { return CoinsIn ? Into.Symbol : BaseSymbol; }
    double Spot() const { return Out() / In(); }

    double OutFor(double in) const {
        const double kept = in * (1 - TradeFee);
        return Out() * kept / (In() + kept);
    }
    double InFor(double out) const {
        Require(out < Out(), "The pool of {} holds less than {} {}", Into.Symbol, out, OutSymbol());
        return In() * out / (Out() - out) / (1 - TradeFee);
    }
    void Apply(double in, double out) const {
        const double fee = in * TradeFee;
        (CoinsIn ? Into.CoinFeesPerShare : Into.UnitFeesPerShare) += fee / Into.Shares;
        In() += in - fee;
        Out() -= out;
    }
};

std::vector<Leg> Route(Market& market, const std::string& inputSymbol, const std::string& outputSymbol) {
    Require(inputSymbol != outputSymbol, "{} cannot be traded for itself", inputSymbol);
    std::vector<Leg> legs;
    if (inputSymbol != BaseSymbol) {
        legs.push_back({PoolOf(market, inputSymbol), false});
    }
    if (outputSymbol != BaseSymbol) {
        legs.push_back({PoolOf(market, outputSymbol), true});
    }
    return legs;
}

double ImpactOf(const std::vector<Leg>& legs, double in, double out) {
    double spot = 1;
    for (const auto& leg : legs) {
        spot *= leg.Spot();
    }
    return std::max(0.0, (1 - out / in / spot) * 100);
}

Swap ExactInput(Market& market, const Resource& input, const std::string& outputSymbol, bool apply) {
    RequireAmount(input);
    const auto legs = Route(market, input.Symbol, outputSymbol);
    double amount = input.Amount;
    double spot = 1;
    for (const auto& leg : legs) {
        spot *= leg.Spot();
        const double out = leg.OutFor(amount);
        if (apply) {
            leg.Apply(amount, out);
        }
        amount = out;
    }
    return {input, {outputSymbol, amount}, std::max(0.0, (1 - amount / input.Amount / spot) * 100)};
}

Swap ExactOutput(Market& market, const std::string& inputSymbol, const Resource& output, bool apply) {
    RequireAmount(output);
    const auto legs = Route(market, inputSymbol, output.Symbol);
    std::vector<double> ins(legs.size());
    double amount = output.Amount;
    for (size_t leg = legs.size(); leg-- > 0;) {
        ins[leg] = legs[leg].InFor(amount);
        amount = ins[leg];
    }
    const double impact = ImpactOf(legs, amount, output.Amount);
    if (apply) {
        double out = output.Amount;
        for (size_t leg = legs.size(); leg-- > 0;) {
            legs[leg].Apply(ins[leg], out);
            out = ins[leg];
        }
    }
    return {{inputSymbol, amount}, output, impact};
}

/// A market opens with each price some way off its resource's worth, as if others had traded before; their trades
/// then lean it back. The same resource always opens the same way.
double OpeningSkew(const std::string& symbol) {
    constexpr float MostSkew = 0.1f;
    Random dice(std::hash<std::string>()(symbol));
    return 1 + dice.Range(-MostSkew, MostSkew);
}

/// The other players: their trades move each price a little, leaning back towards the resource's worth, and pay
/// fees to whoever holds a share.
void PlayRound(const Context& context, Pool& pool, int64_t round) {
    Random dice(std::hash<std::string>()(pool.Symbol) ^ static_cast<uint64_t>(round) * 0x9E3779B97F4A7C15ull);
    const double lean = std::clamp(std::log(WorthOf(context, pool.Symbol) / pool.Price()) * 3, -0.6, 0.6);
    const double push = dice.Range(-1.0f, 1.0f) + lean;
    const Leg leg{pool, push > 0};
    const double coins = std::abs(push) * RoundVolume * pool.Coins;
    const double in = leg.CoinsIn ? coins : coins / pool.Price();
    leg.Apply(in, leg.OutFor(in));
}

void PlayOtherTraders(const Context& context, Market& market) {
    const DateTime now = context.Now();
    if (!market.PlayedUntil) {
        market.PlayedUntil = now;
    }
    const auto first = static_cast<int64_t>((*market.PlayedUntil - context.FirstLaunch()) / MarketRound);
    const auto last = static_cast<int64_t>((now - context.FirstLaunch()) / MarketRound);
    for (int64_t round = std::max(first + 1, last - MostRounds + 1); round <= last; ++round) {
        for (auto& pool : market.Pools) {
            PlayRound(context, pool, round);
        }
    }
    market.PlayedUntil = std::max(*market.PlayedUntil, now);
}

} // namespace

Market& OpenMarket(const Context& context) {
    auto& market = context.Documents().Open<Market>();
    if (market.Pools.empty()) {
        for (const auto& kind : context.Config<ResourceContent>().Resources) {
            if (kind.Symbol != BaseSymbol && kind.Worth > 0) {
                const double units = StartingCoins / (kind.Worth * OpeningSkew(kind.Symbol));
                market.Pools.push_back({kind.Symbol, StartingCoins, units, std::sqrt(StartingCoins * units)});
            }
        }
    }
    PlayOtherTraders(context, market);
    return market;
}

Pool& PoolOf(Market& market, const std::string& symbol) {
    return RequireBy(market.Pools, &Pool::Symbol, symbol, "pool");
}

Swap QuoteExactInput(Market& market, const Resource& input, const std::string& outputSymbol) {
    return ExactInput(market, input, outputSymbol, false);
}

Swap QuoteExactOutput(Market& market, const std::string& inputSymbol, const Resource& output) {
    return ExactOutput(market, inputSymbol, output, false);
}

Swap SwapExactInput(Market& market, const Resource& input, const std::string& outputSymbol) {
    return ExactInput(market, input, outputSymbol, true);
}

Swap SwapExactOutput(Market& market, const std::string& inputSymbol, const Resource& output) {
    return ExactOutput(market, inputSymbol, output, true);
}

std::string TransactionHashOf(const std::string& id) {
    const auto hash = Crypto::Keccak256(Crypto::ByteView(reinterpret_cast<const std::uint8_t*>(id.data()), id.size()));
    return Crypto::ToHexData(hash);
}

} // namespace Trelk::Sandbox
