/*
 * Runs the exchange form, its price rows and its quote line. The form waits until there is a price
 * list and the account owns a tradeable resource besides the base symbol; then it creates one
 * input model and subscribes to it. From there typing and symbol choices go through
 * ExchangeController into the model, and the model's changes come back to the fields, holdings and
 * swap button. Two guards stop this circle from feeding itself: symbols are compared before they
 * are set, and fields are written without notifying.
 */
#include "app/utils/Loader.h"
#include "app/utils/Utils.h"
#include "economy/controllers/ExchangeController.h"
#include "economy/factories/ExchangeFactory.h"
#include "economy/models/ExchangeModel.h"
#include "economy/views/exchange/ExchangeRows.h"
#include "platform/text/Format.h"
#include "platform/text/Strings.h"
#include "state/models/AccountModel.h"
#include "ui/factories/CommonModals.h"
#include "ui/utils/NumberExtensions.h"
#include "ui/views/lists/ReactiveListView.h"
#include "ui/views/resources/ResourceRenderer.h"
#include "ui/views/resources/ResourceWidgets.h"

#include <cmath>

namespace Trelk::Core::inline Views {
namespace {

/// Calls back once, with the first price list that the exchange holds.
void WhenPriceListArrives(const LifetimeToken& owner, const ExchangeModel& exchange,
                          std::function<void(const std::shared_ptr<ExchangePriceListModel>&)> callback) {
    // Where must come before First: the other way round, an initial null would use up the single
    // call and the real list would never get through.
    exchange.CurrentPriceList.Observe()
        .Where([](const auto& list) { return list != nullptr; })
        .First()
        .Subscribe(owner, std::move(callback));
}

/// Negative and non-finite amounts, and text that is no number, count as nothing.
double ParseAmount(const std::string& text) {
    // The text is read in the player's culture, as it is also written. "-5" and "nan" both give 0,
    // so callers can rely on a finite amount that is not negative.
    const double value = TryParseDouble(text, Culture::Current()).value_or(0);
    return std::isfinite(value) && value > 0 ? value : 0;
}

/// Writes the field only when it says something else, so that a half-typed "0." stays as it is.
void ShowAmount(const InputField& field, double amount, const std::string& text) {
    // Compares numbers and not text: with an amount of 2.5 a typed "2.50" is left alone. Writing
    // without notifying keeps the change handler from taking the form's own text for typing.
    if (ParseAmount(field.GetText()) != amount) {
        field.SetTextWithoutNotify(text);
    }
}

} // namespace

/// The rows of the current price list.
class ExchangeListView : public ReactiveListView<std::shared_ptr<ExchangePriceModel>, ExchangePriceView> {
public:
    ExchangeListView(const ExchangeModel& exchange, const ExchangeFactory& factory)
        : _exchange(exchange), _factory(factory) {}

private:
    void Awake() override {
        // Runs for the first list alone, so the rows are initialised once and stay tied to that
        // list's Prices.
        WhenPriceListArrives(Life(), _exchange, [this](const auto& list) { Initialize(list->Prices); });
    }

    Ref<ExchangePriceView> CreateRow(const std::shared_ptr<ExchangePriceModel>& model) override {
        return _factory.CreatePriceEntry(model, RowParent());
    }

    const ExchangeModel& _exchange;
    const ExchangeFactory& _factory;
};

/// The rate and the price impact of the latest quote.
class ExchangeQuoteRenderer : public Component {
public:
    void RenderQuote(const std::shared_ptr<QuoteModel>& quote) const {
        // Both sides are dereferenced below, so a quote that lacks either one hides the whole
        // line.
        if (!quote || !quote->Input.Value() || !quote->Output.Value()) {
            SetActive(false);
            return;
        }
        SetActive(true);
        const auto& input = *quote->Input.Value();
        const auto& output = *quote->Output.Value();
        // An input of 0 would divide by zero, so the rate is shown as 0. With 200 given and 50
        // received the ratio is 0.25.
        const double ratio = input.Amount.Value() == 0 ? 0 : output.Amount.Value() / input.Amount.Value();
        _rate.SetText(fmt::format("1{} = {}{}", FormatWordsAsSprites(input.Symbol.Value()),
                                  FormatNumber(ratio, "n5", Culture::Current()),
                                  FormatWordsAsSprites(output.Symbol.Value())));
        _impact.SetText(FormatNumber(quote->PriceImpactPercentage.Value(), "n2", Culture::Current()) + " %");
    }

