/*
 * Keeps the two sides of a swap form in step with the client's quotes, and sends its trades. An
 * edit first marks the form not valid and renews the request id, then asks for a quote: typed
 * amounts go through the timer, while a changed symbol or a swap asks at once. These paths meet in
 * UpdateQuote, which writes the side that was not edited and makes the form valid again. The
 * form's ExecuteTrade wraps the one that takes plain resources, and clears both amounts after it.
 */
#include "economy/controllers/ExchangeController.h"

#include "app/utils/Timer.h"
#include "app/utils/Utils.h"
#include "economy/clients/ExchangeClient.h"
#include "platform/numerics/Uuid.h"
#include "platform/text/Enum.h"
#include "services/controllers/AnalyticsController.h"
#include "ui/utils/NumberExtensions.h"

namespace Trelk::Core::inline Controllers {

void ExchangeController::Invalidate(ExchangeInputModel& model) {
    model.IsValid.Set(false);
    // No request in flight carries this id, so UpdateQuote drops the answers still to come. The
    // controller has one id, whichever form was edited.
    _latestGetQuoteTaskId = Uuid::V7();
}

void ExchangeController::ScheduleQuote(const std::shared_ptr<ExchangeInputModel>& model, int64_t milliseconds,
                                       bool exactInput) {
    // The lambda's own copy of the pointer keeps the form alive while the timer waits. The timer
    // id is the same for all forms.
    _timer.ScheduleTaskIn(Life(), UPDATE_QUOTE_TIMER_ID, milliseconds,
                          [this, model, exactInput] { LogExceptionIfFaulted(UpdateQuote(model, exactInput)); });
}

void ExchangeController::UpdateInput(const std::shared_ptr<ExchangeInputModel>& model, double newAmount) {
    Invalidate(*model);
    model->Input.Value()->Amount.Set(FloorToLast5Digits(newAmount));
    ScheduleQuote(model, KEYBOARD_INPUT_DELAY, true);
}

void ExchangeController::UpdateOutput(const std::shared_ptr<ExchangeInputModel>& model, double newAmount, bool delay,
                                      bool isFloor) {
    Invalidate(*model);
    model->Output.Value()->Amount.Set(isFloor ? FloorToLast5Digits(newAmount) : CeilingToLast5Digits(newAmount));
    // Without the delay the quote still goes through the timer, with 0 ms instead of 200.
    ScheduleQuote(model, delay ? KEYBOARD_INPUT_DELAY : 0, false);
}

void ExchangeController::MaxInput(const std::shared_ptr<ExchangeInputModel>& model, const ResourceList& resources) {
    const double held = GetValueBySymbol(resources, model->Input.Value()->Symbol.Value());
    // Takes the path of a typed amount, so the held amount is floored and waits the same 200 ms.
    UpdateInput(model, held);
}

void ExchangeController::SetInput(const std::string& symbol, std::shared_ptr<ExchangeInputModel> model) {
    Invalidate(*model);
    model->Input.Set(MakeResource(symbol, 0));
    // The new input starts at 0, so the output's amount drives and the quote fills the input.
    LogExceptionIfFaulted(UpdateOutputQuote(std::move(model)));
}

void ExchangeController::SetOutput(const std::string& symbol, std::shared_ptr<ExchangeInputModel> model) {
    Invalidate(*model);
    model->Output.Set(MakeResource(symbol, 0));
    LogExceptionIfFaulted(UpdateInputQuote(std::move(model)));
}

void ExchangeController::SwapDirection(std::shared_ptr<ExchangeInputModel> model) {
    Invalidate(*model);
    // With 5 A against 10 B, the form becomes 10 B against A: the former output keeps its amount
    // and drives, and the former input waits at 0 for the quote.
    const auto formerInput = model->Input.Value();
    model->Input.Set(model->Output.Value());
    model->Output.Set(formerInput);
    model->Output.Value()->Amount.Set(0);
    LogExceptionIfFaulted(UpdateInputQuote(std::move(model)));
}

Task<> ExchangeController::UpdateInputQuote(std::shared_ptr<ExchangeInputModel> model) {
    return UpdateQuote(std::move(model), true);
}

Task<> ExchangeController::UpdateOutputQuote(std::shared_ptr<ExchangeInputModel> model) {
    return UpdateQuote(std::move(model), false);
}

Task<> ExchangeController::UpdateQuote(std::shared_ptr<ExchangeInputModel> model, bool exactInput) {
    const auto input = model->Input.Value();
    const auto output = model->Output.Value();
    // A form whose side has been taken away meanwhile has nothing to quote.
    if (!input || !output) {
        co_return;
    }
    const auto& driving = exactInput ? input : output;
    auto& driven = exactInput ? model->Output : model->Input;
    // Zero needs no request: the other side becomes 0 and the form is valid at once.
    if (driving->Amount.Value() == 0) {
        driven.Value()->Amount.Set(0);
        model->IsValid.Set(true);
        co_return;
    }
    const std::string requestId = Uuid::V7();
    // Stored before the wait, so that an edit or a newer request made meanwhile replaces it and
    // the comparison below fails.
    _latestGetQuoteTaskId = requestId;
    const auto quote =
        co_await (exactInput ? _client.GetInputQuote(input, output) : _client.GetOutputQuote(input, output));
    // Dropped when a newer request went out, or when the form now trades other objects than those quoted.
    if (!quote || _latestGetQuoteTaskId != requestId || model->Input.Value() != input ||
        model->Output.Value() != output) {
        co_return;
    }
    model->CurrentQuote.Set(quote);
    const auto& quoted = exactInput ? quote->Output.Value() : quote->Input.Value();
    // The amount is written only when the quote names the same symbol as the driven side.
    if (quoted && quoted->Symbol.Value() == driven.Value()->Symbol.Value()) {
        driven.Value()->Amount.Set(FloorToLast5Digits(quoted->Amount.Value()));
    }
    // Set last, so that the quote and the amount are in place once the form reads as valid.
    model->IsValid.Set(true);
}

Task<std::shared_ptr<TradeExecutionModel>> ExchangeController::ExecuteTrade(std::shared_ptr<ExchangeInputModel> model,
                                                                            TradeSource source) {
    model->IsValid.Set(false);
    const auto quote = model->CurrentQuote.Value();
    if (!quote) {
        throw std::logic_error("There is no quote to trade");
    }
    auto execution = co_await ExecuteTrade(model->Input.Value(), model->Output.Value(), quote->Type.Value(), source);
    // Must follow the inner call, which reads these same two objects for analytics after the
    // client answers; clearing them sooner would report zeros.
    model->Output.Value()->Amount.Set(0);
    model->Input.Value()->Amount.Set(0);
    model->IsValid.Set(true);
    co_return execution;
}

Task<std::shared_ptr<TradeExecutionModel>> ExchangeController::ExecuteTrade(std::shared_ptr<ResourceModel> input,
                                                                            std::shared_ptr<ResourceModel> output,
                                                                            QuoteType quote, TradeSource source) {
    auto execution = co_await _client.ExecuteTrade(input, output, quote);
    // Not reached when the client call throws, so such a trade is not tracked.
    _analytics.TrackEvent("trade", {{"input_symbol", input->Symbol.Value()},
                                    {"input_amount", input->Amount.Value()},
                                    {"output_symbol", output->Symbol.Value()},
                                    {"output_amount", output->Amount.Value()},
                                    {"trade_source", EnumName(source)}});
    co_return execution;
}

} // namespace Trelk::Core::inline Controllers
