/*
 * Shows one proficiency and runs the claim of its next level. Bind ties the model's levels and
 * amount to Refresh, which redraws the modal from _data, and closes the modal when a friend visit
 * opens. A claim puts up the celebration first and then awaits the controller.
 */
#include "progression/views/proficiency/ProficiencyInfoModal.h"

#include "app/signals/Signals.h"
#include "app/utils/Localization.h"
#include "backend/utils/ErrorHandlers.h"
#include "platform/reactive/ScopeExit.h"
#include "progression/controllers/ProficiencyController.h"
#include "progression/factories/ProgressionModals.h"
#include "progression/views/proficiency/ProficiencyRenderers.h"
#include "progression/views/proficiency/ProficiencyResourceLevelClaimedModal.h"
#include "ui/views/dialogs/ModalStatRenderer.h"

namespace Trelk::Core::inline Views {

namespace {

/// In percent: how much output the same inputs give.
double YieldOf(const ProficiencyResourceModel::Level& level) {
    // A factor of 0.8 gives 1 / 0.8 * 100 = 125, and a factor of 1 gives 100, the figure that
    // RenderYield uses while no level is claimed.
    return 1 / level.InputDiscountFactor * 100;
}

} // namespace

HALVORA_COMPONENT(ProficiencyInfoModal, HandleClaimLevelClick, Close);

ProficiencyInfoModal::ProficiencyInfoModal(ProficiencyController& controller, ModalFactory& modals,
                                           SignalBus& signalBus, std::shared_ptr<ErrorHandlerBuilder> errors)
    : _controller(controller), _modals(modals), _signalBus(signalBus), _errors(std::move(errors)) {}

void ProficiencyInfoModal::Bind() {
    _infoTextLabel.SetText(Localization::GetLocalizedString(KeepCraftingLocalizationKey, _data->Symbol));
    Watch(Life(), [this] { Refresh(); }, _data->CurrentLevel, _data->NextLevel, _data->CollectedAmount);
    _signalBus.Subscribe<VisitFriendSignal>(Life(), [this](const VisitFriendSignal& visit) {
        if (visit.IsOpening) {
            Close();
        }
    });
}

Task<> ProficiencyInfoModal::HandleClaimLevelClick() {
    // Sets the flag and tests its old value in one step, so a second click during a claim ends
    // here. This comes before the scope guard, so that click does not clear the flag of the first.
    if (std::exchange(_claimPending, true)) {
        co_return;
    }
    const ScopeExit release([this] { _claimPending = false; });
    // The celebration takes NextLevel as the level just claimed, so it is made before the claim
    // runs, and from a clone.
    const auto celebration = co_await CreateProficiencyResourceLevelClaimedModal(_modals, _data->Clone());
    try {
        co_await WithErrorHandler(_controller.ClaimProficiencyLevel(*_data),
                                  _errors->WithMessage("Failed to claim proficiency level").Create());
    } catch (...) {
        celebration.GetNode().Destroy();
        throw;
    }
}

void ProficiencyInfoModal::Refresh() const {
    const bool hasNext = _data->NextLevel.Value() != nullptr;
    _proficiencyNameLevelRenderer->Render(_data);
    _proficiencyRequirement->Render(_data);
    _canClaimButton.SetActive(_data->IsUpgradeable());
    // Without the hasNext test this button could show beside the max-level indicator.
    _cannotClaimButton.SetActive(hasNext && !_data->IsUpgradeable());
    _maxLevelReachedIndicator.SetActive(!hasNext);
    RenderYield();
}

void ProficiencyInfoModal::RenderYield() const {
    const auto& level = _data->CurrentLevel.Value();
    const auto& next = _data->NextLevel.Value();
    const double current = level ? YieldOf(*level) : 100;
    _yieldRenderer->RenderCurrent(Format("{0:0.#}%", current));
    // The second figure is a gain in percentage points: with factors of 0.8 now and 0.5 next it is
    // 200 - 125 = 75.
    _yieldRenderer->RenderNext(next ? Format("{0:0.##}%", YieldOf(*next) - current) : "0");
}

} // namespace Trelk::Core::inline Views
