/*
 * Fills the price rows and the trade entries from their models and keeps them current through
 * subscriptions. A price row follows its recommendation and amount; a trade entry follows its
 * state and error, and gets its chain link once the trade exists. A finished entry removes itself
 * after its success clip, or at once if it is disabled while the clip plays.
 */
#include "economy/views/exchange/ExchangeRows.h"

#include "platform/text/Strings.h"

#include "app/utils/Localization.h"
#include "chain/views/transfers/TransferListView.h"
#include "economy/models/ExchangeModel.h"
#include "economy/models/TradeModels.h"
#include "ui/utils/NumberExtensions.h"
#include "ui/views/resources/ResourceView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ExchangePriceView);
HALVORA_COMPONENT(TradeEntryView, OnSuccessAnimationEnd);

// Call it once per row. The subscriptions last as long as the row, so a second call would leave
// the first model's handlers writing to the same texts.
void ExchangePriceView::Initialize(std::shared_ptr<ExchangePriceModel> model) {
    _model = std::move(model);
    _icon.SetSprite(_icons.GetResource(_model->ReferenceSymbol));
    _symbol.SetText(ToUpper(_model->ReferenceSymbol));
    _model->Recommendation.Subscribe(Life(), [this] { ShowRecommendation(); });
    _model->Amount.Subscribe(Life(), [this](float amount) { _amount.SetText(ToPriceString(amount)); });
}

void ExchangePriceView::ShowRecommendation() const {
    if (!_model) {
        return;
    }
    switch (_model->Recommendation.Value()) {
    case Recommendation::SELL:
        // Passed as a function and not as finished text, so the phrase can be looked up again when
        // needed.
        _recommendation.SetTranslated([] { return Localization::GetLocalizedString(GoodToSellKey); });
        _recommendation.SetColor(*_sollColor);
        break;
    case Recommendation::BUY:
        _recommendation.SetTranslated([] { return Localization::GetLocalizedString(GoodToBuyKey); });
        _recommendation.SetColor(*_buyColor);
        break;
    // Anything other than SELL or BUY lands here and shows the configured phrase, which is not
    // translated.
    default:
        _recommendation.SetPlainText(*_holdPhrase);
        _recommendation.SetColor(*_holdColor);
    }
}

void TradeEntryView::Initialize(std::shared_ptr<TradeExecutionModel> model) {
    _model = std::move(model);
    // The trade may still be null at this point. The wait has a lifetime of its own, so it can end
    // at the first real trade while the other subscriptions go on.
    _model->Trade.Subscribe(_waitForTrade, [this](const std::shared_ptr<TradeModel>& trade) {
        if (trade) {
            _waitForTrade.End();
            Link(*trade);
        }
    });
    _model->State.Subscribe(Life(), [this](TransactionState state) {
        _pendingIndicator.SetActive(state == TransactionState::PENDING);
        _completedIndicator.SetActive(state == TransactionState::COMPLETED);
        _failedIndicator.SetActive(state == TransactionState::ERROR);
        Color tint = _background.GetColor();
        // Only the alpha changes; the background keeps its colour.
        tint.A = state == TransactionState::PENDING ? *_pendingBackgroundAlpha : 1;
        _background.SetColor(tint);
    });
    _model->ErrorReason.Subscribe(Life(), [this](const std::string& reason) { _errorReason.SetPlainText(reason); });
    _input->Initialize(_model->ViewInput.Value());
    _output->Initialize(_model->ViewOutput.Value());
}

void TradeEntryView::Link(const TradeModel& trade) const {
    const auto& input = trade.Input.Value();
    // Static, so that a reference to it stays valid after Link returns. It stands in when the
    // trade has no input.
    static const Property<std::string> noSymbol;
    _link->Initialize(trade.TransactionHash, input ? input->Symbol : noSymbol);
}

void TradeEntryView::StartSuccessAnimation() {
    _animation.Play("Success");
}

void TradeEntryView::OnSuccessAnimationEnd() {
    Destroy();
}

void TradeEntryView::OnDisable() {
    // A disabled entry may never reach the end of its clip, and would then come back as a leftover
    // when shown again.
    if (_animation.IsPlaying("Success")) {
        Destroy();
    }
}

} // namespace Trelk::Core::inline Views
