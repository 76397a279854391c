#pragma once

#include "platform/engine/Component.h"
#include "ui/views/IMessageView.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class FactorySpriteContainer;
class WorkshopSkillModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Views {

class ResourceNameRenderer;
class ResourceRenderer;
class StarsRenderer;
class UpgradeButtonView;

/// Shows what a skill's next level brings, and buys it. It stays open, so that the player can buy another.
class WorkshopSkillUpgradeModal : public Component, public IMessageView {
public:
    WorkshopSkillUpgradeModal(const AccountModel& account, const FactorySpriteContainer& sprites);

    /// `upgradeCallback` makes the purchase, and reports its failure itself.
    void Initialize(std::shared_ptr<WorkshopSkillModel> skill, std::function<Task<>()> upgradeCallback);
    Task<> HandleButtonClicked();
    void Close() override { Destroy(); }

private:
    void RenderDynamicValues() const;

    const AccountModel& _account;
    const FactorySpriteContainer& _sprites;
    Child<Image> _factoryImage{this, "factoryImage"};
    Child<ResourceNameRenderer> _nameRenderer{this, "nameRenderer"};
    Child<ResourceRenderer> _resourceRenderer{this, "resourceRenderer"};
    Child<StarsRenderer> _stars{this, "stars"};
    Child<> _maxLevelIndicator{this, "maxLevelIndicator"};
    Children<Text> _speedBonusTexts{this, "speedBonusTexts"};
    Child<Text> _bonusDeltaText{this, "bonusDeltaText"};
    Child<UpgradeButtonView> _upgradeButton{this, "upgradeButton"};
    std::shared_ptr<WorkshopSkillModel> _skill;
    std::function<Task<>()> _upgradeCallback;
};

} // namespace Trelk::Core::inline Views
