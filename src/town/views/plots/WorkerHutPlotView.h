#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class AreaBoosterConfigurationModel;
class AreaModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {
class AbstractHalvoraController;
}

namespace Trelk::Core::inline Factories {
class PlotFactory;
class PlotUIFactory;
} // namespace Trelk::Core::inline Factories

namespace Trelk::Core::inline Views {

class AreaBoosterAmountIndicatorView;
class PathFollower;
class PlotUISlotView;

/// One worker's figure, which walks in its everyday look or in its event look.
class WorkerHutZibSwitch : public Component {
public:
    void SwitchZib(bool isNormalZib) const;

private:
    Child<> _normalZib{this, "normalZib"};
    Child<> _eventZib{this, "eventZib"};
    Child<PathFollower> _path{this, "path"};
};

/// An area's worker hut, and the workers who come out of it.
class WorkerHutPlotView : public Component {
public:
    WorkerHutPlotView(const AccountModel& accountModel, const AreaBoosterConfigurationModel& areaBoosterConfiguration,
                      PlotFactory& plotFactory, PlotUIFactory& plotUIFactory);

    void Initialize(std::shared_ptr<AreaModel> areaModel, const Node& uiParent,
                    AbstractHalvoraController& halvoraController);
    void SetAreaActive(bool isAreaUnlocked);

private:
    void UpdateBuildingState();
    /// Shows the hut's overlay exactly while the area is open, creating it the first time.
    void UpdateSlotState();
    void UpdateZibVisuals() const;

    const AccountModel& _accountModel;
    const AreaBoosterConfigurationModel& _areaBoosterConfiguration;
    PlotFactory& _plotFactory;
    PlotUIFactory& _plotUIFactory;

    Child<AreaBoosterAmountIndicatorView> _zibAmountIndicator{this, "zibAmountIndicator"};
    Child<> _unlockedVisual{this, "unlockedVisual"};
    Child<> _lockedVisual{this, "lockedVisual"};
    Child<> _boostedVisual{this, "boostedVisual"};
    Child<> _uiHook{this, "uiHook"};
    Children<WorkerHutZibSwitch> _zibSwitches{this, "zibSwitches"};

    std::shared_ptr<AreaModel> _areaModel;
    AbstractHalvoraController* _halvoraController = nullptr;
    bool _isAreaUnlocked = false;
    Ref<PlotUISlotView> _plotUISlotView;
};

} // namespace Trelk::Core::inline Views
