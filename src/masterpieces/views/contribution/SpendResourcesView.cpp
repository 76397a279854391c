/*
 * Lets a player plan and send a contribution to a masterpiece. An edit in a row updates the spend
 * button and requests a forecast; the first forecast to arrive is kept, later ones are merged into
 * it, and its values drive the reward texts and the power display. The buttons depend on the
 * entered amounts, the account's power and the forecast's cost together. Spending takes what it
 * needs from the view, closes the modal, sends the request and then fires a signal.
 */
#include "masterpieces/views/contribution/SpendResourcesView.h"

#include "app/controllers/SceneController.h"
#include "app/signals/Signals.h"
#include "app/utils/Localization.h"
#include "app/utils/Utils.h"
#include "backend/utils/ErrorHandlers.h"
#include "masterpieces/controllers/MasterpieceController.h"
#include "masterpieces/factories/MasterpieceFactory.h"
#include "masterpieces/models/MasterpiecePredictionModel.h"
#include "platform/async/Frame.h"
#include "services/views/RewardedAdButtonView.h"
#include "state/controllers/BatteryController.h"
#include "state/models/AccountModel.h"
#include "state/models/ResourceModel.h"
#include "ui/utils/NumberExtensions.h"
#include "ui/views/controls/ButtonView.h"
#include "ui/views/dialogs/TooltipElement.h"
#include "ui/views/resources/ResourceListView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(SpendResourcesView, SpendResources, Close, OnBatteryFillAdWatched, ReloadScene);

namespace {

constexpr const char* BatteryFillPlacement = "batteryFill_MasterpieceContribution";
/// How long the masterpiece map takes to show what a contribution earned, once the server has taken it.
constexpr double ResultShowSeconds = 3.5;

/// Ends when the contribution has ended and the map has had the time to show its result.
Task<> ResultShown(Task<> contribution) {
    co_await WhenDone(contribution);
    co_await Delay(Seconds(ResultShowSeconds));
}

} // namespace

SpendResourcesView::SpendResourcesView(MasterpieceFactory& factory, MasterpieceController& controller,
                                       BatteryController& battery, AdsConfigurationModel& adsConfiguration,
                                       AccountModel& account, SignalBus& signalBus,
                                       std::shared_ptr<ErrorHandlerBuilder> errors, SceneController& scenes)
    : _masterpieceFactory(factory),
      _masterpieceController(controller),
      _batteryController(battery),
      _adsConfiguration(adsConfiguration),
      _accountModel(account),
      _signalBus(signalBus),
      _errorHandlerBuilder(std::move(errors)),
      _scenes(scenes) {}

void SpendResourcesView::Initialize(std::shared_ptr<MasterpieceModel> masterpieceModel,
                                    std::function<void(bool)> onClose) {
    // Set before the base list is initialised, because CreateRow reads it.
    _masterpieceModel = std::move(masterpieceModel);
    _fillBatteryAdButton->Initialize(BatteryFillPlacement);
    // Emptied before the base class has it filled again through CreateRow.
    _rows.clear();
    _earnedMasterpieceContainer.SetActive(false);
    // Null means that no forecast has come yet, so there is nothing to follow.
    _internalModel.Subscribe(Life(), [this](const auto& forecast) {
        if (forecast) {
            OnFirstForecast(forecast);
        }
    });
    _accountModel.Power.Subscribe(Life(), [this] { RefreshPower(); });
    ReactiveListView::Initialize(_masterpieceModel->Resources);
    // Both calls loop over _rows, so they come after the list has been initialised.
    UpdateButtonState();
    UpdateMaxButtons();
    onModalClose = std::move(onClose);
}

