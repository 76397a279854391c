/*
 * Lets players put coins and a resource into a pool, collect the fees, and take their share out
 * again. Each mutation checks its input and queues a write in the player's bank, without moving
 * anything yet. The player tick later applies each due write to the account, the positions and the
 * market that all players share; a refused write is rolled back and keeps its reason. Current
 * amounts and fees owed are not stored but worked out from the pool's running totals.
 */
#include "platform/numerics/Uuid.h"
#include "sandbox/account/Account.h"
#include "sandbox/core/Feature.h"
#include "sandbox/exchange/Pools.h"

namespace Trelk::Sandbox {
namespace {

/// How long a write to a position waits for its block.
const TimeSpan ConfirmAfter = TimeSpan::FromSeconds(6);

/// An exact amount on the wire: "amountWei" counts the smallest unit.
struct ExactAmount {
    std::string Symbol;
    std::string Amount;
    std::string AmountWei;
};
BOOST_DESCRIBE_STRUCT(ExactAmount, (), (Symbol, Amount, AmountWei))

struct PredictInput {
    std::string TokenASymbol;
    std::string AmountA;
    std::string TokenBSymbol;
};
BOOST_DESCRIBE_STRUCT(PredictInput, (), (TokenASymbol, AmountA, TokenBSymbol))

struct MintInput {
    ExactAmount Token0;
    ExactAmount Token1;
};
BOOST_DESCRIBE_STRUCT(MintInput, (), (Token0, Token1))

/// A player's share of one pool, with what was put in and the fees that it had already been paid.
struct Position {
    std::string Id;
    std::string Symbol;
    double Shares = 0;
    // For display only: a burn pays by Shares, not by what was put in.
    double InitialCoins = 0;
    double InitialUnits = 0;
    // The pool's fee total per share at the last payout, not a sum of coins. With 10 shares, 0.2
    // here and 0.5 in the pool, 3 coins are owed.
    double CoinFeesPaid = 0;
    double UnitFeesPaid = 0;
};
BOOST_DESCRIBE_STRUCT(Position, (), (Id, Symbol, Shares, InitialCoins, InitialUnits, CoinFeesPaid, UnitFeesPaid))

/// A write that waits for its block: "MINT" with its amounts, "COLLECT" or "BURN" with its position.
struct PositionWrite {
    std::string Id;
    std::string Kind;
    std::string PositionId;
    // In the order the client sent them, so either one may be the coins; empty for the other two
    // kinds.
    std::vector<Resource> Amounts;
    DateTime PlacedAt;
    // Empty while the write waits. Success and failure both set it, which keeps a write from being
    // applied twice.
    std::optional<int64_t> BlockNumber;
    std::string ErrorReason;
};
BOOST_DESCRIBE_STRUCT(PositionWrite, (), (Id, Kind, PositionId, Amounts, PlacedAt, BlockNumber, ErrorReason))

struct Bank {
    static constexpr auto Collection = "bank";

