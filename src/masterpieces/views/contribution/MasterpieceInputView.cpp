/*
 * Runs the rows in which a player enters an amount of one resource, and the read-only rows that
 * show a build's progress. Typed text goes to the validator, whose verdict is stored, and to
 * OnAmountChanged, which stores the number and raises InputAmountChanged for the owner. The owner
 * passes the power left to UpdateMaxButton, and the maximum is worked out from it. Initialize must
 * come first, since the other methods read the models it sets.
 */
#include "masterpieces/views/contribution/MasterpieceInputView.h"

#include "masterpieces/factories/MasterpieceFactory.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "state/models/AccountModel.h"
#include "state/models/ResourceModel.h"
#include "ui/models/ResourceContainer.h"
#include "ui/views/controls/InputFieldDecorator.h"
#include "ui/views/progress/ProgressWithLabelView.h"
#include "ui/views/resources/ResourceView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(TextRenderer);
HALVORA_COMPONENT(PowerCostButtonRenderer);
HALVORA_COMPONENT(MasterpieceInputView, OnMaxButtonClicked);
HALVORA_COMPONENT(MasterpieceResourceProgressRowView);
HALVORA_COMPONENT(MasterpieceResourceProgressView);

// Empty text and 0 pass before the build or the stock is looked at, so a row left blank does not
// block the others. Otherwise both limits apply: with 30 owned and 12 still needed, 12 passes and
// 13 fails.
bool MasterpieceInputValidator::IsValid(const std::string& text) const {
    if (text.empty()) {
        return true;
    }
    const auto amount = TryParseInt(text);
    if (!amount) {
        return false;
    }
    if (*amount == 0) {
        return true;
    }
    if (!_progress || _progress->IsComplete() || !_playerResource) {
        return false;
    }
    return _playerResource->Amount.Value() >= *amount && *amount <= _progress->RemainingAmount();
}

void PowerCostButtonRenderer::Render(float powerCost, bool hasEnoughPower) {
    // Looked up on the first call and then kept: the assigned child if there is one, else the
    // renderer that this node must have.
    if (!_renderer) {
        _renderer = _textRenderer ? Ref<TextRenderer>(_textRenderer) : GetNode().Require<TextRenderer>();
    }
    if (*_hideWhenZeroPower && powerCost == 0) {
        _renderer->Render("");
        _iconImage.SetActive(false);
        return;
    }
    if (_animator) {
        _animator.Set("hasPower", hasEnoughPower);
    }
    _iconImage.SetActive(true);
    _renderer->Render(FormatNumber(powerCost));
    _renderer->SetTextColor(hasEnoughPower ? *_regularColor : *_notEnoughPowerColor);
}

// A resource that the player has never held has no entry in the account; it counts as none owned.
void MasterpieceInputView::Initialize(std::shared_ptr<MasterpieceResourceProgressModel> model,
                                      const ObservableList<std::shared_ptr<ResourceModel>>& playerResources,
                                      float batteryCostPerResource) {
    _model = std::move(model);
    _batteryCostPerResource = batteryCostPerResource;
    const std::string symbol = _model->Resource->Symbol.Value();
    GetNode().SetName("Input_" + symbol);
    _playerResource = GetBySymbol(playerResources, symbol);
    const auto shown = _playerResource ? _playerResource : MakeResource(symbol, 0);
    _resourceView->Initialize(shown);
    if (_resourceIconView) {
        _resourceIconView->Initialize(shown);
    }
    // Gets the null of a resource never held, and then refuses any amount but 0.
    _inputFieldDecorator->Initialize(std::make_shared<MasterpieceInputValidator>(_model, _playerResource));
    // A separate model for the entered amount, so that typing alters neither the player's stock
    // nor the build's progress.
    _resourceModel = MakeResource(symbol, 0);
    _model->Resource->Amount.Subscribe(Life(), [this](double amount) { UpdateResourceProgressAmount(amount); });
    _model->Target.Changed().Subscribe(Life(),
                                       [this] { UpdateResourceProgressAmount(_model->Resource->Amount.Value()); });
    // The decorator's verdict must be in before the edit path reads it.
    _inputFieldDecorator->OnValidationChanged.Subscribe(Life(), [this](bool valid) { _isValid = valid; });
    _amountInput.OnChanged(Life(), [this](const std::string& text) { OnAmountChanged(text); });
    _icon.SetSprite(_iconContainer.GetResource(symbol));
    _isValid = true;
    // Reads _model and _resourceModel, so it must follow their assignment. The account's whole
    // power counts as left until the owner passes a lower figure.
    UpdateMaxButton(_accountModel.Power.Value());
}

