/*
 * Declares a modal that is itself a reactive list: CreateRow turns a resource's progress model
 * into an input row, and RowParent names the node the rows go under. The masterpiece and the close
 * callback arrive through Initialize, apart from the constructor, which takes the services.
 * Spending and forecasting are asynchronous tasks, so what has to outlast a wait, such as the
 * pending flag and the latest forecast, is held in members. Forward declarations suffice for the
 * services because they appear here as references or shared pointers.
 */
#pragma once

#include "masterpieces/views/contribution/MasterpieceInputView.h"
#include "services/views/RewardedAdButtonView.h"
#include "state/models/ResourceModel.h"
#include "ui/views/controls/ButtonView.h"
#include "ui/views/dialogs/TooltipElement.h"
#include "ui/views/lists/ReactiveListView.h"
#include "ui/views/resources/ResourceListView.h"

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Models {
class AdsConfigurationModel;
class MasterpiecePredictionModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {
class BatteryController;
class MasterpieceController;
class SceneController;
} // namespace Trelk::Core::inline Controllers

namespace Trelk::Core::inline Factories {
class MasterpieceFactory;
}

namespace Trelk::Core::inline Utils {
class ErrorHandlerBuilder;
}

namespace Trelk::Core::inline Views {

/// The modal in which the player gives resources to a masterpiece, with a live forecast of what that earns and costs.
class SpendResourcesView
    : public ReactiveListView<std::shared_ptr<MasterpieceResourceProgressModel>, MasterpieceInputView> {
public:
    static constexpr const char* TooltipFillAmountLocalizationKey = "masterpiece_contribute_fill_amount_tooltip";
    static constexpr const char* TooltipNoPowerLocalizationKey = "masterpiece_contribute_no_power_tooltip";
    static constexpr const char* TooltipNoResourceLocalizationKey = "masterpiece_contribute_no_resources_tooltip";

    // Apart from the shared error handler builder, the arguments are kept as references, so those
    // objects must outlive the view.
    SpendResourcesView(MasterpieceFactory& factory, MasterpieceController& controller, BatteryController& battery,
                       AdsConfigurationModel& adsConfiguration, AccountModel& account, SignalBus& signalBus,
                       std::shared_ptr<ErrorHandlerBuilder> errors, SceneController& scenes);

    // The callback takes one bool, like CloseModal, whose flag tells a close after spending from a
    // plain dismissal.
    void Initialize(std::shared_ptr<MasterpieceModel> masterpieceModel, std::function<void(bool)> onClose);
    /// Closes the modal at once; the contribution runs on without it.
    Task<> SpendResources();
    // A dismissal goes through CloseModal with isSpend false, so there is a single way out to
    // maintain.
    void Close() { CloseModal(false); }
    void CloseModal(bool isSpend);
    void OnBatteryFillAdWatched();
    void ReloadScene();

protected:
    // Rows hang under their own container instead of the modal's root, which keeps them apart from
    // the buttons and texts.
    Node RowParent() const override { return _inputsParent; }
    Ref<MasterpieceInputView> CreateRow(const std::shared_ptr<MasterpieceResourceProgressModel>& progress) override;

private:
    ResourceList GetResourcesToSpend() const;
    Task<> RequestForecast();
    void OnFirstForecast(const std::shared_ptr<MasterpiecePredictionModel>& forecast);
    bool HasEnoughPower() const;
    float RequiredPower() const;
    void UpdateButtonState();
    void RefreshPower();
    void UpdateMaxButtons() const;

    MasterpieceFactory& _masterpieceFactory;
    MasterpieceController& _masterpieceController;
    BatteryController& _batteryController;
    AdsConfigurationModel& _adsConfiguration;
    AccountModel& _accountModel;
    SignalBus& _signalBus;
    std::shared_ptr<ErrorHandlerBuilder> _errorHandlerBuilder;
    SceneController& _scenes;

    // {0} is the colour's hex code without the hash, which the template supplies; {1} is the
    // coloured number and {2} the plain one. With FF0000, 5 and 10 the text becomes
    // "<color=#FF0000>5</color> / 10".
    Setting<std::string> _predictionPowerTextTemplate{this, "predictionPowerTextTemplate",
                                                      "<color=#{0}>{1}</color> / {2}"};
    // This colour and the five below all default to white, so the regular, not-enough and
    // zero-power states look alike until the settings give them different values.
    Setting<Color> _powerCostFrameRegularColor{this, "powerCostFrameRegularColor", Color::White};
    Setting<Color> _powerCostFrameNotEnoughColor{this, "powerCostFrameNotEnoughColor", Color::White};
    Setting<Color> _powerCostFrameZeroPowerColor{this, "powerCostFrameZeroPowerColor", Color::White};
    Setting<Color> _predictionPowerTextRegularColor{this, "predictionPowerTextRegularColor", Color::White};
    Setting<Color> _predictionPowerTextNotEnoughColor{this, "predictionPowerTextNotEnoughColor", Color::White};
    Setting<Color> _predictionPowerTextZeroPowerColor{this, "predictionPowerTextZeroPowerColor", Color::White};
    Child<TooltipElement> _dynamicTooltip{this, "dynamicTooltip"};
    Child<> _inputsParent{this, "inputsParent"};
    Child<ButtonView> _spendButton{this, "spendButton"};
    Children<PowerCostButtonRenderer> _powerCostStates{this, "powerCostStates"};
    Child<> _earnedMasterpieceContainer{this, "earnedMasterpieceContainer"};
    Child<> _rewardsAnimator{this, "rewardsAnimator"};
    Child<> _xpContainer{this, "xpContainer"};
    Child<Text> _masterpiecePointsText{this, "masterpiecePointsText"};
    Child<ResourceListView> _predictedResourcesListView{this, "predictedResourcesListView"};
    Child<Text> _predictedXpText{this, "predictedXpText"};
    Child<TextRenderer> _predictionPowerText{this, "predictionPowerText"};
    Child<Image> _powerCostFrame{this, "powerCostFrame"};
    Child<RewardedAdButtonView> _fillBatteryAdButton{this, "fillBatteryAdButton"};
    Child<Text> _fillBatteryText{this, "fillBatteryText"};

    // Null until a masterpiece is handed over, since the constructor receives none.
    std::shared_ptr<MasterpieceModel> _masterpieceModel;
    // Starts without a forecast, so code that reads it has to reckon with a null pointer.
    Property<std::shared_ptr<MasterpiecePredictionModel>> _internalModel;
    std::vector<Ref<MasterpieceInputView>> _rows;
    bool _spendPending = false;
    // Starts true, so a shortage is not assumed before anything has been checked.
    bool _hasEnoughResources = true;
    std::function<void(bool)> onModalClose;
    // A lifetime nested in the view's own: subscriptions bound to it can be ended together while
    // the view lives on, and end with the view at the latest. As the last member it is also
    // destroyed first.
    Lifetime _forecastFollowers{Life()};
};

} // namespace Trelk::Core::inline Views
