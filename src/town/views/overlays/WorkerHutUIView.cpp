/*
 * Shows an area's workers, or a lock with the level that opens them, and opens the hut's modal on
 * a click. In the player's own world the account's level is followed; elsewhere the controller's
 * level is read once. Either way OnLevelChanged turns it into _isUnlocked, which the click handler
 * relies on.
 */
#include "town/views/overlays/WorkerHutUIView.h"

#include "platform/text/Strings.h"
#include "state/controllers/AbstractHalvoraController.h"
#include "state/models/AccountModel.h"
#include "state/models/AreaBoosterConfigurationModel.h"
#include "state/models/AreaModel.h"
#include "town/factories/TownModals.h"
#include "town/views/plots/AreaBoosterAmountIndicatorView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(WorkerHutUIView);

WorkerHutUIView::WorkerHutUIView(ModalFactory& modalFactory, AccountModel& accountModel,
                                 AreaBoosterConfigurationModel& configuration)
    : _modalFactory(modalFactory), _accountModel(accountModel), _configuration(configuration) {}

void WorkerHutUIView::Initialize(std::shared_ptr<AreaModel> areaModel,
                                 const AbstractHalvoraController& halvoraController) {
    _areaModel = std::move(areaModel);
    _workersAmountIndicator->Initialize(_areaModel);
    // Only an area whose product is MUD, in upper or lower case, keeps the tutorial pointer.
    if (!EqualsIgnoreCase(_areaModel->Symbol.Value(), "MUD")) {
        _tutorialPointer.Destroy();
    }
    if (_areaModel->IsInMyWorld) {
        _accountModel.LevelIndex.Subscribe(Life(), [this](int level) { OnLevelChanged(level); });
    } else {
        DisableInteractions();
        OnLevelChanged(halvoraController.PlayerLevel());
    }
}

void WorkerHutUIView::OnLevelChanged(int level) {
    // The index is compared as it is but shown plus one: with an UnlockLevelIndex of 4, the hut
    // opens at index 4 and the text reads 5.
    _isUnlocked = level >= _configuration.UnlockLevelIndex;
    _unlockLevelText.SetText(std::to_string(_configuration.UnlockLevelIndex + 1));
    _workersAmountIndicator->SetActive(_isUnlocked);
    _lockedOverlay.SetActive(!_isUnlocked);
}

void WorkerHutUIView::HandleBuildingClick() {
    if (IsInteractable && _isUnlocked) {
        CreateWorkerHutModal(_modalFactory, _areaModel);
    }
}

} // namespace Trelk::Core::inline Views