double MasterpieceInputView::Owned() const {
    return _playerResource ? _playerResource->Amount.Value() : 0;
}

void MasterpieceInputView::UpdateMaxButton(float accountRemainingBatteryAmount) {
    // The clamped value is for CalculateMaxAmount; the test below uses the raw one, so a negative
    // rest disables the button even where a unit costs no power.
    _accountRemainingBatteryAmount = std::max(accountRemainingBatteryAmount, 0.0f);
    const double entered = _resourceModel->Amount.Value();
    _maxButton.SetInteractable(_model->RemainingAmount() > entered && Owned() > entered &&
                               accountRemainingBatteryAmount >= _batteryCostPerResource);
}

// The power left already excludes the cost of the entered amount, so that amount is added back.
// With 50 owned, 40 needed, 10 entered, 12 power left and 0.5 per unit, 10 + 24 = 34 is
// affordable, which is below 40, so the result is 34.
double MasterpieceInputView::CalculateMaxAmount() const {
    if (!_playerResource) {
        return 0;
    }
    const double available = std::min(Owned(), _model->RemainingAmount());
    const double affordable =
        _batteryCostPerResource > 0
            ? _resourceModel->Amount.Value() + double{_accountRemainingBatteryAmount / _batteryCostPerResource}
            : available;
    return std::floor(std::min(available, affordable));
}

void MasterpieceInputView::OnMaxButtonClicked() {
    _amountInput.SetText(fmt::format("{}", static_cast<int64_t>(CalculateMaxAmount())));
}

// Empty text counts as 0. Text that does not parse leaves the last amount in place, yet the event
// is still raised so that the owner checks the row again.
void MasterpieceInputView::OnAmountChanged(const std::string& text) {
    const auto amount = text.empty() ? std::optional(0) : TryParseInt(text);
    if (!amount) {
        Log::Error("Invalid amount typed for {}", text);
        InputAmountChanged.Raise();
        return;
    }
    _resourceModel->Amount.Set(*amount);
    InputAmountChanged.Raise();
    // Without a power cost only stock and need matter, so the button can be set at once; otherwise
    // it waits for the owner's next UpdateMaxButton.
    if (_batteryCostPerResource <= 0) {
        const double entered = _resourceModel->Amount.Value();
        _maxButton.SetInteractable(_model->RemainingAmount() > entered && Owned() > entered);
    }
}

// A complete resource swaps its input field for the label. The casts drop fractions, so 12.9 of 20
// shows as 12 of 20.
void MasterpieceInputView::UpdateResourceProgressAmount(double amount) {
    const double target = _model->Target.Value();
    const bool complete = amount >= target;
    _amountInput.SetActive(!complete);
    _completeLabel.SetActive(complete);
    _progressBar->SetProgressAndLabel(static_cast<int>(amount), static_cast<int>(target),
                                      complete ? *_progressbarCompletedTextFormat : *_progressbarTextFormat);
    if (complete) {
        _progressBar->SetProgressbarColor(*ProgressbarCompletedColor);
    }
}

void MasterpieceResourceProgressRowView::Initialize(std::shared_ptr<MasterpieceResourceProgressModel> model) {
    _model = std::move(model);
    _resourceView->Initialize(_model->Resource);
    _model->Resource->Amount.Subscribe(Life(), [this] { Refresh(); });
    _model->Target.Changed().Subscribe(Life(), [this] { Refresh(); });
}

void MasterpieceResourceProgressRowView::Refresh() const {
    const double amount = _model->Resource->Amount.Value();
    const double target = _model->Target.Value();
    // A target of 0 shows a full bar and avoids a division by zero; 30 of 120 gives 0.25.
    _progressBar.SetValue(target > 0 ? static_cast<float>(amount / target) : 1);
    _spentText.SetText(FormatNumber(amount));
    _spentText.SetColor(_model->IsComplete() ? *_textColorFinished : *_textColorInProgress);
    _requiredText.SetText(FormatNumber(target));
}

Ref<MasterpieceResourceProgressRowView>
MasterpieceResourceProgressView::CreateRow(const std::shared_ptr<MasterpieceResourceProgressModel>& progress) {
    return _factory.CreateResourceProgressRow(progress, RowParent());
}

} // namespace Trelk::Core::inline Views
