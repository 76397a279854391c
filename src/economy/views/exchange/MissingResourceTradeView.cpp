/*
 * Offers to buy the part of a cost that the player lacks. SetCost works out the missing amount and
 * puts it in the input model's Output; that change runs HandleOutputChanged, which turns to the
 * controller for a price, and a new amount on Input then runs UpdateInput, which fills in the
 * price and shows the view. Trade sends both sides with the current quote and lets the execution's
 * state drive the indicators. Initialize must come first, as it sets the Input that SetCost needs,
 * and _isPlayingSuccessAnimation holds back hiding and new costs until the clip ends.
 */
#include "economy/views/exchange/MissingResourceTradeView.h"

#include "app/utils/Utils.h"
#include "economy/controllers/ExchangeController.h"
#include "economy/models/ExchangeModel.h"
#include "platform/text/Format.h"
#include "platform/text/Strings.h"
#include "state/models/AccountModel.h"
#include "ui/utils/NumberExtensions.h"
#include "ui/views/controls/ButtonView.h"
#include "world/models/PlayerBaseModel.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(MissingResourceTradeView, OnSuccessAnimationEnd);

MissingResourceTradeView::MissingResourceTradeView(AccountModel& account, ExchangeController& controller,
                                                   const ExchangeModel& exchange, const PlayerBaseModel& playerBase)
    : _account(account), _controller(controller), _exchange(exchange), _playerBase(playerBase) {}

void MissingResourceTradeView::Awake() {
    _tradeButton->OnClick.Subscribe(Life(), [this] { Trade(); });
}

// Runs again when SetShown(true) wakes the hidden node, so the clip plays as the offer appears; a
// clip the animator lacks is skipped.
void MissingResourceTradeView::OnEnable() {
    if (_animator.HasClip(*_showAnimation)) {
        _animator.Play(*_showAnimation);
    }
}

void MissingResourceTradeView::Initialize() {
    // Without a price list Input stays unset, and SetCost then returns at its first check.
    const auto list = _exchange.CurrentPriceList.Value();
    SetShown(false);
    if (!list) {
        Log::Warning("[Exchange] No prices yet: the upgrade offers no trade");
        return;
    }
    _exchangeInputModel->Input.Set(MakeResource(list->BaseSymbol, 0));
    _exchangeInputModel->Output.Subscribe(Life(), [this](const auto& output) { HandleOutputChanged(output); });
    _exchangeInputModel->IsValid.Subscribe(Life(), [this](bool valid) { _tradeButton->SetEnabled(valid); });
    _exchangeInputModel->Input.Subscribe(Life(), [this](const auto& input) {
        // Input may be given another resource object; the reset drops the amount subscription on
        // the old one before the new one is followed.
        _inputSubscription.Reset();
        input->Subscribe(_inputSubscription, [this](const ResourceModel&) { UpdateInput(); });
    });
}

// A request to hide is ignored while the success clip runs; a request to show always passes.
void MissingResourceTradeView::SetShown(bool shown) const {
    if (shown || !_isPlayingSuccessAnimation) {
        SetActive(shown);
    }
}

Task<> MissingResourceTradeView::SetCost(std::shared_ptr<ResourceModel> costResource) {
    const auto exchangeBuilding = _playerBase.GetBuilding(BuildingType::EXCHANGE);
    if (!exchangeBuilding || exchangeBuilding->Level() <= 0 || !_exchangeInputModel->Input.Value()) {
        co_return;
    }
    // Holds a new cost back until the clip ends, since the reset below switches off the completed
    // indicator.
    co_await WaitUntil([this] { return !_isPlayingSuccessAnimation; });
    if (!costResource) {
        SetShown(false);
        co_return;
    }
    _tradeButton.GetNode().SetActive(true);
    for (const Node& indicator :
         std::array<Node, 4>{_pendingIndicator, _completedIndicator, _failedIndicator, _loadingInputIndicator}) {
        indicator.SetActive(false);
    }
    _exchangeInputModel->IsValid.Set(false);
    // Zero and null are the values that UpdateInput and HandleOutputChanged skip, so this reset
    // asks for no price.
    _exchangeInputModel->Input.Value()->Amount.Set(0);
    _exchangeInputModel->Output.Set(nullptr);

    // A cost of 500 with 320 held leaves 180 to buy; with 500 or more held the result is zero or
    // less and the offer is hidden.
    const double missing =
        costResource->Amount.Value() - GetValueBySymbol(_account.Resources, costResource->Symbol.Value());
    if (missing <= 0) {
        SetShown(false);
        co_return;
    }
    const std::string symbol = costResource->Symbol.Value();
    _exchangeInputModel->Output.Set(MakeResource(symbol, missing));
    _outputResourceText.SetText(
        Format(*_resourceTextTemplate, ToGameStringWith3Digits(missing, false, true), ToLower(symbol)));
}

