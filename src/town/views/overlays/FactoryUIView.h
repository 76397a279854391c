#pragma once

#include "state/models/FactoryModel.h"
#include "town/views/overlays/ProducerUIView.h"

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Models {
class AreaModel;
class ProficiencyModel;
}

namespace Trelk::Core::inline Clients {
class IAdMediation;
class INetworkMonitor;
}

namespace Trelk::Core::inline Controllers {
class BatteryController;
class FactoryController;
}

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Views {

/// A factory's overlay. It also runs the factory: each frame it refreshes the progress and sends what was produced
/// along the belt, and only a unit that has arrived can be claimed.
class FactoryUIView : public ProducerUIView {
public:
    enum class PlayButtonState { Active, Disabled, NoPower };

    FactoryUIView(SignalBus& signalBus, ProficiencyModel& proficiencyModel, ModalFactory& modalFactory,
                  FactoryController& factoryController, INetworkMonitor& networkMonitor,
                  BatteryController& batteryController, IAdMediation& adMediation);

    /// `displayedInputResources` are the copies that the input widgets show; the overlay keeps them current.
    void Initialize(std::shared_ptr<AreaModel> areaModel, std::shared_ptr<FactoryModel> factoryModel,
                    ProduceBuildingView& produceBuildingView, ResourceList displayedInputResources, int areaPosition);
    Node InputResourceParent() const { return _inputResourceParent; }

    void HandleBuildingClick() override;
    void DisableInteractions() override;

    void StartFactory();
    /// Works also after the overlay has been replaced.
    void UpgradeFactory();

private:
    void Update() override;

    void FollowOwnFactory();
    void HandleStateChanged();
    void RefreshInputs() const;
    PlayButtonState GetPlayButtonState() const;
    void ShowPlayButton(std::optional<PlayButtonState> face) const;
    bool HasPower() const;
    void MoveResources() const;
    void OnUnitsDelivered(int amount) const { _factoryModel->AddDeliveredUnits(amount); }
    void SendResources(const ResourceList& resources, const std::function<void()>& callBack,
                       bool collectResources) const;
    Task<> OpenUpgradeModal();

    SignalBus& _signalBus;
    ProficiencyModel& _proficiencyModel;
    ModalFactory& _modalFactory;
    FactoryController& _factoryController;
    INetworkMonitor& _networkMonitor;
    BatteryController& _batteryController;
    IAdMediation& _adMediation;

    Child<> _activePlayButton{this, "activePlayButton"};
    Child<> _disabledPlayButton{this, "disabledPlayButton"};
    Child<> _noPowerPlayButton{this, "noPowerPlayButton"};
    Child<> _inputResourceHolder{this, "inputResourceHolder"};
    Child<> _inputResourceParent{this, "inputResourceParent"};

    std::shared_ptr<AreaModel> _areaModel;
    std::shared_ptr<FactoryModel> _factoryModel;
    ResourceList _displayedInputResources;
    ProductionProgressData _productionProgressData;
    Property<bool> _hasLandPlotBooster;
};

} // namespace Trelk::Core::inline Views