    /// Each word that starts with a letter becomes the sprite of that name.
    static std::string FormatWordsAsSprites(std::string_view text) {
        std::vector<std::string> words;
        for (const auto& word : Split(text, " ")) {
            const std::string trimmed = Trim(word);
            // The cast matters because isalpha is undefined for negative char values. Two spaces
            // in a row may yield an empty word, so front() is guarded. "Iron Ore 5" becomes the
            // sprites iron and ore, followed by a plain 5.
            const bool isName = !word.empty() && std::isalpha(static_cast<unsigned char>(word.front()));
            words.push_back(isName ? "<sprite name=" + ToLower(trimmed) + ">" : std::string(word));
        }
        return Join(words, " ");
    }

private:
    Child<Text> _rate{this, "rate"};
    Child<Text> _impact{this, "impact"};
};

/// The swap form: what is given and what is received, with live quotes.
class ExchangeInputView : public Component {
public:
    ExchangeInputView(AccountModel& account, ExchangeModel& exchange, ExchangeController& controller,
                      ModalFactory& modals)
        : _account(account), _exchange(exchange), _controller(controller), _modals(modals) {}

    void OpenSymbolSelection(bool isInput) {
        if (!_model) {
            Log::Error("not initialized");
            return;
        }
        const auto& symbol = isInput ? _inputSymbol : _outputSymbol;
        // The side that holds the base symbol cannot be changed, so no list opens for it. The list
        // for the other side leaves the base symbol out, so the two sides cannot be made equal
        // here.
        if (CanSwap(symbol->Value())) {
            // The modal gets the shared symbol property itself. A choice written there arrives in
            // OnSymbolChosen.
            CreateResourceSelection(_modals, SelectableResources(), symbol, false);
        }
    }

    void MaxOut() {
        if (_model) {
            // The full owned list is passed, base symbol included, because after a change of
            // direction the base may be the side that is given.
            _controller.MaxInput(_model, OwnedTradeableResources());
        }
    }

    void SwapDirection() {
        if (_model) {
            _controller.SwapDirection(_model);
        }
    }

    void Swap() {
        if (_model) {
            LogExceptionIfFaulted(WithLoadingStatus(_controller.ExecuteTrade(_model, TradeSource::Exchange)));
        }
    }

    void OnInputChange(const std::string& text) {
        if (!_model) {
            return;
        }
        double value = ParseAmount(text);
        // The player cannot give more than is held: with 20 in the account, a typed 50 becomes 20
        // and the field is rewritten to match.
        const double held = HeldAmount(_model->Input.Value()->Symbol.Value());
        if (held < value) {
            value = held;
        }
        _controller.UpdateInput(_model, value);
        ShowAmount(_inputField, value, FormatNumber(value, "", Culture::Current()));
    }

    void OnOutputChange(const std::string& text) {
        if (!_model) {
            return;
        }
        const double value = ParseAmount(text);
        // No cap by holdings here, since this side is received and not spent.
        _controller.UpdateOutput(_model, value, true, true);
        // The model's own handler may have rewritten the field during the update, for example
        // rounded down. This puts the typed value back if the two differ.
        ShowAmount(_outputField, value, FormatNumber(value, "", Culture::Current()));
    }

private:
    void Awake() override {
        // The fields are wired before the model exists, so both handlers return early while _model
        // is null.
        _inputField.OnChanged(Life(), [this](const std::string& text) { OnInputChange(text); });
        _outputField.OnChanged(Life(), [this](const std::string& text) { OnOutputChange(text); });
        ShowSwapButton();
        // The prices may come before the account: the form waits for both.
        _exchange.CurrentPriceList.Subscribe(_waitForData, [this] { TrySetUp(); });
        _account.Resources.CountChanged.Subscribe(_waitForData, [this] { TrySetUp(); });
    }

