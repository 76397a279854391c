/*
 * Declares the modal that presents a building's next level and starts the upgrade. Initialize has
 * to come first, since it stores the building that Upgrade and the signal in Close depend on. The
 * private helpers each fill one area from the next level's definition, and the children are bound
 * to the template by name.
 */
#pragma once

#include "platform/engine/Component.h"
#include "ui/views/IMessageView.h"

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Models {
class AccountModel;
class BuildingLevelDefinitionModel;
class BuildingModel;
class WorkshopConfigurationModel;
}

namespace Trelk::Core::inline Controllers {
class PlayerBaseController;
class VaultController;
}

namespace Trelk::Core::inline Factories {
class VaultFactory;
class WorkshopSkillFactory;
}

namespace Trelk::Core::inline Views {

class BuildingLevelDefinitionRenderer;
class ResourceButtonView;

/// Offers a building's next level: its look, its cost and, for the vault and the workshop, its perks.
class UpgradeBuildingModalView : public Component, public IMessageView {
public:
    UpgradeBuildingModalView(PlayerBaseController& playerBaseController, AccountModel& accountModel,
                             WorkshopSkillFactory& workshopSkillFactory, SignalBus& signalBus,
                             WorkshopConfigurationModel& workshopConfigurationModel);

    // Needs a non-null building, whose next definition is read at once. When there is none, the
    // modal closes itself.
    void Initialize(std::shared_ptr<BuildingModel> buildingModel);
    /// A refusal is shown by the controller, and leaves the modal open.
    Task<> Upgrade();
    void Close() override;

private:
    void ShowCost(const BuildingLevelDefinitionModel& next) const;
    void ShowPerks(const BuildingLevelDefinitionModel& next);
    void HandleVault(int level);
    // Awaits the perks from the vault controller; HandleVault starts it without waiting for the
    // result.
    Task<> ShowVaultPerks(int level);
    void HandleWorkshop(const BuildingLevelDefinitionModel& next) const;
    void ShowSubtitle(std::string_view localizationKey) const;

    // The services taken by the constructor are kept by reference, so they must outlive the modal.
    PlayerBaseController& _playerBaseController;
    AccountModel& _accountModel;
    WorkshopSkillFactory& _workshopSkillFactory;
    SignalBus& _signalBus;
    WorkshopConfigurationModel& _workshopConfigurationModel;
    Injected<VaultController> _vaultController;
    Injected<VaultFactory> _vaultFactory;

    Child<Text> _buildingNameText{this, "buildingNameText"};
    Child<BuildingLevelDefinitionRenderer> _buildingLevelCurrent{this, "buildingLevelCurrent"};
    Child<BuildingLevelDefinitionRenderer> _buildingLevelNext{this, "buildingLevelNext"};
    // Filled for the workshop, while the vertical list below is filled for the vault.
    Child<> _perksGrid{this, "perksGrid"};
    Child<> _perksVerticalList{this, "perksVerticalList"};
    Child<Text> _upgradeSubtitle{this, "upgradeSubtitle"};
    // Takes the place of the resource button when the account cannot pay, so one of the two is
    // active at a time.
    Child<ResourceButtonView> _lockedButton{this, "lockedButton"};
    Child<ResourceButtonView> _resourceButtonView{this, "resourceButtonView"};

    // Null until Initialize, which is why Close checks it before asking for the type.
    std::shared_ptr<BuildingModel> _buildingModel;
};

} // namespace Trelk::Core::inline Views
