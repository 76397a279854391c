#include "platform/engine/Component.h"
#include "state/models/AccountModel.h"
#include "ui/views/IRenderer.h"
#include "world/models/BuildingModel.h"

namespace Trelk::Core::inline Views {

/// A part of a panel that depends on whether the account's level allows a building's next one.
class UpgradeBuildingStateView : public Component, public IRenderer<std::shared_ptr<BuildingModel>> {
public:
    void Render(const std::shared_ptr<BuildingModel>& building) override {
        _following.Reset();
        SetActive(false);
        if (building) {
            Watch(
                _following, [this, building] { UpdateState(*building); }, _accountModel->LevelIndex,
                building->Definition);
        }
    }

private:
    virtual void Show(const BuildingLevelDefinitionModel& next, bool isLevelReached) = 0;

    void UpdateState(const BuildingModel& building) {
        if (const auto next = building.UpgradeDefinition()) {
            Show(*next, _accountModel->LevelIndex.Value() >= next->RequiredAccountLevel.Value());
        } else {
            SetActive(false);
        }
    }

    Injected<AccountModel> _accountModel;
    Lifetime _following{Life()};
};

/// Names the account level that is missing.
class UpgradeBuildingDisableStateView : public UpgradeBuildingStateView {
    void Show(const BuildingLevelDefinitionModel& next, bool isLevelReached) override {
        _levelToUpgradeText.SetText(std::to_string(next.RequiredAccountLevel.Value() + 1));
        SetActive(!isLevelReached);
    }

    Child<Text> _levelToUpgradeText{this, "levelToUpgradeText"};
};

/// Shows the first entry of the cost, once the level is reached.
class UpgradeBuildingEnableStateView : public UpgradeBuildingStateView {
    void Show(const BuildingLevelDefinitionModel& next, bool isLevelReached) override {
        SetActive(isLevelReached);
        if (const auto& cost = next.RequiredResources.Items(); !cost.empty()) {
            RenderData(GetNode(), cost.front(), Inactive::Include);
        }
    }
};

HALVORA_COMPONENT(UpgradeBuildingDisableStateView);
HALVORA_COMPONENT(UpgradeBuildingEnableStateView);

} // namespace Trelk::Core::inline Views
