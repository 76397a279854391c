/*
 * Shows a factory's state and drives its production while the overlay exists. In the player's own
 * world, subscriptions to level, power, resources and proficiency lead to HandleStateChanged,
 * which redraws the play button, input costs and progress bar. Update refreshes the production
 * data each frame, passes new units to MoveResources and then updates IsInProgress, an order that
 * MoveResources depends on. A factory in another world is drawn once and neither followed nor
 * advanced.
 */
#include "town/views/overlays/FactoryUIView.h"

#include "app/signals/Signals.h"
#include "backend/clients/INetworkMonitor.h"
#include "platform/di/SignalBus.h"
#include "platform/text/Strings.h"
#include "progression/models/ProficiencyModel.h"
#include "services/clients/IAdMediation.h"
#include "state/controllers/BatteryController.h"
#include "state/controllers/FactoryController.h"
#include "state/models/AccountModel.h"
#include "state/models/AreaModel.h"
#include "town/factories/TownModals.h"
#include "town/views/belts/ProduceBuildingView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(FactoryUIView, StartFactory);

FactoryUIView::FactoryUIView(SignalBus& signalBus, ProficiencyModel& proficiencyModel, ModalFactory& modalFactory,
                             FactoryController& factoryController, INetworkMonitor& networkMonitor,
                             BatteryController& batteryController, IAdMediation& adMediation)
    : _signalBus(signalBus),
      _proficiencyModel(proficiencyModel),
      _modalFactory(modalFactory),
      _factoryController(factoryController),
      _networkMonitor(networkMonitor),
      _batteryController(batteryController),
      _adMediation(adMediation) {}

void FactoryUIView::Initialize(std::shared_ptr<AreaModel> areaModel, std::shared_ptr<FactoryModel> factoryModel,
                               ProduceBuildingView& produceBuildingView, ResourceList displayedInputResources,
                               int areaPosition) {
    _areaModel = std::move(areaModel);
    _factoryModel = std::move(factoryModel);
    _displayedInputResources = std::move(displayedInputResources);
    // The parameters were moved from above, so the symbol is read through the member. The base is
    // initialised before anything below uses the building view or the level display.
    ProducerUIView::Initialize("FactoryUIView", _factoryModel->Symbol(), produceBuildingView, areaPosition);

    if (_areaModel->IsInMyWorld) {
        FollowOwnFactory();
    } else {
        // Another player's factory gets a snapshot: the values are shown once, without
        // subscriptions, and Update returns early for it.
        DisableInteractions();
        ShowLevel(_factoryModel->Level.Value());
        produceBuildingView.SetAreaBoosterLevel(_areaModel->TotalAssignedBoosters());
        produceBuildingView.SetRunning(_factoryModel->IsRunning());
    }
}

void FactoryUIView::FollowOwnFactory() {
    // Set before the subscriptions, so that the first redraw already sees whether the factory
    // runs.
    IsInProgress.Set(_factoryModel->IsRunning());

    const auto followDiscount = [this](const std::shared_ptr<ProficiencyResourceModel>& proficiency) {
        proficiency->CurrentLevel.Subscribe(Life(), [this] { HandleStateChanged(); });
    };
    // The proficiency entry may not exist yet, so its level is followed once the item is
    // available. Items are looked up by the upper-case symbol. A level change redraws the state
    // because HandleStateChanged reads the effective input cost anew.
    WhenItemAvailable(_proficiencyModel, ToUpper(_factoryModel->Symbol()), followDiscount, Life());
    _accountModel->ObserveResourceAmounts(_factoryModel->CurrentLevelDefinition().Input).Subscribe(Life(), [this] {
        HandleStateChanged();
    });
    Watch(Life(), [this] { HandleStateChanged(); }, _accountModel->Power, _factoryModel->Level, IsInProgress);

    _factoryModel->Level.Subscribe(Life(), [this](int level) {
        ShowLevel(level);
        // At the maximum level there is no next upgrade, and a null cost says so.
        FollowUpgradeCost(_factoryModel->MaxLevelReached() ? nullptr : _factoryModel->UpgradeCost);
    });
    const auto showWorkers = [this] { _produceBuildingView->SetAreaBoosterLevel(_areaModel->TotalAssignedBoosters()); };
    // Either amount can change the total, so both trigger the same callback, which reads the sum
    // anew instead of using the changed value.
    Watch(Life(), showWorkers, _areaModel->BoosterAmount, _areaModel->EventBoosterAmount);
    IsInProgress.Subscribe(Life(), [this](bool isRunning) { _produceBuildingView->SetRunning(isRunning); });
    _hasLandPlotBooster.Subscribe(Life(), [this](bool isBoosted) {
        ShowBoosted(isBoosted);
        // The booster is either there or not, so the building view gets level 1 or 0.
        _produceBuildingView->SetLandPlotBoosterLevel(isBoosted ? 1 : 0);
    });
}

void FactoryUIView::HandleStateChanged() {
    const bool isRunning = IsInProgress.Value();
    // A running factory has no face to show, and nullopt hides all three buttons together with the
    // input holder.
    ShowPlayButton(isRunning ? std::nullopt : std::optional(GetPlayButtonState()));
    RefreshInputs();
    ShowProgressBar(isRunning);
}

