#include "platform/numerics/Uuid.h"
#include "sandbox/account/Account.h"
#include "sandbox/core/Feature.h"
#include "sandbox/exchange/Pools.h"

namespace Trelk::Sandbox {
namespace {

/// How long a trade waits for its block: less than the client's first look, so that a trade placed on this machine
/// is settled when the client first asks after it.
const TimeSpan SettleAfter = TimeSpan::FromSeconds(1);
/// The client cuts amounts to five decimals, and sends an exact output's input floored.
constexpr double CutTolerance = 1e-5;
/// How far the price may move against the player between the quote and the block.
constexpr double Slippage = 0.02;
/// A price this far from the resource's worth is worth acting on. The other traders keep most prices within a few
/// hundredths of it.
constexpr double HintMargin = 0.01;

struct QuoteRequest {
    std::string InputSymbol;
    std::string OutputSymbol;
    double InputAmount = 0;
    double OutputAmount = 0;
};
BOOST_DESCRIBE_STRUCT(QuoteRequest, (), (InputSymbol, OutputSymbol, InputAmount, OutputAmount))

struct QuoteInput {
    std::string Type;
    Resource Input;
    Resource Output;
};
BOOST_DESCRIBE_STRUCT(QuoteInput, (), (Type, Input, Output))

/// One trade as the player asked for it, and what the block made of it.
struct TradeRecord {
    std::string Id;
    QuoteInput Quote;
    double PriceImpactPercentage = 0;
    DateTime PlacedAt;
    std::optional<Resource> TradedInput;
    std::optional<Resource> TradedOutput;
    int64_t BlockNumber = 0;
    std::string ErrorReason;
};
BOOST_DESCRIBE_STRUCT(TradeRecord, (),
                      (Id, Quote, PriceImpactPercentage, PlacedAt, TradedInput, TradedOutput, BlockNumber, ErrorReason))

struct TradeBook {
    static constexpr auto Collection = "trades";