void MissingResourceTradeView::HandleOutputChanged(const std::shared_ptr<ResourceModel>& output) {
    if (IsDestroyed() || !output) {
        return;
    }
    _loadingInputIndicator.SetActive(true);
    _inputResourceText.SetActive(false);
    const auto list = _exchange.CurrentPriceList.Value();
    const auto price = list ? list->GetBySymbol(output->Symbol.Value()) : nullptr;
    // A missing price list, a symbol without an entry or a price of zero or less ends here, before
    // the controller is asked.
    if (!price || price->Amount.Value() <= 0) {
        return;
    }
    _controller.UpdateOutput(_exchangeInputModel, output->Amount.Value(), false, false);
}

void MissingResourceTradeView::UpdateInput() {
    const auto& input = _exchangeInputModel->Input.Value();
    if (IsDestroyed() || input->Symbol.Value().empty() || input->Amount.Value() == 0) {
        return;
    }
    if (!_account.HasSufficientResources(input)) {
        SetShown(false);
        return;
    }
    SetShown(true);
    _loadingInputIndicator.SetActive(false);
    _inputResourceText.SetActive(true);
    _inputResourceText.SetText(Format(*_resourceTextTemplate,
                                      ToGameStringWith3Digits(input->Amount.Value(), true, false),
                                      ToLower(input->Symbol.Value())));
}

Task<> MissingResourceTradeView::Trade() {
    // Hiding the button and clearing IsValid before the await keep a second tap from starting
    // another trade.
    _tradeButton.GetNode().SetActive(false);
    _pendingIndicator.SetActive(true);
    _exchangeInputModel->IsValid.Set(false);
    const auto quote = _exchangeInputModel->CurrentQuote.Value();
    try {
        if (!quote) {
            // Thrown inside the try so that a missing quote ends in the same failed indicator and
            // log entry as a failed trade.
            throw std::logic_error("There is no quote to trade");
        }
        auto execution =
            co_await _controller.ExecuteTrade(_exchangeInputModel->Input.Value(), _exchangeInputModel->Output.Value(),
                                              quote->Type.Value(), *_tradeSource);
        _currentExecution = std::move(execution);
        // Ends the subscription to an earlier trade, whose later states would otherwise still
        // switch the indicators.
        _currentExecutionSubscription.Reset();
        _currentExecution->State.Subscribe(_currentExecutionSubscription,
                                           [this](TransactionState state) { ShowExecutionState(state); });
        _exchangeInputModel->IsValid.Set(true);
    } catch (const TaskCanceledException&) {
        // Cancellation is passed on and not shown as a failed purchase.
        throw;
    } catch (const std::exception& error) {
        _pendingIndicator.SetActive(false);
        _failedIndicator.SetActive(true);
        Log::Error("[Exchange] The missing resource could not be bought: {}", error.what());
    }
}

void MissingResourceTradeView::ShowIndicator(const Node& shown) const {
    for (const Node& indicator : std::array<Node, 3>{_pendingIndicator, _completedIndicator, _failedIndicator}) {
        indicator.SetActive(indicator == shown);
    }
}

void MissingResourceTradeView::ShowExecutionState(TransactionState state) {
    switch (state) {
    case TransactionState::PENDING:
        ShowIndicator(_pendingIndicator);
        break;
    case TransactionState::ERROR:
        ShowIndicator(_failedIndicator);
        break;
    case TransactionState::COMPLETED:
        ShowIndicator(_completedIndicator);
        _isPlayingSuccessAnimation = true;
        _animator.Play(*_successAnimation);
        break;
    }
}

void MissingResourceTradeView::OnSuccessAnimationEnd() {
    // Cleared first, because SetShown(false) does nothing while the flag is set.
    _isPlayingSuccessAnimation = false;
    SetShown(false);
}

} // namespace Trelk::Core::inline Views