    void TrySetUp() {
        const auto list = _exchange.CurrentPriceList.Value();
        if (!list) {
            return;
        }
        // Must be set before SelectableResources is called, which leaves this symbol out.
        _baseSymbol = list->BaseSymbol;
        if (!SelectableResources().empty()) {
            // Ends both waits first. Otherwise a later price list or a change in the resource
            // count would run SetUp again and replace the model under the player's hands.
            _waitForData.End();
            SetUp();
        }
    }

    ResourceList OwnedTradeableResources() const {
        const auto list = _exchange.CurrentPriceList.Value();
        ResourceList owned;
        for (const auto& resource : _account.Resources) {
            const std::string& symbol = resource->Symbol.Value();
            // Tradeable means the base symbol itself or a symbol with a price in the list. Without
            // a list nothing qualifies.
            if (list && (symbol == list->BaseSymbol || list->GetBySymbol(symbol))) {
                owned.push_back(resource);
            }
        }
        return owned;
    }

    ResourceList SelectableResources() const {
        ResourceList selectable;
        for (const auto& resource : OwnedTradeableResources()) {
            if (resource->Symbol.Value() != _baseSymbol) {
                selectable.push_back(resource);
            }
        }
        return selectable;
    }

    double HeldAmount(const std::string& symbol) const { return GetValueBySymbol(_account.Resources, symbol); }

    // Until there is a resource to give, the form stays empty and its button grey.
    void SetUp() {
        const auto selectable = SelectableResources();
        _model = std::make_shared<ExchangeInputModel>();
        // front() is valid because TrySetUp has just found the selection not empty.
        _model->Input.Set(MakeResource(selectable.front()->Symbol.Value(), 0));
        _model->Output.Set(MakeResource(_baseSymbol, 0));
        // The symbol properties take the model's values before anything subscribes to them, so the
        // first passes through OnSymbolChosen find both in agreement and send nothing to the
        // controller.
        _inputSymbol->Set(_model->Input.Value()->Symbol.Value());
        _outputSymbol->Set(_baseSymbol);
        _inputSymbolView->Initialize(*_inputSymbol);
        _outputSymbolView->Initialize(*_outputSymbol);
        _model->CurrentQuote.Subscribe(Life(), [this](const auto& quote) { _quoteRenderer->RenderQuote(quote); });
        _model->Input.Subscribe(Life(), [this](const auto& input) { FollowSide(input, true); });
        _model->Output.Subscribe(Life(), [this](const auto& output) { FollowSide(output, false); });
        _inputSymbol->Subscribe(Life(), [this](const std::string& symbol) { OnSymbolChosen(symbol, true); });
        _outputSymbol->Subscribe(Life(), [this](const std::string& symbol) { OnSymbolChosen(symbol, false); });
        _model->IsValid.Subscribe(Life(), [this] { ShowSwapButton(); });
    }

    void OnSymbolChosen(const std::string& symbol, bool isInput) {
        const auto& side = isInput ? _model->Input : _model->Output;
        // Tells a player's choice from an echo. When the model changed first, FollowSide has set
        // the symbol and the side already matches, so the controller is not called again.
        if (side.Value()->Symbol.Value() != symbol) {
            isInput ? _controller.SetInput(symbol, _model) : _controller.SetOutput(symbol, _model);
        }
        ResourceRenderer& holdings = isInput ? *_inputHoldings : *_outputHoldings;
        holdings.RenderSymbol(symbol);
        auto& held = isInput ? _inputHeld : _outputHeld;
        // Drops the watch on the former symbol, whose amounts would otherwise go on overwriting
        // this side's holdings.
        held.Reset();
        _account.ObserveResourceAmount(symbol).Subscribe(held, [this, &holdings](double amount) {
            holdings.RenderAmount(amount);
            // The button depends on the amount held, so it is checked again whenever the holdings
            // change.
            ShowSwapButton();
        });
    }