    std::vector<Position> Positions;
    // Settled writes stay here, so that Execution can still report their outcome.
    std::vector<PositionWrite> Writes;
};
BOOST_DESCRIBE_STRUCT(Bank, (), (Positions, Writes))

/// Tokens in the order that the chain sorts them, so that coins are sometimes the first and sometimes the second.
std::pair<Resource, Resource> Ordered(const Resource& a, const Resource& b) {
    return a.Symbol < b.Symbol ? std::pair(a, b) : std::pair(b, a);
}

Json AmountValue(const Resource& amount) {
    const Decimal exact(amount.Amount);
    // The smallest unit is the 18th decimal: 1.5 gives an amountWei of 1500000000000000000.
    return Json::Object({{"symbol", amount.Symbol},
                         {"amount", exact.Normalized().ToString()},
                         {"amountWei", exact.ToBigInteger(18).ToString()}});
}

double AmountOf(const ExactAmount& amount) {
    // Only the wei text counts; Amount is not read. Zero passes, while a negative or unreadable
    // number is refused.
    const auto wei = BigInteger::TryParse(amount.AmountWei);
    Require(wei && *wei >= 0, "\"{}\" is no amount of {}", amount.AmountWei, amount.Symbol);
    return Decimal(*wei, 18).ToDouble();
}

Json PairValue(std::string_view first, std::string_view second, const Resource& a, const Resource& b) {
    // The names follow the sorted order, not the order of the arguments, so callers may pass coins
    // on either side.
    const auto [token0, token1] = Ordered(a, b);
    return Json::Object({{std::string(first), AmountValue(token0)}, {std::string(second), AmountValue(token1)}});
}

Json PositionValue(const Position& position, Market& market) {
    const auto& pool = PoolOf(market, position.Symbol);
    // A fraction of the pool as it stands now: 25 of 100 shares in a pool of 4000 coins stand for
    // 1000 coins.
    const double share = position.Shares / pool.Shares;
    auto value = Json::Object({{"id", position.Id}});
    const auto add = [&value](const Json& pair) {
        for (const auto& member : pair.Members()) {
            value[member.Key] = member.Value;
        }
    };
    add(PairValue("initialToken0", "initialToken1", {BaseSymbol, position.InitialCoins},
                  {position.Symbol, position.InitialUnits}));
    add(PairValue("currentToken0", "currentToken1", {BaseSymbol, share * pool.Coins},
                  {position.Symbol, share * pool.Units}));
    // Listed apart from the current amounts because fees are not part of the pool's reserves.
    add(PairValue("token0Fees", "token1Fees",
                  {BaseSymbol, position.Shares * (pool.CoinFeesPerShare - position.CoinFeesPaid)},
                  {position.Symbol, position.Shares * (pool.UnitFeesPerShare - position.UnitFeesPaid)}));
    return value;
}

Json Predict(const Call& call) {
    const auto input = call.Argument<PredictInput>("input");
    Require(input.TokenBSymbol == BaseSymbol, "Liquidity pairs a resource with {}", BaseSymbol);
    const auto amount = Decimal::TryParse(input.AmountA);
    Require(amount && amount->Sign() > 0, "\"{}\" is no amount to invest", input.AmountA);
    const auto& pool = PoolOf(OpenMarket(call), input.TokenASymbol);
    const double units = amount->ToDouble();
    // Follows the pool's ratio, so that neither side is in excess if minted at this price. With
    // 2000 coins and 500 units the price is 4, and 10 units call for 40 coins.
    return PairValue("token0", "token1", {pool.Symbol, units}, {BaseSymbol, units * pool.Price()});
}

Bank& BankOf(const Context& player) {
    return player.Own<Bank>();
}

Json WriteValue(const PositionWrite& write) {
    // A null block number means that the write still waits; a failed write has both a number and a
    // reason.
    return Json::Object({{"id", write.Id},
                         {"blockNumber", write.BlockNumber ? Json(*write.BlockNumber) : Json()},
                         {"errorReason", write.ErrorReason.empty() ? Json() : Json(write.ErrorReason)}});
}

Json Place(const Call& call, std::string kind, std::string positionId, std::vector<Resource> amounts) {
    auto& writes = BankOf(call).Writes;
    // The balance is not looked at here, so a write accepted now can still fail at its block.
    writes.push_back({Uuid::V7(), std::move(kind), std::move(positionId), std::move(amounts), call.Now()});
    return WriteValue(writes.back());
}

Json Mint(const Call& call) {
    const auto input = call.Argument<MintInput>("input");
    std::vector<Resource> amounts{{input.Token0.Symbol, AmountOf(input.Token0)},
                                  {input.Token1.Symbol, AmountOf(input.Token1)}};
    // ApplyMint relies on exactly one side being coins to tell the two apart.
    const auto coins = std::ranges::count(amounts, std::string(BaseSymbol), &Resource::Symbol);
    Require(coins == 1, "Liquidity pairs a resource with {}", BaseSymbol);
    // Called only for its refusal, so that an unknown symbol fails at once instead of at the
    // block.
    PoolOf(OpenMarket(call), amounts[0].Symbol == BaseSymbol ? amounts[1].Symbol : amounts[0].Symbol);
    return Place(call, "MINT", {}, std::move(amounts));
}

Position& OwnedPosition(const Context& player, const std::string& id) {
    // Searches the player's own bank only, so another player's position id is refused like an
    // unknown one.
    return RequireBy(BankOf(player).Positions, &Position::Id, id, "liquidity position");
}

Json Collect(const Call& call) {
    // Checked again at the block, since an earlier write may have burned the position by then.
    OwnedPosition(call, call.Argument("positionId"));
    return Place(call, "COLLECT", call.Argument("positionId"), {});
}

Json Burn(const Call& call) {
    OwnedPosition(call, call.Argument("positionId"));
    return Place(call, "BURN", call.Argument("positionId"), {});
}

void PayFees(const Context& player, Position& position, const Pool& pool) {
    Credit(player, {BaseSymbol, position.Shares * (pool.CoinFeesPerShare - position.CoinFeesPaid)});
    Credit(player, {position.Symbol, position.Shares * (pool.UnitFeesPerShare - position.UnitFeesPaid)});
    // Moving both marks up to the pool's totals is what stops the same fees from being paid twice.
    position.CoinFeesPaid = pool.CoinFeesPerShare;
    position.UnitFeesPaid = pool.UnitFeesPerShare;
}

void ApplyMint(const Context& player, const PositionWrite& write, Market& market) {
    const auto& coins = write.Amounts[0].Symbol == BaseSymbol ? write.Amounts[0] : write.Amounts[1];
    const auto& units = write.Amounts[0].Symbol == BaseSymbol ? write.Amounts[1] : write.Amounts[0];
    Debit(player, {coins, units});
    auto& pool = PoolOf(market, units.Symbol);
    // The share follows the smaller side, at the pool's present ratio.
    const double shares = std::min(coins.Amount / pool.Coins, units.Amount / pool.Units) * pool.Shares;
    // Both amounts go in whole, even the part that earned no shares. Adding 100 coins and 40 units
    // to 1000 coins, 500 units and 100 shares gives min(0.1, 0.08) * 100 = 8 shares. The reserves
    // may grow only after that sum.
    pool.Coins += coins.Amount;
    pool.Units += units.Amount;
    pool.Shares += shares;
    // Starting at the pool's present fee totals means that the position earns from later trades
    // only.
    BankOf(player).Positions.push_back(
        {Uuid::V7(), units.Symbol, shares, coins.Amount, units.Amount, pool.CoinFeesPerShare, pool.UnitFeesPerShare});
}

void ApplyBurn(const Context& player, const std::string& positionId, Market& market) {
    auto& positions = BankOf(player).Positions;
    auto& position = OwnedPosition(player, positionId);
    auto& pool = PoolOf(market, position.Symbol);
    PayFees(player, position, pool);
    const double share = position.Shares / pool.Shares;
    // Both amounts are fixed before the reserves and shares shrink, or the fraction would no
    // longer fit.
    const Resource coins{BaseSymbol, share * pool.Coins};
    const Resource units{position.Symbol, share * pool.Units};
    pool.Coins -= coins.Amount;
    pool.Units -= units.Amount;
    pool.Shares -= position.Shares;
    Credit(player, coins);
    Credit(player, units);
    // Comes last because position refers into this vector and is used up to here.
    std::erase_if(positions, [&positionId](const Position& held) { return held.Id == positionId; });
}

/// A write that breaks a rule by the time of its block fails with the reason; it changes nothing.
void Confirm(const Context& player, PositionWrite& write, Market& market) {
    // Full copies, taken before anything changes, since a refusal can come after part of the work
    // is done.
    const Bank before = BankOf(player);
    const Account account = player.Own<Account>(); // NOLINT(performance-unnecessary-copy-initialization): kept to undo
    const Market pools = market;
    try {
        if (write.Kind == "MINT") {
            ApplyMint(player, write, market);
        } else if (write.Kind == "COLLECT") {
            auto& position = OwnedPosition(player, write.PositionId);
            PayFees(player, position, PoolOf(market, position.Symbol));
        } else {
            ApplyBurn(player, write.PositionId, market);
        }
    } catch (const Refusal& refusal) {
        auto& bank = BankOf(player);
        // Writes is left alone: write and the caller's loop both refer into it.
        bank.Positions = before.Positions;
        player.Own<Account>() = account;
        market = pools;
        write.ErrorReason = refusal.what();
    }
    // Counted after the rollback, so that a failed write takes a block number too and the count is
    // not undone.
    write.BlockNumber = ++market.Blocks;
    auto& held = player.Own<Account>();
    held.UpdatedAt = std::max(held.UpdatedAt, player.Now());
}

void ConfirmDueWrites(const Context& player) {
    auto* bank = player.Documents().Find<Bank>(player.Uid());
    if (!bank) {
        return;
    }
    for (auto& write : bank->Writes) {
        // Writes are applied in the order they were placed, each at the first tick that comes 6
        // seconds or more after it.
        if (!write.BlockNumber && player.Now() >= write.PlacedAt + ConfirmAfter) {
            Confirm(player, write, OpenMarket(player));
        }
    }
}

Json Execution(const Call& call) {
    // Only looks: a due write still shows as waiting until the tick has applied it.
    const auto* write = FindBy(BankOf(call).Writes, &PositionWrite::Id, call.Argument("id"));
    return write ? WriteValue(*write) : Json();
}

Json Positions(const Call& call) {
    auto& market = OpenMarket(call);
    auto positions = Json::Array();
    for (const auto& position : BankOf(call).Positions) {
        positions.Add(PositionValue(position, market));
    }
    return positions;
}

void Install(Registry& registry) {
    registry.OnPlayerTick(ConfirmDueWrites);
    registry.Query("predictMintLiquidityPosition", Predict);
    registry.Query("liquidityPositionExecution", Execution);
    registry.Mutation("mintLiquidityPosition", Mint);
    registry.Mutation("collectFee", Collect);
    registry.Mutation("burnLiquidityPosition", Burn);
    registry.Field("Account", "liquidityPositions", Positions);
}

const Feature Liquidity(Install);

} // namespace
} // namespace Trelk::Sandbox
