#pragma once

#include "economy/models/TradeModels.h"
#include "platform/async/Task.h"
#include "platform/di/Container.h"
#include "platform/json/Json.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class ExchangeModel;
}

namespace Trelk::Core::inline Controllers {
class AccountController;
}

namespace Trelk::Core::inline Converter {
class ExchangeConverter;
class QuoteConverter;
class TradeExecutionConverter;
class TradeHistoryConverter;
}

namespace Trelk::Core::inline Utils {
class ITimer;
}

namespace Trelk::Core::inline Clients {

class IGraphQLClient;

/// The exchange's operations, with the two polls that keep its prices fresh and follow each trade until it settles.
class ExchangeClient : public Owner, public IInitializable, public IDisposable {
public:
    static constexpr auto POLL_PRICE_LIST_TASK_ID = "ExchangePollPriceList";
    static constexpr int64_t POLL_PRICE_LIST_INTERVAL_MS = 60000;
    static constexpr auto POLL_PENDING_EXECUTIONS_TASK_ID = "ExchangePollPendingExecutions";
    static constexpr int64_t POLL_PENDING_EXECUTIONS_INTERVAL_MS = 2000;

    ExchangeClient(IGraphQLClient& graphQL, ITimer& timer, const ExchangeConverter& exchangeConverter,
                   const QuoteConverter& quoteConverter, const TradeExecutionConverter& executionConverter,
                   const TradeHistoryConverter& historyConverter, ExchangeModel& exchange, TradeHistoryModel& history,
                   AccountModel& account, AccountController& accountController);

    /// Loads the prices, then starts both polls; a failure is logged and starts neither.
    void Initialize() override;
    /// Stops the price poll. A pending poll that is scheduled still runs.
    void Dispose() override { StopPriceListPolling(); }

    Task<> FetchExchangeData();
    /// Null when the server has no quote.
    Task<std::shared_ptr<QuoteModel>> GetInputQuote(std::shared_ptr<ResourceModel> input,
                                                    std::shared_ptr<ResourceModel> output);
    Task<std::shared_ptr<QuoteModel>> GetOutputQuote(std::shared_ptr<ResourceModel> input,
                                                     std::shared_ptr<ResourceModel> output);
    Task<> FetchTradesHistory();
    /// Sent once: a repeat would trade again.
    Task<std::shared_ptr<TradeExecutionModel>> ExecuteTrade(std::shared_ptr<ResourceModel> input,
                                                            std::shared_ptr<ResourceModel> output, QuoteType type);
    /// Merges the fresh record into the held execution of that id and returns it; null when none is held.
    Task<std::shared_ptr<TradeExecutionModel>> FetchTradeExecutionById(std::string id);

    void StartPollingPendingExecutions();
    void BootstrapPriceListPolling();
    void StopPriceListPolling();

private:
    Task<> Start();
    Task<> PollPriceList();
    Task<> PollPendingExecutions();
    Task<std::shared_ptr<QuoteModel>> GetQuote(std::string query, Json variables, std::string answerField);

    IGraphQLClient& _graphQL;
    ITimer& _timer;
    const ExchangeConverter& _exchangeConverter;
    const QuoteConverter& _quoteConverter;
    const TradeExecutionConverter& _executionConverter;
    const TradeHistoryConverter& _historyConverter;
    ExchangeModel& _exchange;
    TradeHistoryModel& _history;
    AccountModel& _account;
    AccountController& _accountController;
};

} // namespace Trelk::Core::inline Clients
