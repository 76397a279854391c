#pragma once

#include "economy/models/TradeModels.h"
#include "platform/async/Task.h"

namespace Trelk::Core::inline Clients {
class ExchangeClient;
}

namespace Trelk::Core::inline Utils {
class ITimer;
}

namespace Trelk::Core::inline Controllers {

class AnalyticsController;

/// Turns the edits of a swap form into quotes and trades. The side that the player edited drives: its amount is
/// quoted and the answer writes the other side. It holds no form: each call names its own.
class ExchangeController : public Owner {
public:
    static constexpr auto UPDATE_QUOTE_TIMER_ID = "UpdateQuoteTimer";
    /// Milliseconds of quiet typing before a quote goes out.
    static constexpr int64_t KEYBOARD_INPUT_DELAY = 200;

    ExchangeController(ExchangeClient& client, ITimer& timer, AnalyticsController& analytics)
        : _client(client), _timer(timer), _analytics(analytics) {}

    void UpdateInput(const std::shared_ptr<ExchangeInputModel>& model, double newAmount);
    void UpdateOutput(const std::shared_ptr<ExchangeInputModel>& model, double newAmount, bool delay, bool isFloor);
    /// Enters all that is held of the input.
    void MaxInput(const std::shared_ptr<ExchangeInputModel>& model, const ResourceList& resources);
    void SetInput(const std::string& symbol, std::shared_ptr<ExchangeInputModel> model);
    void SetOutput(const std::string& symbol, std::shared_ptr<ExchangeInputModel> model);
    void SwapDirection(std::shared_ptr<ExchangeInputModel> model);

    Task<> UpdateInputQuote(std::shared_ptr<ExchangeInputModel> model);
    Task<> UpdateOutputQuote(std::shared_ptr<ExchangeInputModel> model);

    /// Trades the form's amounts with its current quote's type; the form then starts again from zero.
    Task<std::shared_ptr<TradeExecutionModel>> ExecuteTrade(std::shared_ptr<ExchangeInputModel> model,
                                                            TradeSource source);
    Task<std::shared_ptr<TradeExecutionModel>> ExecuteTrade(std::shared_ptr<ResourceModel> input,
                                                            std::shared_ptr<ResourceModel> output, QuoteType quote,
                                                            TradeSource source);

private:
    /// An edit: the form's amounts match no quote until a fresh one lands, and what is in flight is stale.
    void Invalidate(ExchangeInputModel& model);
    void ScheduleQuote(const std::shared_ptr<ExchangeInputModel>& model, int64_t milliseconds, bool exactInput);
    Task<> UpdateQuote(std::shared_ptr<ExchangeInputModel> model, bool exactInput);

    ExchangeClient& _client;
    ITimer& _timer;
    AnalyticsController& _analytics;
    std::string _latestGetQuoteTaskId;
};

} // namespace Trelk::Core::inline Controllers