void FactoryUIView::RefreshInputs() const {
    const ResourceList cost = _factoryModel->EffectiveInputCost();
    // Costs and displayed copies are paired by index, so both lists must keep the same order. The
    // shorter one sets the limit: with three costs and two displayed resources, the first two are
    // updated. The existing objects are changed in place because the input widgets show those very
    // objects.
    for (std::size_t i = 0; i < std::min(cost.size(), _displayedInputResources.size()); ++i) {
        _displayedInputResources[i]->UpdateFrom(*cost[i]);
    }
}

FactoryUIView::PlayButtonState FactoryUIView::GetPlayButtonState() const {
    // Missing inputs win over missing power: a factory that lacks both shows Disabled, not
    // NoPower.
    if (!_accountModel->HasSufficientResources(_factoryModel->EffectiveInputCost())) {
        return PlayButtonState::Disabled;
    }
    // Where an ad can bring power, the button invites the tap that offers it.
    return HasPower() || _adMediation.IsSupported() ? PlayButtonState::Active : PlayButtonState::NoPower;
}

void FactoryUIView::ShowPlayButton(std::optional<PlayButtonState> face) const {
    // Comparing an empty optional with a value yields false, so nullopt switches off every button
    // without a branch of its own.
    _activePlayButton.SetActive(face == PlayButtonState::Active);
    _disabledPlayButton.SetActive(face == PlayButtonState::Disabled);
    _noPowerPlayButton.SetActive(face == PlayButtonState::NoPower);
    _inputResourceHolder.SetActive(face.has_value());
}

bool FactoryUIView::HasPower() const {
    return _accountModel->HasPower(static_cast<float>(_factoryModel->CurrentLevelDefinition().BatteryCost));
}

void FactoryUIView::DisableInteractions() {
    ProducerUIView::DisableInteractions();
    ShowPlayButton(std::nullopt);
}

void FactoryUIView::HandleBuildingClick() {
    if (IsInteractable) {
        OpenUpgradeModal();
    }
}

Task<> FactoryUIView::OpenUpgradeModal() {
    co_await CreateFactoryUpgradeModal(_modalFactory, _areaModel, _factoryModel, *this);
    // Fired after the awaited creation of the modal, so listeners are not told of it too early.
    _signalBus.Fire<FactoryModalOpenedSignal>();
}

void FactoryUIView::StartFactory() {
    if (!_networkMonitor.IsNetworkConnected()) {
        return;
    }
    if (HasPower()) {
        // Sends the inputs of the first unit along the belt; those of later units follow from
        // MoveResources. The empty callback means that their arrival changes nothing in the model.
        SendResources(_factoryModel->GetInputAmountPerOutput(), {}, false);
        _factoryController.StartFactory(*_areaModel, *_factoryModel);
    } else {
        // Reached by a tap on the active button too, since that face also shows without power
        // where ads are supported.
        _batteryController.TryOpenBatteryFillModal(BatteryController::FactoryStartPlacement);
        _signalBus.Fire<NoPowerClickedSignal>();
    }
}

void FactoryUIView::UpgradeFactory() {
    if (_networkMonitor.IsNetworkConnected()) {
        _factoryController.UpgradeFactory(*_factoryModel);
    }
}

void FactoryUIView::Update() {
    // Skips frames before Initialize, factories in another world, and the time in which the node
    // is being torn down.
    if (!_factoryModel || !_areaModel->IsInMyWorld || GetNode().IsBeingDestroyed()) {
        return;
    }
    _factoryController.UpdateProductionProgress(_factoryModel, _productionProgressData);
    // Before IsInProgress moves on: the factory has already stopped in the frame that yields its last unit.
    MoveResources();
    IsInProgress.Set(_factoryModel->IsRunning());

    // Polled, because the booster can start or end without any change to the factory. The property
    // passes the result on to the subscription made in FollowOwnFactory.
    _hasLandPlotBooster.Set(_factoryController.GetActiveLandPlotBooster(*_factoryModel) != nullptr);
    if (IsInProgress.Value()) {
        ShowProgress(_productionProgressData.CurrentProgress,
                     _productionProgressData.CurrentRemainingTimeInMilliseconds);
    }
}

void FactoryUIView::MoveResources() const {
    // Units that this frame's progress update reported as produced, not the total of the run.
    const int units = _productionProgressData.ProducedUnits;
    if (units <= 0) {
        return;
    }
    // IsInProgress still holds the previous frame's value here. One unit from a run that was under
    // way gets an icon, even if it was the last; several at once, or a unit from a run this
    // overlay had not seen going, are credited without one.
    if (units > 1 || !IsInProgress.Value()) {
        // Catching up: the town was out of sight, and this overlay may have been made after the run's end.
        OnUnitsDelivered(std::min(units, _factoryModel->GetProducedUnits() - _factoryModel->GetDeliveredUnits()));
        return;
    }
    // The icon may outlive this overlay, so its arrival goes to the factory itself.
    SendResources(
        {_factoryModel->Output->FromAmount(1)}, [factory = _factoryModel] { factory->AddDeliveredUnits(1); }, true);
    // Progress below 1 means that another unit is under way, so its inputs are sent in. At 1 the
    // run is complete and no inputs follow.
    if (_productionProgressData.CurrentProgress < 1) {
        SendResources(_factoryModel->GetInputAmountPerOutput(), {}, false);
    }
}

void FactoryUIView::SendResources(const ResourceList& resources, const std::function<void()>& callBack,
                                  bool collectResources) const {
    _produceBuildingView->SendResourcesWithDelay(resources, callBack, collectResources);
}

} // namespace Trelk::Core::inline Views
