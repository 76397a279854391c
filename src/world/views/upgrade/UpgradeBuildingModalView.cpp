/*
 * Fills and runs the modal that offers a building's next level. Initialize takes the next
 * definition from the model, draws both levels side by side, then lets ShowCost choose the button
 * and ShowPerks fill the perks area that suits the building type. Upgrade hands the work to the
 * base controller and ends in Close, which is also the way out when there is no next level. For
 * the research centre, opening and closing are announced on the signal bus.
 */
#include "world/views/upgrade/UpgradeBuildingModalView.h"

#include "app/signals/Signals.h"
#include "app/utils/Localization.h"
#include "app/utils/Utils.h"
#include "economy/controllers/VaultController.h"
#include "economy/factories/VaultFactory.h"
#include "platform/di/SignalBus.h"
#include "platform/reactive/ScopeExit.h"
#include "platform/text/Enum.h"
#include "progression/factories/WorkshopSkillFactory.h"
#include "progression/models/WorkshopConfigurationModel.h"
#include "state/models/AccountModel.h"
#include "ui/views/resources/ResourceWidgets.h"
#include "world/controllers/PlayerBaseController.h"
#include "world/models/BuildingModel.h"
#include "world/views/upgrade/BuildingLevelDefinitionRenderer.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(UpgradeBuildingModalView, Upgrade, Close);

namespace {

// The workshop and the vault have names of their own among the modal's texts; other types keep the
// model's name.
std::string NameOf(const BuildingModel& building) {
    switch (building.Type()) {
    case BuildingType::WORKSHOP:
        return Localization::GetLocalizedString("upgrade_building_workshop_name");
    case BuildingType::VAULT:
        return Localization::GetLocalizedString("upgrade_building_vault_name");
    default:
        return building.Name();
    }
}

} // namespace

UpgradeBuildingModalView::UpgradeBuildingModalView(PlayerBaseController& playerBaseController,
                                                   AccountModel& accountModel,
                                                   WorkshopSkillFactory& workshopSkillFactory, SignalBus& signalBus,
                                                   WorkshopConfigurationModel& workshopConfigurationModel)
    : _playerBaseController(playerBaseController),
      _accountModel(accountModel),
      _workshopSkillFactory(workshopSkillFactory),
      _signalBus(signalBus),
      _workshopConfigurationModel(workshopConfigurationModel) {}

void UpgradeBuildingModalView::Initialize(std::shared_ptr<BuildingModel> buildingModel) {
    _buildingModel = std::move(buildingModel);
    // Null when the building has no further level. The modal then closes before a child is filled,
    // as the steps below all need the next definition.
    const auto next = _buildingModel->UpgradeDefinition();
    if (!next) {
        Log::Error("Trying to upgrade building but there is no upgrade definition");
        Close();
        return;
    }

    _buildingNameText.SetText(NameOf(*_buildingModel));
    _buildingLevelCurrent->Render(_buildingModel->Definition.Value());
    _buildingLevelNext->Render(next);
    RenderData(GetNode(), _buildingModel, Inactive::Include);
    ShowCost(*next);
    ShowPerks(*next);
    if (_buildingModel->Type() == BuildingType::RESEARCH_CENTER) {
        _signalBus.TryFire<ResearchUpgradeModalOpenedSignal>();
    }
}

// Shows the first cost entry alone but checks the whole list. With a cost of 100 of one resource
// and 20 of another, the button reads 100, yet the locked one appears if the second falls short.
// An empty cost leaves both buttons without an amount.
void UpgradeBuildingModalView::ShowCost(const BuildingLevelDefinitionModel& next) const {
    const ResourceList& cost = next.RequiredResources.Items();
    if (!cost.empty()) {
        _resourceButtonView->Initialize(cost.front());
        _lockedButton->Initialize(cost.front());
    }
    const bool isAffordable = _accountModel.HasSufficientResources(cost);
    _resourceButtonView->SetActive(isAffordable);
    _lockedButton->SetActive(!isAffordable);
}

void UpgradeBuildingModalView::ShowPerks(const BuildingLevelDefinitionModel& next) {
    if (next.Type == BuildingType::VAULT) {
        HandleVault(next.Level);
    } else if (next.Type == BuildingType::WORKSHOP) {
        // The research centre has no perks to show here, so it passes through without the error
        // that other types log.
        HandleWorkshop(next);
    } else if (next.Type != BuildingType::RESEARCH_CENTER) {
        Log::Error("buildingType: can't handle {}", EnumName(next.Type));
    }
}

void UpgradeBuildingModalView::HandleVault(int level) {
    ShowSubtitle("upgrade_building_vault_subtitle");
    _perksVerticalList.SetActive(true);
    // The perks load without holding up the rest of the modal. Since nobody awaits the task, a
    // failure would go unnoticed if it were not logged here.
    LogExceptionIfFaulted(ShowVaultPerks(level));
}

Task<> UpgradeBuildingModalView::ShowVaultPerks(int level) {
    for (const auto& perk : co_await _vaultController->GetVaultUpgradePerks(level)) {
        _vaultFactory->CreateVaultUpgradeCapacityRenderer(perk, _perksVerticalList);
    }
}

// The reward is looked up by the next level, not the current one, and its view is created under
// the grid, which stays separate from the vault's list.
void UpgradeBuildingModalView::HandleWorkshop(const BuildingLevelDefinitionModel& next) const {
    ShowSubtitle("upgrade_building_workshop_subtitle");
    _perksGrid.SetActive(true);
    _workshopSkillFactory.CreateSkillPointReward(_workshopConfigurationModel.GetSkillPointPointReward(next.Level),
                                                 _perksGrid);
}

void UpgradeBuildingModalView::ShowSubtitle(std::string_view localizationKey) const {
    _upgradeSubtitle.SetText(Localization::GetLocalizedString(localizationKey));
    _upgradeSubtitle.SetActive(true);
}

Task<> UpgradeBuildingModalView::Upgrade() {
    const Node button = _resourceButtonView.GetNode();
    button.SetInteractable(false);
    // Restores the button on every way out of the coroutine. If the upgrade throws, Close is
    // skipped and the player can press again. The guard holds its own copy of the node handle, so
    // it does not reach through this view.
    const ScopeExit usable([button] { button.SetInteractable(true); });
    co_await _playerBaseController.UpgradeBuilding(_buildingModel->Type());
    Close();
}

void UpgradeBuildingModalView::Close() {
    // The player may close the modal while an upgrade is still awaited, and Upgrade then calls
    // Close again. Stopping here keeps the closed signal from being fired twice.
    if (IsDestroyed()) {
        return;
    }
    if (_buildingModel && _buildingModel->Type() == BuildingType::RESEARCH_CENTER) {
        _signalBus.TryFire<ResearchUpgradeModalClosedSignal>();
    }
    Destroy();
}

} // namespace Trelk::Core::inline Views