    // Runs when a whole side of the model is replaced, and carries its symbol and amount to the
    // view.
    void FollowSide(const std::shared_ptr<ResourceModel>& side, bool isInput) {
        auto& symbol = isInput ? _inputSymbol : _outputSymbol;
        if (symbol->Value() != side->Symbol.Value()) {
            symbol->Set(side->Symbol.Value());
        }
        const Image& indicator = isInput ? _inputChangeIndicator : _outputChangeIndicator;
        Color tint = indicator.GetColor();
        // Full opacity marks the side whose symbol can be changed; the base side is dimmed.
        tint.A = CanSwap(side->Symbol.Value()) ? 1 : *_inactiveAlpha;
        indicator.SetColor(tint);
        auto& amount = isInput ? _inputAmount : _outputAmount;
        // The previous side object may live on, so its amount subscription is ended before the new
        // one starts.
        amount.Reset();
        side->Amount.Subscribe(amount, [this, isInput](double value) {
            if (isInput) {
                ShowAmount(_inputField, value, FormatNumber(value, "", Culture::Current()));
            } else {
                // Read as the trade's row will read it, rounded down: the quote never promises more than is booked.
                // From a hundred up a whole number, written as the player's own typing is, so that the field stays
                // one the player can edit.
                ShowAmount(_outputField, value,
                           value < 100 ? ToGameStringWith3Digits(value, true)
                                       : FormatNumber(std::floor(value), "", Culture::Current()));
            }
        });
    }

    bool CanSwap(const std::string& symbol) const { return !symbol.empty() && symbol != _baseSymbol; }

    // Shows exactly one of the two buttons. Holding 20 with an input of 25 gives the grey one,
    // even if the model calls itself valid.
    void ShowSwapButton() const {
        const auto& input = _model ? _model->Input.Value() : nullptr;
        // The null test on _model comes first and short-circuits, so input is not dereferenced
        // before the form is set up.
        const bool active = _model && _model->IsValid.Value() && input->Amount.Value() != 0 &&
                            HeldAmount(input->Symbol.Value()) >= input->Amount.Value();
        _swapButton.SetActive(active);
        _swapButtonInactive.SetActive(!active);
    }

    AccountModel& _account;
    ExchangeModel& _exchange;
    ExchangeController& _controller;
    ModalFactory& _modals;

    Child<InputField> _inputField{this, "inputField"};
    Child<InputField> _outputField{this, "outputField"};
    Child<ResourceSymbolView> _inputSymbolView{this, "inputSymbolView"};
    Child<ResourceSymbolView> _outputSymbolView{this, "outputSymbolView"};
    Child<ResourceRenderer> _inputHoldings{this, "inputHoldings"};
    Child<ResourceRenderer> _outputHoldings{this, "outputHoldings"};
    Child<ExchangeQuoteRenderer> _quoteRenderer{this, "quoteRenderer"};
    Child<> _swapButton{this, "swapButton"};
    Child<> _swapButtonInactive{this, "swapButtonInactive"};
    Child<Image> _inputChangeIndicator{this, "inputChangeIndicator"};
    Child<Image> _outputChangeIndicator{this, "outputChangeIndicator"};
    Setting<float> _inactiveAlpha{this, "inactiveAlpha", 0.4f};

    // Null until SetUp has run; the public methods test it before they act.
    std::shared_ptr<ExchangeInputModel> _model;
    std::string _baseSymbol;
    std::shared_ptr<Property<std::string>> _inputSymbol = std::make_shared<Property<std::string>>();
    std::shared_ptr<Property<std::string>> _outputSymbol = std::make_shared<Property<std::string>>();
    // Lasts until the form is set up. The four below are reset and used again each time a side or
    // its symbol changes.
    Lifetime _waitForData{Life()};
    Lifetime _inputAmount{Life()};
    Lifetime _outputAmount{Life()};
    Lifetime _inputHeld{Life()};
    Lifetime _outputHeld{Life()};
};

HALVORA_COMPONENT(ExchangeListView);
HALVORA_COMPONENT(ExchangeQuoteRenderer);
HALVORA_COMPONENT(ExchangeInputView, OpenSymbolSelection, MaxOut, SwapDirection, Swap, OnInputChange, OnOutputChange);

} // namespace Trelk::Core::inline Views