Ref<MasterpieceInputView>
SpendResourcesView::CreateRow(const std::shared_ptr<MasterpieceResourceProgressModel>& progress) {
    const std::string symbol = progress->Resource->Symbol.Value();
    // The cost per unit comes from the masterpiece's entry with this symbol; without such an entry
    // no row can be built.
    const auto resource =
        _masterpieceModel->Resources.Find([&](const auto& each) { return each->Resource->Symbol.Value() == symbol; });
    if (!resource) {
        throw std::invalid_argument("Resource with id " + symbol + " not found in masterpiece model");
    }
    const auto row = _masterpieceFactory.CreateInputView(progress, _accountModel.Resources, RowParent(),
                                                         resource->ConsumedPowerPerUnit);
    // The button follows every edit at once; a forecast may never come, or come for an earlier amount.
    row->InputAmountChanged.Subscribe(Life(), [this] {
        UpdateButtonState();
        LogExceptionIfFaulted(RequestForecast());
    });
    _rows.push_back(row);
    return row;
}

// Rows with 0 or less are left out. The list shares the rows' models instead of copying them, so a
// later edit shows in it.
ResourceList SpendResourcesView::GetResourcesToSpend() const {
    ResourceList resources;
    for (const auto& row : _rows) {
        if (row && row->GetResource()->Amount.Value() > 0) {
            resources.push_back(row->GetResource());
        }
    }
    return resources;
}

// The forecast may arrive after the modal has gone; it is then dropped.
Task<> SpendResourcesView::RequestForecast() {
    // Taken before the wait, since the node may be destroyed while the request runs.
    const auto alive = GetNode().Life();
    const auto forecast = co_await _masterpieceController.GetMasterpiecePrediction(
        _masterpieceModel->MasterpieceId.Value(), GetResourcesToSpend());
    if (!alive.IsAlive() || IsDestroyed()) {
        co_return;
    }
    // Storing the first forecast binds the texts through OnFirstForecast; later ones are merged
    // into that object, so the bindings stay valid.
    if (const auto& held = _internalModel.Value()) {
        held->UpdateFrom(*forecast);
    } else {
        _internalModel.Set(forecast);
    }
    _rewardsAnimator.Set("show", _internalModel.Value()->HasOutcome());
    UpdateButtonState();
}

void SpendResourcesView::OnFirstForecast(const std::shared_ptr<MasterpiecePredictionModel>& forecast) {
    // Drops the followers of an earlier forecast before new ones are added, so that no text has
    // two sources.
    _forecastFollowers.Reset();
    _predictedResourcesListView->Initialize(forecast->Resources);
    forecast->ExperiencePoints.Subscribe(_forecastFollowers, [this](float experience) {
        _xpContainer.SetActive(experience > 0);
        _predictedXpText.SetText("+" + ToGameString(experience) + " XP");
    });
    forecast->MasterpiecePoints.Subscribe(_forecastFollowers, [this](float points) {
        _earnedMasterpieceContainer.SetActive(points > 0);
        _masterpiecePointsText.SetText("+" + ToGameString(points));
    });
    forecast->RequiredPower.Subscribe(_forecastFollowers, [this] { RefreshPower(); });
}

float SpendResourcesView::RequiredPower() const {
    const auto& forecast = _internalModel.Value();
    return forecast ? forecast->RequiredPower.Value() : 0;
}

// Without a forecast the cost is unknown and counts as affordable, so a slow reply does not lock
// the spend button.
bool SpendResourcesView::HasEnoughPower() const {
    return !_internalModel.Value() || _accountModel.HasPower(RequiredPower());
}

// The tooltip names one reason, in this order: nothing entered, too little power, invalid amount.
// When an amount is invalid and power is short as well, it speaks of power.
void SpendResourcesView::UpdateButtonState() {
    const bool entered = !GetResourcesToSpend().empty();
    _hasEnoughResources = entered && std::ranges::all_of(_rows, [](const auto& row) { return row->IsValid(); });
    const bool enoughPower = HasEnoughPower();
    if (!_hasEnoughResources || !enoughPower) {
        _dynamicTooltip->SetDescription(Localization::GetLocalizedString(!entered ? TooltipFillAmountLocalizationKey
                                                                         : !enoughPower
                                                                             ? TooltipNoPowerLocalizationKey
                                                                             : TooltipNoResourceLocalizationKey));
    }
    _spendButton->SetEnabled(_hasEnoughResources && enoughPower);
    // Offered only when power is the sole obstacle and the battery is not full already.
    _fillBatteryAdButton->SetInteractable(_hasEnoughResources && !enoughPower && !_accountModel.HasFullPower());
    for (const auto& cost : _powerCostStates) {
        cost->Render(RequiredPower(), enoughPower);
        cost.GetNode().RebuildLayout();
    }
}

