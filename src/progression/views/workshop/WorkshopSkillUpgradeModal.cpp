/*
 * Drives the dialog in which a skill is upgraded. Initialize fills in what stays fixed and watches
 * what a purchase can change; a click runs the callback, and the new level then comes in through
 * the watched models rather than from the callback's result.
 */
#include "progression/views/workshop/WorkshopSkillUpgradeModal.h"

#include "progression/views/workshop/UpgradeButtonView.h"
#include "progression/views/workshop/WorkshopSkillPart.h"
#include "state/models/AccountModel.h"
#include "ui/models/FactorySpriteContainer.h"
#include "ui/utils/NumberExtensions.h"
#include "ui/views/progress/StarsRenderer.h"
#include "ui/views/resources/ResourceRenderer.h"
#include "ui/views/resources/ResourceWidgets.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(WorkshopSkillUpgradeModal, HandleButtonClicked, Close);

WorkshopSkillUpgradeModal::WorkshopSkillUpgradeModal(const AccountModel& account, const FactorySpriteContainer& sprites)
    : _account(account), _sprites(sprites) {}

// The skill must not be null, as it is read at once. The reads go through the member, because the
// parameter is empty after the move.
void WorkshopSkillUpgradeModal::Initialize(std::shared_ptr<WorkshopSkillModel> skill,
                                           std::function<Task<>()> upgradeCallback) {
    _skill = std::move(skill);
    _upgradeCallback = std::move(upgradeCallback);
    _factoryImage.SetSprite(_sprites.GetFactorySprite(_skill->Symbol));
    _nameRenderer->RenderSymbol(SkillTitle(_skill->Symbol));
    _resourceRenderer->RenderSymbol(_skill->Symbol);
    Watch(
        Life(), [this] { RenderDynamicValues(); }, _skill->Definition, _skill->UpgradeDefinition, _account.SkillPoints);
}

Task<> WorkshopSkillUpgradeModal::HandleButtonClicked() {
    if (!_upgradeCallback) {
        co_return;
    }
    // The button is locked while the purchase is pending, so that a second click cannot buy twice.
    _upgradeButton->SetEnabledButtonInteractable(false);
    co_await WhenDone(_upgradeCallback());
    // The modal may have been closed during the wait, so the button is checked before it is
    // touched.
    if (_upgradeButton) {
        _upgradeButton->SetEnabledButtonInteractable(true);
    }
}

void WorkshopSkillUpgradeModal::RenderDynamicValues() const {
    const auto& current = _skill->Definition.Value();
    const auto& next = _skill->UpgradeDefinition.Value();
    // Level indexes count from zero: index 0 shows one star.
    _stars->Render(current->Index + 1);
    for (const Text& label : _speedBonusTexts) {
        label.SetText("+" + ToPercent(current->ProductionSpeedBonus()));
    }
    _maxLevelIndicator.SetActive(!next);
    _bonusDeltaText.SetActive(next != nullptr);
    _upgradeButton->ReachedMaxLevel(!next);
    // At the last level there is no next definition to read, so the price and the delta keep their
    // old values while hidden.
    if (next) {
        _upgradeButton->SetCurrentAmount(_account.SkillPoints.Value());
        _upgradeButton->SetRequiredAmount(next->RequiredSkillPoints);
        // A bonus of 0.10 now and 0.25 next yields a delta of 0.15, formatted as a percentage.
        _bonusDeltaText.SetText("+" + ToPercent(next->ProductionSpeedBonus() - current->ProductionSpeedBonus()));
    }
}

} // namespace Trelk::Core::inline Views