    /// Oldest first.
    std::vector<TradeRecord> Trades;
};
BOOST_DESCRIBE_STRUCT(TradeBook, (), (Trades))

const char* RecommendationFor(const Context& context, const Pool& pool) {
    const auto& kind =
        RequireBy(context.Config<ResourceContent>().Resources, &ResourceKind::Symbol, pool.Symbol, "resource");
    const double ratio = pool.Price() / kind.Worth;
    return ratio < 1 - HintMargin ? "BUY" : ratio > 1 + HintMargin ? "SELL" : "HOLD";
}

Json PriceList(const Context& context) {
    auto prices = Json::Array();
    for (const auto& pool : OpenMarket(context).Pools) {
        prices.Add(Json::Object({{"referenceSymbol", pool.Symbol},
                                 {"amount", pool.Price()},
                                 {"recommendation", RecommendationFor(context, pool)}}));
    }
    return Json::Object({{"baseSymbol", BaseSymbol}, {"prices", prices}});
}

Json QuoteValue(std::string_view type, const Resource& input, const Resource& output, double impact) {
    return Json::Object({{"type", type},
                         {"input", ToJson(input)},
                         {"output", ToJson(output)},
                         {"details", Json::Object({{"priceImpactPercentage", impact}})}});
}

Json ExactInputQuote(const Call& call) {
    const auto request = call.Argument<QuoteRequest>("input");
    const auto swap =
        QuoteExactInput(OpenMarket(call), {request.InputSymbol, request.InputAmount}, request.OutputSymbol);
    return QuoteValue("EXACT_INPUT", swap.Input, swap.Output, swap.PriceImpactPercentage);
}

Json ExactOutputQuote(const Call& call) {
    const auto request = call.Argument<QuoteRequest>("input");
    const auto swap =
        QuoteExactOutput(OpenMarket(call), request.InputSymbol, {request.OutputSymbol, request.OutputAmount});
    return QuoteValue("EXACT_OUTPUT", swap.Input, swap.Output, swap.PriceImpactPercentage);
}

Json ExecutionValue(const TradeRecord& record) {
    auto value = Json::Object({{"id", record.Id},
                               {"errorReason", record.ErrorReason.empty() ? Json() : Json(record.ErrorReason)},
                               {"quote", QuoteValue(record.Quote.Type, record.Quote.Input, record.Quote.Output,
                                                    record.PriceImpactPercentage)}});
    if (record.TradedInput) {
        value["trade"] =
            Json::Object({{"transaction",
                           Json::Object({{"hash", TransactionHashOf(record.Id)}, {"blockNumber", record.BlockNumber}})},
                          {"input", ToJson(*record.TradedInput)},
                          {"output", ToJson(*record.TradedOutput)}});
    }
    return value;
}

/// The input was taken when the trade was placed; the block either swaps it or gives it back.
void Settle(const Context& player, TradeRecord& record, Market& market) {
    const auto& [type, input, output] = record.Quote;
    try {
        Swap swap;
        if (type == "EXACT_INPUT") {
            swap = QuoteExactInput(market, input, output.Symbol);
            Require(swap.Output.Amount + CutTolerance >= output.Amount * (1 - Slippage),
                    "The price of {} moved too far since the quote", output.Symbol);
            swap = SwapExactInput(market, input, output.Symbol);
        } else {
            swap = QuoteExactOutput(market, input.Symbol, output);
            Require(swap.Input.Amount <= input.Amount * (1 + Slippage) + CutTolerance,
                    "The price of {} moved too far since the quote", output.Symbol);
            // An input within the cut of the quote buys the whole output; a dearer one buys what it can.
            swap = swap.Input.Amount <= input.Amount + CutTolerance ? SwapExactOutput(market, input.Symbol, output)
                                                                    : SwapExactInput(market, input, output.Symbol);
            if (swap.Input.Amount < input.Amount) {
                Credit(player, {input.Symbol, input.Amount - swap.Input.Amount});
            }
            swap.Input.Amount = std::min(swap.Input.Amount, input.Amount);
        }
        Credit(player, swap.Output);
        record.TradedInput = swap.Input;
        record.TradedOutput = swap.Output;
        record.BlockNumber = ++market.Blocks;
    } catch (const Refusal& refusal) {
        record.ErrorReason = refusal.what();
        Credit(player, input);
    }
    auto& account = player.Own<Account>();
    account.UpdatedAt = std::max(account.UpdatedAt, player.Now());
}

void SettleDueTrades(const Context& player) {
    auto* book = player.Documents().Find<TradeBook>(player.Uid());
    if (!book) {
        return;
    }
    for (auto& record : book->Trades) {
        if (record.BlockNumber == 0 && record.ErrorReason.empty() && player.Now() >= record.PlacedAt + SettleAfter) {
            Settle(player.At(record.PlacedAt + SettleAfter), record, OpenMarket(player));
        }
    }
}

Json ExecuteTrade(const Call& call) {
    const auto quote = call.Argument<QuoteInput>("quote");
    auto& market = OpenMarket(call);
    // Refuses unknown symbols and amounts that the pools cannot give, before anything is taken.
    const auto swap = quote.Type == "EXACT_INPUT" ? QuoteExactInput(market, quote.Input, quote.Output.Symbol)
                                                  : QuoteExactOutput(market, quote.Input.Symbol, quote.Output);
    Debit(call, quote.Input);
    auto& book = call.Own<TradeBook>();
    book.Trades.push_back({.Id = Uuid::V7(),
                           .Quote = quote,
                           .PriceImpactPercentage = swap.PriceImpactPercentage,
                           .PlacedAt = call.Now()});
    return Json::Object({{"tradeExecution", ExecutionValue(book.Trades.back())}});
}

Json TradeExecutions(const Call& call) {
    auto executions = Json::Array();
    const auto& trades = call.Own<TradeBook>().Trades;
    for (const auto& record : std::views::reverse(trades)) {
        executions.Add(ExecutionValue(record));
    }
    return executions;
}

Json TradeExecutionById(const Call& call) {
    // What is due is settled when asked after, not only at the next tick.
    SettleDueTrades(call);
    auto& trades = call.Own<TradeBook>().Trades;
    const auto* record = FindBy(trades, &TradeRecord::Id, call.Argument("id"));
    return record ? ExecutionValue(*record) : Json();
}

void Install(Registry& registry) {
    registry.OnPlayerTick(SettleDueTrades);
    registry.Query("exchangePriceList", PriceList);
    registry.Query("exactInputQuote", ExactInputQuote);
    registry.Query("exactOutputQuote", ExactOutputQuote);
    registry.Mutation("executeTrade", ExecuteTrade);
    registry.Field("Account", "tradeExecutions", TradeExecutions);
    registry.Field("Account", "tradeExecutionById", TradeExecutionById);
}

const Feature Exchange(Install);

} // namespace
} // namespace Trelk::Sandbox
