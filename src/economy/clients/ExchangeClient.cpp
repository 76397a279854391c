/*
 * Fetches prices, quotes and trade executions over GraphQL and converts the answers; prices and
 * trades are written into shared models, while quotes go back to the caller. Two chains of one-off
 * timer tasks run on top of this. The price chain books its next run after each completed fetch.
 * The pending chain goes on while the history holds pending trades, ends when it finds none, and
 * is started again by ExecuteTrade. Once trades settle, the account controller is asked for an
 * update, which brings the balances in line.
 */
#include "economy/clients/ExchangeClient.h"

#include "app/utils/Timer.h"
#include "app/utils/Utils.h"
#include "backend/clients/Fragments.h"
#include "backend/clients/IGraphQLClient.h"
#include "economy/converters/ExchangeConverters.h"
#include "platform/text/Enum.h"
#include "state/controllers/AccountController.h"
#include "state/dtos/Required.h"
#include "state/models/AccountModel.h"

namespace Trelk::Core::inline Clients {
namespace {

// Takes the symbol and amount as they are at this moment; later changes to the model do not reach
// the request.
Token TokenOf(const ResourceModel& resource) {
    return {resource.Symbol.Value(), resource.Amount.Value()};
}

} // namespace

ExchangeClient::ExchangeClient(IGraphQLClient& graphQL, ITimer& timer, const ExchangeConverter& exchangeConverter,
                               const QuoteConverter& quoteConverter, const TradeExecutionConverter& executionConverter,
                               const TradeHistoryConverter& historyConverter, ExchangeModel& exchange,
                               TradeHistoryModel& history, AccountModel& account, AccountController& accountController)
    : _graphQL(graphQL),
      _timer(timer),
      _exchangeConverter(exchangeConverter),
      _quoteConverter(quoteConverter),
      _executionConverter(executionConverter),
      _historyConverter(historyConverter),
      _exchange(exchange),
      _history(history),
      _account(account),
      _accountController(accountController) {}

void ExchangeClient::Initialize() {
    LogExceptionIfFaulted(Start());
}

// The first price fetch must complete before either poll is booked, so the price chain cannot
// overlap with this initial load.
Task<> ExchangeClient::Start() {
    co_await FetchExchangeData();
    BootstrapPriceListPolling();
    StartPollingPendingExecutions();
}

Task<> ExchangeClient::FetchExchangeData() {
    const Json answer = co_await _graphQL.FetchResilient(
        "query { exchangePriceList { baseSymbol prices { referenceSymbol amount recommendation } } }");
    const auto list = RequiredRecord<ExchangePriceListDTO>(answer, "exchangePriceList");
    _exchange.UpdateFrom(*_exchangeConverter.Convert({list}));
}

// The input amount is the fixed side: for 5 of A into B, the variables carry A, B and 5. Whatever
// amount the output model holds is ignored.
Task<std::shared_ptr<QuoteModel>> ExchangeClient::GetInputQuote(std::shared_ptr<ResourceModel> input,
                                                                std::shared_ptr<ResourceModel> output) {
    const GetInputQuoteVariables variables{{input->Symbol.Value(), output->Symbol.Value(), input->Amount.Value()}};
    co_return co_await GetQuote("query exactInputQuoteQuery($input: ExactInputInput!) { exactInputQuote(input: "
                                "$input) { " +
                                    Fragments::ExchangeQuote + " } }",
                                ToJson(variables), "exactInputQuote");
}

// The mirror case, where the output amount is fixed: to receive 5 of B for A, the variables carry
// A, B and 5, and the input's amount is ignored.
Task<std::shared_ptr<QuoteModel>> ExchangeClient::GetOutputQuote(std::shared_ptr<ResourceModel> input,
                                                                 std::shared_ptr<ResourceModel> output) {
    const GetOutputQuoteVariables variables{{input->Symbol.Value(), output->Symbol.Value(), output->Amount.Value()}};
    co_return co_await GetQuote("query exactOutputQuoteQuery($input: ExactOutputInput!) { exactOutputQuote(input: "
                                "$input) { " +
                                    Fragments::ExchangeQuote + " } }",
                                ToJson(variables), "exactOutputQuote");
}

// The answerField must match the field the query selects. A null there is a normal answer and
// becomes a null model, so callers have to check the result before using it.
Task<std::shared_ptr<QuoteModel>> ExchangeClient::GetQuote(std::string query, Json variables, std::string answerField) {
    const Json answer = co_await _graphQL.FetchResilient(std::move(query), std::move(variables));
    const auto record = FromJson<std::optional<QuoteDTO>>(answer.Get(answerField));
    co_return record ? _quoteConverter.Convert(*record) : nullptr;
}

// Updates the held history from the full list of the account's executions. It books no poll
// itself; pending trades among them are seen by the next pending poll that runs, since that scans
// Trades.
Task<> ExchangeClient::FetchTradesHistory() {
    const Json answer = co_await _graphQL.FetchResilient("query { account { tradeExecutions { " +
                                                         Fragments::ExchangeTradeExecution + " } } }");
    const auto records = RequiredRecord<std::vector<TradeExecutionDTO>>(answer.Get("account"), "tradeExecutions");
    _history.UpdateFrom(*_historyConverter.Convert(records));
}

Task<std::shared_ptr<TradeExecutionModel>> ExchangeClient::ExecuteTrade(std::shared_ptr<ResourceModel> input,
                                                                        std::shared_ptr<ResourceModel> output,
                                                                        QuoteType type) {
    // Both amounts are sent whatever the type is; the type's name goes along as text.
    const QuoteInput quote{EnumName(type), TokenOf(*input), TokenOf(*output)};
    const Json answer = co_await _graphQL.Fetch("mutation ExecuteTrade($quote: QuoteInput!) { executeTrade(quote: "
                                                "$quote) { tradeExecution { " +
                                                    Fragments::ExchangeTradeExecution + " } } }",
                                                Json::Object({{"quote", ToJson(quote)}}));
    const auto record = RequiredRecord<TradeExecutionDTO>(answer.Get("executeTrade"), "tradeExecution");
    auto execution = _executionConverter.Convert(record);
    // Inserted before the state is looked at, so a trade that settled at once is listed too.
    // FetchTradeExecutionById also depends on this entry, as it updates just executions it finds
    // in Trades.
    _history.Trades.Insert(0, execution);
    // A trade that the server has settled already is followed by nothing: the account brings its outcome.
    if (execution->State.Value() != TransactionState::PENDING) {
        LogExceptionIfFaulted(_accountController.RequestAccountUpdate());
        co_return execution;
    }
    _history.PendingTrades.Add(execution);
    // Only the input is taken off here, so the spent amount shows before the trade settles; the
    // output is not added locally. A failure must not escape, or the poll below would not be
    // started for a trade that exists.
    try {
        _account.DecreaseResourcesBy(input);
    } catch (const std::exception& error) {
        // The server took the trade; the account update after it settles puts the balance right.
        Log::Error("[Exchange] The traded amount could not be taken locally: {}", error.what());
    }
    // The pending chain ends when nothing is pending, so each new pending trade has to start it
    // again.
    StartPollingPendingExecutions();
    co_return execution;
}

Task<std::shared_ptr<TradeExecutionModel>> ExchangeClient::FetchTradeExecutionById(std::string id) {
    const Json answer = co_await _graphQL.FetchResilient(
        "query tradeExecutionById($id: ID!) { account { tradeExecutionById(id: $id) { " +
            Fragments::ExchangeTradeExecution + " } } }",
        Json::Object({{"id", id}}));
    const auto record = RequiredRecord<TradeExecutionDTO>(answer.Get("account"), "tradeExecutionById");
    // The lookup follows the await, so it sees the history as it stands when the answer arrives,
    // not as it was when the request left.
    const auto held = _history.Trades.Find([&id](const auto& execution) { return execution->Id.Value() == id; });
    if (!held) {
        co_return nullptr;
    }
    // The held object is updated in place rather than replaced, so others that share the pointer
    // see the new state. Once it is no longer pending it leaves PendingTrades but stays in Trades.
    held->UpdateFrom(*_executionConverter.Convert(record));
    if (held->State.Value() != TransactionState::PENDING) {
        _history.PendingTrades.Remove(held);
    }
    co_return held;
}

// Books a single run, 2000 ms from now; PollPendingExecutions books the next one while there is
// work.
void ExchangeClient::StartPollingPendingExecutions() {
    _timer.ScheduleTaskIn(Life(), POLL_PENDING_EXECUTIONS_TASK_ID, POLL_PENDING_EXECUTIONS_INTERVAL_MS,
                          [this] { LogExceptionIfFaulted(PollPendingExecutions()); });
}

void ExchangeClient::BootstrapPriceListPolling() {
    _timer.ScheduleTaskIn(Life(), POLL_PRICE_LIST_TASK_ID, POLL_PRICE_LIST_INTERVAL_MS,
                          [this] { LogExceptionIfFaulted(PollPriceList()); });
}

void ExchangeClient::StopPriceListPolling() {
    _timer.AbortTask(POLL_PRICE_LIST_TASK_ID);
}

// The next run is booked after the fetch ends, so the 60000 ms count from the end of one fetch to
// the start of the next.
Task<> ExchangeClient::PollPriceList() {
    co_await FetchExchangeData();
    BootstrapPriceListPolling();
}

Task<> ExchangeClient::PollPendingExecutions() {
    std::vector<Task<std::shared_ptr<TradeExecutionModel>>> fetches;
    // Loops over a copy, so a change to Trades while the fetches are being started cannot
    // invalidate the iteration.
    for (const auto& execution : std::vector(_history.Trades.Items())) {
        if (execution->State.Value() == TransactionState::PENDING) {
            fetches.push_back(FetchTradeExecutionById(execution->Id.Value()));
        }
    }
    // Returning without booking another run is what ends the chain.
    if (fetches.empty()) {
        co_return;
    }
    co_await WhenAll({fetches.begin(), fetches.end()});
    // Booked before the account update is awaited, so a slow or failing update does not hold up
    // the polling. With two trades pending and one settled, the next run fetches the other; had
    // both settled, it would find none and end.
    StartPollingPendingExecutions();
    const bool anySettled = std::ranges::any_of(fetches, [](const auto& fetch) {
        const auto& execution = fetch.Result();
        // A null result means the execution was no longer held, and is skipped. However many
        // trades settled in this round, one account update covers them.
        return execution && execution->State.Value() != TransactionState::PENDING;
    });
    if (anySettled) {
        co_await _accountController.RequestAccountUpdate();
    }
}

} // namespace Trelk::Core::inline Clients
