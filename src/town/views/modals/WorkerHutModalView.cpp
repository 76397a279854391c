/*
 * Lets the player choose how many normal and event workers an area gets, and hands the result to
 * the booster controller. Each WorkerChoiceView holds its pending number in Amount; the modal
 * watches both and redraws the bonus and the assign button from their sum. Submit either applies
 * the numbers at once or asks first, and Apply is the one step that writes them to the area.
 * Signals report opening, added workers, confirming and closing.
 */
#include "town/views/modals/WorkerHutModalView.h"

#include "app/controllers/SoundManager.h"
#include "app/utils/Localization.h"
#include "backend/clients/INetworkMonitor.h"
#include "platform/di/SignalBus.h"
#include "platform/text/Strings.h"
#include "state/controllers/AreaBoosterController.h"
#include "state/models/AccountModel.h"
#include "state/models/AreaBoosterConfigurationModel.h"
#include "state/models/AreaModel.h"
#include "state/models/FactoryModel.h"
#include "town/factories/TownModals.h"
#include "ui/utils/NumberExtensions.h"
#include "ui/views/NumberRenderers.h"
#include "ui/views/controls/AmountIndicatorView.h"
#include "ui/views/controls/AmountInputView.h"
#include "ui/views/controls/ButtonView.h"
#include "ui/views/dialogs/ModalStatRenderer.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(WorkerChoiceView);
HALVORA_COMPONENT(WorkerHutModalView, Submit, Close);

// Defined here, where the types of its child views are complete; the header only declares them.
WorkerChoiceView::WorkerChoiceView() = default;

void WorkerChoiceView::Initialize(int current, int available, int unlocked, int limitPerArea) {
    GetNode().Set("places", limitPerArea);
    Amount.Set(current);
    // The upper bound is the smaller of the free workers and the area's limit: with 6 available
    // and a limit of 4, the player can go up to 4.
    _amountInput->Initialize(Amount, 0, std::min(available, limitPerArea), limitPerArea);
    _workersAmountIndicator->Initialize(Amount);
    Amount.Subscribe(Life(), [this, available, unlocked](int chosen) {
        _noWorkersOverlay.SetActive(chosen == 0);
        // Shows what would stay free after this choice: 6 available and 3 chosen leave 3 of the
        // unlocked number.
        _boosterAmountText.SetText(
            Localization::GetLocalizedString("worker_hut_modal_amount", available - chosen, unlocked));
    });
}

AmountInputView& WorkerChoiceView::Input() const {
    return *_amountInput;
}

WorkerHutModalView::WorkerHutModalView(ModalFactory& modalFactory, AccountModel& accountModel,
                                       AreaBoosterConfigurationModel& configuration, AreaBoosterController& controller,
                                       SignalBus& signalBus, SoundManager& soundManager,
                                       INetworkMonitor& networkMonitor)
    : _modalFactory(modalFactory),
      _accountModel(accountModel),
      _configuration(configuration),
      _controller(controller),
      _signalBus(signalBus),
      _soundManager(soundManager),
      _networkMonitor(networkMonitor) {}

void WorkerHutModalView::Initialize(std::shared_ptr<AreaModel> areaModel) {
    _areaModel = std::move(areaModel);
    const std::string& symbol = _areaModel->Symbol.Value();
    _titleText.SetText(Localization::GetLocalizedString("worker_hut_modal_title", ToLower(symbol)));

    // The choices get their amounts before the watch begins, so that OnAmountChanged compares
    // filled-in numbers with the area's.
    InitializeChoices();
    Watch(Life(), [this] { OnAmountChanged(); }, _workers->Amount, _eventWorkers->Amount);
    _workers->Input().OnAddClicked.Subscribe(Life(), [this] { Announce(ActionType::ASSIGNED); });
    _eventWorkers->Input().OnAddClicked.Subscribe(Life(), [this] { Announce(ActionType::ASSIGNED); });

    // Only the area with MUD keeps the tutorial pointers.
    if (!EqualsIgnoreCase(symbol, "MUD")) {
        std::ranges::for_each(_tutorialPointers, &Node::Destroy);
    }
    Announce(ActionType::OPENED);
}

