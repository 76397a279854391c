/*
 * Declares the overlay of a worker hut, which swaps between a worker display and a lock as the
 * level changes. Initialize supplies the area and the level to start from.
 */
#pragma once

#include "town/views/plots/PlotUIView.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class AreaBoosterConfigurationModel;
class AreaModel;
}

namespace Trelk::Core::inline Controllers {
class AbstractHalvoraController;
}

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Views {

class AreaBoosterAmountIndicatorView;

/// The overlay of a worker hut: the area's workers, or the level that unlocks them.
class WorkerHutUIView : public PlotUIView {
public:
    WorkerHutUIView(ModalFactory& modalFactory, AccountModel& accountModel,
                    AreaBoosterConfigurationModel& configuration);

    void Initialize(std::shared_ptr<AreaModel> areaModel, const AbstractHalvoraController& halvoraController);
    // Ignored while the hut is locked or interactions are off.
    void HandleBuildingClick() override;

private:
    void OnLevelChanged(int level);

    ModalFactory& _modalFactory;
    AccountModel& _accountModel;
    AreaBoosterConfigurationModel& _configuration;

    Child<AreaBoosterAmountIndicatorView> _workersAmountIndicator{this, "workersAmountIndicator"};
    Child<> _lockedOverlay{this, "lockedOverlay"};
    Child<Text> _unlockLevelText{this, "unlockLevelText"};
    // Destroyed by Initialize unless the area's product is MUD, so later code cannot count on it.
    OptionalChild<> _tutorialPointer{this, "tutorialPointer"};

    std::shared_ptr<AreaModel> _areaModel;
    // False until OnLevelChanged has run, so an earlier click opens nothing.
    bool _isUnlocked = false;
};

} // namespace Trelk::Core::inline Views
