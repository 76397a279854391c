/*
 * Turns the exchange's records into the models that the views read. A trade execution is built in
 * steps: its quote is filled in place, its trade is added when the record has one, then the state
 * is derived from both the error and the block number, and the shown amounts from that state. The
 * history converter runs this for each record and sorts out the pending ones.
 */
#include "economy/converters/ExchangeConverters.h"

#include "platform/text/Enum.h"
#include "state/converters/ResourceConverter.h"

namespace Trelk::Core::inline Converter {
namespace {

// An absent record becomes a null resource, so readers of quotes and trades must allow for null.
std::shared_ptr<ResourceModel> ResourceOf(const ResourceConverter& resources,
                                          const std::optional<ResourceDTO>& record) {
    return record ? resources.Convert(*record) : nullptr;
}

void SetTransactionState(TradeExecutionModel& execution) {
    const auto& trade = execution.Trade.Value();
    // An error wins over a block number: a reason with block 12 is ERROR, no reason with block 12
    // is COMPLETED, and no reason with block 0 or no trade is PENDING.
    execution.State.Set(!execution.ErrorReason.Value().empty()     ? TransactionState::ERROR
                        : trade && trade->BlockNumber.Value() != 0 ? TransactionState::COMPLETED
                                                                   : TransactionState::PENDING);
}

/// A completed execution shows what was traded; the others show what was quoted.
void SetViewResources(TradeExecutionModel& execution) {
    const bool completed = execution.State.Value() == TransactionState::COMPLETED;
    const auto& trade = execution.Trade.Value();
    // COMPLETED is given only when there is a trade, so the pointer is not null on that branch.
    execution.ViewInput.Set(completed ? trade->Input.Value() : execution.Quote.Input.Value());
    execution.ViewOutput.Set(completed ? trade->Output.Value() : execution.Quote.Output.Value());
}

} // namespace

std::shared_ptr<ExchangeModel> ExchangeConverter::Convert(const std::vector<ExchangePriceListDTO>& records) const {
    auto exchange = std::make_shared<ExchangeModel>();
    for (const auto& record : records) {
        auto list = std::make_shared<ExchangePriceListModel>(record.BaseSymbol);
        for (const auto& price : record.Prices) {
            list->Prices.Add(std::make_shared<ExchangePriceModel>(
                price.ReferenceSymbol, price.Amount,
                TryParseEnum<Recommendation>(price.Recommendation).value_or(Recommendation::Unknown)));
        }
        exchange->PriceLists.Add(std::move(list));
    }
    return exchange;
}

std::shared_ptr<QuoteModel> QuoteConverter::Convert(const QuoteDTO& record) const {
    auto quote = std::make_shared<QuoteModel>();
    ConvertInto(record, *quote);
    return quote;
}

void QuoteConverter::ConvertInto(const QuoteDTO& record, QuoteModel& quote) const {
    // An unknown type name falls back to EXACT_INPUT instead of failing the conversion.
    quote.Type.Set(TryParseEnum<QuoteType>(record.Type).value_or(QuoteType::EXACT_INPUT));
    quote.Input.Set(ResourceOf(_resources, record.Input));
    quote.Output.Set(ResourceOf(_resources, record.Output));
    // Without details the model keeps the price impact it already had.
    if (record.Details) {
        quote.PriceImpactPercentage.Set(record.Details->PriceImpactPercentage);
    }
}

std::shared_ptr<TradeExecutionModel> TradeExecutionConverter::Convert(const TradeExecutionDTO& record) const {
    auto execution = std::make_shared<TradeExecutionModel>();
    execution->Id.Set(record.Id);
    execution->ErrorReason.Set(record.ErrorReason);
    _quotes.ConvertInto(record.Quote, execution->Quote);
    if (record.Trade) {
        auto trade = std::make_shared<TradeModel>();
        // A trade may come without its transaction; hash and block number then keep the model's
        // defaults.
        if (record.Trade->Transaction) {
            trade->TransactionHash.Set(record.Trade->Transaction->Hash);
            trade->BlockNumber.Set(record.Trade->Transaction->BlockNumber);
        }
        trade->Input.Set(ResourceOf(_resources, record.Trade->Input));
        trade->Output.Set(ResourceOf(_resources, record.Trade->Output));
        execution->Trade.Set(std::move(trade));
    }
    // The order matters: the state reads the error and the trade set above, and the view resources
    // read the state.
    SetTransactionState(*execution);
    SetViewResources(*execution);
    return execution;
}

std::shared_ptr<TradeHistoryModel> TradeHistoryConverter::Convert(const std::vector<TradeExecutionDTO>& records) const {
    auto history = std::make_shared<TradeHistoryModel>();
    for (const auto& record : records) {
        auto execution = _executions.Convert(record);
        if (execution->State.Value() == TransactionState::PENDING) {
            // Added as a copy of the pointer, before the move below empties it; both lists then
            // share one execution.
            history->PendingTrades.Add(execution);
        }
        history->Trades.Add(std::move(execution));
    }
    return history;
}

} // namespace Trelk::Core::inline Converter
