#pragma once

#include "app/signals/Signals.h"
#include "platform/engine/Component.h"
#include "platform/reactive/Property.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class AreaBoosterConfigurationModel;
}

namespace Trelk::Core::inline Clients {
class INetworkMonitor;
}

namespace Trelk::Core::inline Controllers {
class AreaBoosterController;
class SoundManager;
}

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Views {

class AmountIndicatorView;
class AmountInputView;
class ButtonView;
class DiscountRenderer;
class ModalStatRenderer;

/// The choice of how many workers of one kind an area gets.
class WorkerChoiceView : public Component {
public:
    WorkerChoiceView();

    /// `available` counts the free workers and those already in the area.
    void Initialize(int current, int available, int unlocked, int limitPerArea);
    AmountInputView& Input() const;

    Property<int> Amount;

private:
    Child<AmountInputView> _amountInput{this, "amountInput"};
    Child<AmountIndicatorView> _workersAmountIndicator{this, "workersAmountIndicator"};
    Child<Text> _boosterAmountText{this, "boosterAmountText"};
    Child<> _noWorkersOverlay{this, "noWorkersOverlay"};
};

/// Assigns workers, and during an event its workers too, to one area. Nothing changes until the player submits.
class WorkerHutModalView : public Component {
public:
    WorkerHutModalView(ModalFactory& modalFactory, AccountModel& accountModel,
                       AreaBoosterConfigurationModel& configuration, AreaBoosterController& controller,
                       SignalBus& signalBus, SoundManager& soundManager, INetworkMonitor& networkMonitor);

    void Initialize(std::shared_ptr<AreaModel> areaModel);
    /// Asks first when fewer workers would stop a running factory.
    Task<> Submit();
    void Close();

private:
    using ActionType = WorkerHutModalSignal::ActionType;

    void InitializeChoices();
    void OnAmountChanged() const;
    void Apply();
    void Announce(ActionType action) const;

    ModalFactory& _modalFactory;
    AccountModel& _accountModel;
    AreaBoosterConfigurationModel& _configuration;
    AreaBoosterController& _controller;
    SignalBus& _signalBus;
    SoundManager& _soundManager;
    INetworkMonitor& _networkMonitor;

    Child<Text> _titleText{this, "titleText"};
    Child<WorkerChoiceView> _workers{this, "workers"};
    Child<WorkerChoiceView> _eventWorkers{this, "eventWorkers"};
    Child<ButtonView> _assignButton{this, "assignButton"};
    Child<ModalStatRenderer> _boostEffectRenderer{this, "boostEffectRenderer"};
    Child<DiscountRenderer> _boostEffectRibbonRenderer{this, "boostEffectRibbonRenderer"};
    Children<> _tutorialPointers{this, "tutorialPointers"};
    Setting<std::string> _onAssignSound{this, "onAssignSound"};
    Setting<std::string> _onConfirmationRequiredSound{this, "onConfirmationRequiredSound"};

    std::shared_ptr<AreaModel> _areaModel;
};

} // namespace Trelk::Core::inline Views
