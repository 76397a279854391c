/*
 * Shows a worker hut in one of three looks, hosts its overlay in a plot slot and picks the look of
 * its workers' figures. Booster counts and the account level lead to UpdateBuildingState, which
 * refreshes building, slot and figures together, while SetAreaActive changes the flag that the
 * slot depends on. Initialize must come first, because the slot and the area model are used
 * without a check.
 */
#include "town/views/plots/WorkerHutPlotView.h"

#include "state/models/AccountModel.h"
#include "state/models/AreaBoosterConfigurationModel.h"
#include "state/models/AreaModel.h"
#include "town/factories/PlotFactory.h"
#include "town/factories/PlotUIFactory.h"
#include "town/views/belts/PathFollower.h"
#include "town/views/overlays/WorkerHutUIView.h"
#include "town/views/plots/AreaBoosterAmountIndicatorView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(WorkerHutZibSwitch);
HALVORA_COMPONENT(WorkerHutPlotView);

void WorkerHutZibSwitch::SwitchZib(bool isNormalZib) const {
    const Node chosen = isNormalZib ? _normalZib : _eventZib;
    // Nothing happens when the path already moves the chosen figure, so repeated updates do not
    // reset it.
    if (_path->ObjectToAnimate() != chosen) {
        _normalZib.SetActive(isNormalZib);
        _eventZib.SetActive(!isNormalZib);
        _path->ResetObjectToAnimate(chosen);
    }
}

WorkerHutPlotView::WorkerHutPlotView(const AccountModel& accountModel,
                                     const AreaBoosterConfigurationModel& areaBoosterConfiguration,
                                     PlotFactory& plotFactory, PlotUIFactory& plotUIFactory)
    : _accountModel(accountModel),
      _areaBoosterConfiguration(areaBoosterConfiguration),
      _plotFactory(plotFactory),
      _plotUIFactory(plotUIFactory) {}

void WorkerHutPlotView::Initialize(std::shared_ptr<AreaModel> areaModel, const Node& uiParent,
                                   AbstractHalvoraController& halvoraController) {
    _areaModel = std::move(areaModel);
    _halvoraController = &halvoraController;
    _plotUISlotView = _plotFactory.CreatePlotUI(_uiHook, uiParent);
    _plotUISlotView->SetButtonHitBox(_uiHook);
    _zibAmountIndicator->Initialize(_areaModel);
    // Outside the player's own world no watch is set up, so UpdateBuildingState never runs there;
    // the slot and the indicator exist all the same.
    if (!_areaModel->IsInMyWorld) {
        return;
    }
    Watch(Life(), [this] { UpdateBuildingState(); }, _areaModel->BoosterAmount, _areaModel->EventBoosterAmount);
    // An area without a product has no worker hut to tap.
    _areaModel->Symbol.Subscribe(Life(),
                                 [this](const std::string& symbol) { _plotUISlotView->SetActive(!symbol.empty()); });
    Watch(Life(), [this] { UpdateBuildingState(); }, _accountModel.LevelIndex);
}

void WorkerHutPlotView::SetAreaActive(bool isAreaUnlocked) {
    SetActive(isAreaUnlocked);
    // Stored before the call below, which reads it.
    _isAreaUnlocked = isAreaUnlocked;
    UpdateSlotState();
}

void WorkerHutPlotView::UpdateSlotState() {
    if (_plotUISlotView->CurrentUI()) {
        _plotUISlotView->SetActive(_isAreaUnlocked);
    } else if (_isAreaUnlocked) {
        _plotUISlotView->SetUI(_plotUIFactory.CreateWorkerHutUI(_areaModel, *_plotUISlotView, *_halvoraController));
    }
}

void WorkerHutPlotView::UpdateBuildingState() {
    // Reaching the threshold is enough: with an UnlockLevelIndex of 4, level index 3 is locked and
    // 4 is open.
    const bool isLocked = _accountModel.LevelIndex.Value() < _areaBoosterConfiguration.UnlockLevelIndex;
    const bool hasWorkers = _areaModel->TotalAssignedBoosters() > 0;
    // Exactly one of the three visuals is active after this, and the lock wins even if workers are
    // assigned.
    _lockedVisual.SetActive(isLocked);
    _unlockedVisual.SetActive(!isLocked && !hasWorkers);
    _boostedVisual.SetActive(!isLocked && hasWorkers);
    UpdateSlotState();
    UpdateZibVisuals();
}

void WorkerHutPlotView::UpdateZibVisuals() const {
    // Bounded by both the switches and the workers, so surplus workers get no figure and surplus
    // switches stay untouched. With 5 switches, a total of 3 and a BoosterAmount of 2, figures 0
    // and 1 take the normal look and figure 2 the event look.
    const int figures = std::min<int>(std::ssize(_zibSwitches), _areaModel->TotalAssignedBoosters());
    for (int index = 0; index < figures; ++index) {
        _zibSwitches[index]->SwitchZib(index < _areaModel->BoosterAmount.Value());
    }
}

} // namespace Trelk::Core::inline Views
