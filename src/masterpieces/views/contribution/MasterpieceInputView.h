/*
 * Declares the parts of a contribution form: the check on typed amounts, the power cost display,
 * the row that takes an amount, and the read-only progress rows. The input row and its validator
 * share the same progress and stock models, so a changed amount counts at the next check. A row
 * reports edits through InputAmountChanged and is told the remaining power through
 * UpdateMaxButton; it does not spend anything itself.
 */
#pragma once

#include "masterpieces/models/MasterpieceModel.h"
#include "ui/views/IInitializer.h"
#include "ui/views/IRenderer.h"
#include "ui/views/controls/InputFieldDecorator.h"
#include "ui/views/lists/ReactiveListView.h"
#include "ui/views/progress/ProgressWithLabelView.h"
#include "ui/views/resources/ResourceView.h"

namespace Trelk::Core::inline Models {
class AccountModel;
template <class T>
class ResourceContainer;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Factories {
class MasterpieceFactory;
}

namespace Trelk::Core::inline Views {

/// Whether a typed amount can be given to a build: a whole number that the player holds and the build still needs.
class MasterpieceInputValidator : public IValidator<std::string> {
public:
    // Either pointer may be null; then only empty text and 0 are valid.
    MasterpieceInputValidator(std::shared_ptr<MasterpieceResourceProgressModel> progress,
                              std::shared_ptr<ResourceModel> playerResource)
        : _progress(std::move(progress)), _playerResource(std::move(playerResource)) {}

    bool IsValid(const std::string& text) const override;

private:
    std::shared_ptr<MasterpieceResourceProgressModel> _progress;
    std::shared_ptr<ResourceModel> _playerResource;
};

/// Sets a text.
class TextRenderer : public Component, public IRenderer<std::string> {
public:
    void Render(const std::string& text) override { _text.SetText(text); }
    void SetTextColor(Color color) const { _text.SetColor(color); }

private:
    Child<Text> _text{this, "text"};
};

/// The power that a contribution costs, on the spend button.
class PowerCostButtonRenderer : public Component {
public:
    void Render(float powerCost, bool hasEnoughPower);

private:
    Setting<bool> _hideWhenZeroPower{this, "hideWhenZeroPower", false};
    Setting<Color> _regularColor{this, "regularColor", Color::White};
    Setting<Color> _notEnoughPowerColor{this, "notEnoughPowerColor", Color::White};
    Child<> _iconImage{this, "iconImage"};
    OptionalChild<> _animator{this, "animator"};
    OptionalChild<TextRenderer> _textRenderer{this, "textRenderer"};
    // Empty until the first Render that needs it, which picks _textRenderer or the one on this
    // node.
    Ref<TextRenderer> _renderer;
};

/// One resource of the contribution modal: the player's stock, the build's progress and the amount to give.
class MasterpieceInputView : public Component {
public:
    // Both are held by reference and must outlive the view.
    MasterpieceInputView(const ResourceContainer<Sprite>& icons, AccountModel& account)
        : _iconContainer(icons), _accountModel(account) {}

    // Call before the other methods, with a model that is not null. The list of player resources
    // is searched during the call and not kept.
    void Initialize(std::shared_ptr<MasterpieceResourceProgressModel> model,
                    const ObservableList<std::shared_ptr<ResourceModel>>& playerResources,
                    float batteryCostPerResource);

    /// `accountRemainingBatteryAmount` is the power left after the forecast's cost; it may be negative.
    void UpdateMaxButton(float accountRemainingBatteryAmount);
    // The most that stock, remaining need and power allow, rounded down to a whole number; 0 when
    // the player has no entry for the resource.
    double CalculateMaxAmount() const;
    void OnMaxButtonClicked();
    void OnAmountChanged(const std::string& text);
    // Compares the amount with the model's target to choose between the input field and the
    // complete label.
    void UpdateResourceProgressAmount(double amount);
    /// The entered amount, under the resource's symbol.
    const std::shared_ptr<ResourceModel>& GetResource() const { return _resourceModel; }
    // The decorator's last verdict. Initialize sets it to true, as a blank row is valid.
    bool IsValid() const { return _isValid; }

    // Raised after a parsed amount is stored, so handlers may read GetResource() at once.
    Event<> InputAmountChanged;

private:
    // 0 when _playerResource is null.
    double Owned() const;

    const ResourceContainer<Sprite>& _iconContainer;
    AccountModel& _accountModel;
    Setting<Color> ProgressbarCompletedColor{this, "progressbarCompletedColor", Color{1.0f, 0.772f, 0.094f, 1.0f}};
    // {0} is the amount given and {1} the target, both cut to whole numbers.
    Setting<std::string> _progressbarTextFormat{this, "progressbarTextFormat", "<color=#00FF47>{0}</color> / {1}"};
    Setting<std::string> _progressbarCompletedTextFormat{this, "progressbarCompletedTextFormat",
                                                         "<color=#FFEE00>{0}</color> / {1}"};
    Child<ResourceView> _resourceView{this, "resourceView"};
    OptionalChild<ResourceView> _resourceIconView{this, "resourceIconView"};
    Child<InputField> _amountInput{this, "amountInput"};
    Child<InputFieldDecorator> _inputFieldDecorator{this, "inputFieldDecorator"};
    Child<ProgressWithLabelView> _progressBar{this, "progressBar"};
    Child<Image> _icon{this, "icon"};
    Child<> _completeLabel{this, "completeLabel"};
    Child<Button> _maxButton{this, "maxButton"};
    // Made by Initialize and handed out by GetResource, so the owner sees later edits through the
    // same pointer.
    std::shared_ptr<ResourceModel> _resourceModel;
    // The account's entry for this symbol, or null when there is none.
    std::shared_ptr<ResourceModel> _playerResource;
    std::shared_ptr<MasterpieceResourceProgressModel> _model;
    bool _isValid = true;
    // Power that one unit costs; at 0 or less, power does not limit the maximum.
    float _batteryCostPerResource = 0;
    // Power left after the forecast's cost, never below 0; CalculateMaxAmount divides it by the
    // cost per unit.
    float _accountRemainingBatteryAmount = 0;
};

/// One resource of a build, read-only: how much has been given of how much.
class MasterpieceResourceProgressRowView : public Component {
public:
    void Initialize(std::shared_ptr<MasterpieceResourceProgressModel> model);

private:
    // Reads both values from _model, so a change of amount and a change of target can share it.
    void Refresh() const;

    Setting<Color> _textColorInProgress{this, "textColorInProgress", Color::White};
    Setting<Color> _textColorFinished{this, "textColorFinished", Color::White};
    Child<ResourceView> _resourceView{this, "resourceView"};
    Child<Slider> _progressBar{this, "progressBar"};
    Child<Text> _spentText{this, "spentText"};
    Child<Text> _requiredText{this, "requiredText"};
    std::shared_ptr<MasterpieceResourceProgressModel> _model;
};

/// What a build takes, resource by resource.
class MasterpieceResourceProgressView
    : public ReactiveListView<std::shared_ptr<MasterpieceResourceProgressModel>, MasterpieceResourceProgressRowView> {
public:
    explicit MasterpieceResourceProgressView(MasterpieceFactory& factory) : _factory(factory) {}

protected:
    Ref<MasterpieceResourceProgressRowView>
    CreateRow(const std::shared_ptr<MasterpieceResourceProgressModel>& progress) override;

private:
    // Not owned; it must outlive the view.
    MasterpieceFactory& _factory;
};

} // namespace Trelk::Core::inline Views