void WorkerHutModalView::InitializeChoices() {
    const int limit = _configuration.LimitPerArea();
    const auto offer = [limit](WorkerChoiceView& choice, int here, int assigned, int unlocked) {
        // Workers already here count as available, since they can be chosen again. With 10
        // unlocked, 7 assigned and 3 of those here, 10 - 7 + 3 = 6 are available.
        choice.Initialize(here, unlocked - assigned + here, unlocked, limit);
    };
    offer(*_workers, _areaModel->BoosterAmount.Value(), _accountModel.AssignedNormalWorkers.Value(),
          _configuration.UnlockedAmount);

    const std::string& symbol = _areaModel->Symbol.Value();
    _eventWorkers->SetActive(_controller.IsEventBoosterAvailableForSymbol(symbol));
    if (_eventWorkers->IsActive()) {
        offer(*_eventWorkers, _areaModel->EventBoosterAmount.Value(), _accountModel.AssignedEventWorkers.Value(),
              _controller.AvailableEventBoostersForUser(symbol));
    }
}

void WorkerHutModalView::OnAmountChanged() const {
    const int normal = _workers->Amount.Value();
    const int event = _eventWorkers->Amount.Value();
    // The bonus follows from the joint number, so 2 normal and 1 event worker are looked up as 3.
    const float bonus = _configuration.GetProductionSpeedBooster(normal + event);
    _boostEffectRenderer->RenderCurrent("+" + ToPercent(bonus));
    _boostEffectRibbonRenderer->Render(bonus);
    // Enabled only while a number differs from what the area has now; going back to the old
    // numbers turns it off again.
    _assignButton->SetEnabled(normal != _areaModel->BoosterAmount.Value() ||
                              event != _areaModel->EventBoosterAmount.Value());
    // Both inputs get the joint number, because each one alone knows only its own kind.
    _workers->Input().UpdateAddButtonsState(normal + event);
    _eventWorkers->Input().UpdateAddButtonsState(normal + event);
}

Task<> WorkerHutModalView::Submit() {
    // Each kind is compared by itself. Going from 3 normal workers to 2 while adding 1 event
    // worker counts as lowered, though the sum stays 3.
    const bool isLowered = _workers->Amount.Value() < _areaModel->BoosterAmount.Value() ||
                           _eventWorkers->Amount.Value() < _areaModel->EventBoosterAmount.Value();
    if (!isLowered || std::ranges::none_of(_areaModel->PresentFactories(), &FactoryModel::IsRunning)) {
        Apply();
        co_return;
    }
    // A refusal changes nothing: this modal stays open with the chosen numbers. The guard ties the
    // answer to the life of this view, which the callback uses.
    co_await CreateStopFactoriesModal(_modalFactory, _areaModel->Symbol.Value(), Life().Guard([this](bool isAccepted) {
        if (isAccepted) {
            Apply();
        }
    }));
    _soundManager.PlaySound(*_onConfirmationRequiredSound);
}

void WorkerHutModalView::Apply() {
    // Without a connection nothing is assigned or announced, and the modal stays open, so the
    // choice is kept for another try.
    if (!_networkMonitor.IsNetworkConnected()) {
        return;
    }
    _controller.SetBooster(*_areaModel, _workers->Amount.Value(), _eventWorkers->Amount.Value());
    _soundManager.PlaySound(*_onAssignSound);
    // Close announces as well, so a successful submit fires CONFIRMED and then CLOSED.
    Announce(ActionType::CONFIRMED);
    Close();
}

void WorkerHutModalView::Close() {
    Announce(ActionType::CLOSED);
    Destroy();
}

void WorkerHutModalView::Announce(ActionType action) const {
    _signalBus.Fire(WorkerHutModalSignal{action, _areaModel});
}

} // namespace Trelk::Core::inline Views