void SpendResourcesView::RefreshPower() {
    const float cost = RequiredPower();
    const bool enough = HasEnoughPower();
    Color textColor = *_predictionPowerTextZeroPowerColor;
    std::string costText;
    // A cost of 30 with 80 power shows -30 beside 80; a cost of 0 leaves the cost text empty and
    // keeps the zero-power colours.
    if (cost != 0) {
        _powerCostFrame.SetColor(enough ? *_powerCostFrameRegularColor : *_powerCostFrameNotEnoughColor);
        textColor = enough ? *_predictionPowerTextRegularColor : *_predictionPowerTextNotEnoughColor;
        // The trailing dot has zero alpha, so it takes up width without being seen.
        costText = FormatNumber(-cost) + "<color=#00000000>.</color>";
    } else {
        _powerCostFrame.SetColor(*_powerCostFrameZeroPowerColor);
    }
    _predictionPowerText->Render(Format(*_predictionPowerTextTemplate, textColor.ToHexRgba(), costText,
                                        FormatNumber(_accountModel.Power.Value())));
    // Power and cost decide both the spend and the max buttons, so a change of either refreshes
    // them here.
    UpdateButtonState();
    UpdateMaxButtons();
    _fillBatteryText.SetText(Format("+{0}", _batteryController.GetBatteryFillValue()));
}

void SpendResourcesView::UpdateMaxButtons() const {
    for (const auto& row : _rows) {
        // May be negative: 50 power with a cost of 70 gives -20, and the row then disables its
        // button.
        row->UpdateMaxButton(_accountModel.Power.Value() - RequiredPower());
    }
}

Task<> SpendResourcesView::SpendResources() {
    // The flag is tested and set in one step, so a second tap while a contribution runs does
    // nothing.
    if (std::exchange(_spendPending, true)) {
        co_return;
    }
    // Taken before CloseModal, which destroys the node; the shared pointers keep the entered
    // amounts alive.
    const auto resources = GetResourcesToSpend();
    const auto masterpieceId = _masterpieceModel->MasterpieceId.Value();
    const auto forecast = _internalModel.Value();
    auto& signalBus = _signalBus;
    auto& battery = _batteryController;
    CloseModal(true);
    // The view's object is kept alive by this task, but its node is gone: only what was taken above is used.
    const Task<> contribution = LogExceptionIfFaulted(_masterpieceController.SpendResources(masterpieceId, resources));
    // Handed over before the wait below, so the hold begins while the contribution is still
    // running.
    battery.HoldEmptyBatteryOffer(ResultShown(contribution));
    // The action captures the scene controller and not this view, as it may run after the modal
    // has closed.
    co_await WithErrorHandler(contribution, _errorHandlerBuilder->WithMessage("Failed to contribute resources")
                                                .SetAction(TaskLife(), [&scenes = _scenes] { scenes.ReloadScene(); })
                                                .Create());
    // The points are those forecast, not a result reported by the server, and 0 when no forecast
    // had come by the time of the tap.
    signalBus.Fire(MasterpieceSpendResourceSignal{
        .MasterpieceId = masterpieceId,
        .Resources = resources,
        .PointsEarned = forecast ? forecast->MasterpiecePoints.Value() : 0,
    });
    _spendPending = false;
}

void SpendResourcesView::CloseModal(bool isSpend) {
    if (onModalClose) {
        // Called before Destroy, so the callback runs while the node still exists; the flag tells
        // whether the modal closes because of a spend.
        onModalClose(isSpend);
    }
    Destroy();
}

void SpendResourcesView::OnBatteryFillAdWatched() {
    _batteryController.OnBatteryFillAdWatched();
}

void SpendResourcesView::ReloadScene() {
    _scenes.ReloadScene();
}

} // namespace Trelk::Core::inline Views
