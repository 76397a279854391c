/*
 * Holds the parts of a workshop item: its summary, its price button and its time saving. Each gets
 * its skill through the shared base, which calls Bind only for a skill that is not null, and from
 * then on follows the skill's observable values. An absent upgrade definition means the last level
 * in all of them. A click opens the modal, and the purchase goes through the controller.
 */
#include "platform/text/Format.h"
#include "progression/controllers/WorkshopController.h"
#include "progression/factories/ProgressionModals.h"
#include "progression/views/workshop/WorkshopSkillPart.h"
#include "state/models/AccountModel.h"
#include "ui/models/FactorySpriteContainer.h"
#include "ui/utils/NumberExtensions.h"
#include "ui/views/NumberRenderers.h"
#include "ui/views/controls/UnlockableButton.h"
#include "ui/views/progress/StarsRenderer.h"
#include "ui/views/resources/ResourceWidgets.h"

namespace Trelk::Core::inline Views {

/// One item of the workshop's list: the factory, its level and its bonus.
class WorkshopSkillView : public WorkshopSkillPart {
public:
    WorkshopSkillView(const AccountModel& account, const FactorySpriteContainer& sprites)
        : _account(account), _sprites(sprites) {}

private:
    // The image and name depend on the symbol alone and are set once per call; the level and the
    // badge are kept up to date by subscriptions.
    void Bind() override {
        _factoryImage.SetSprite(_sprites.GetFactorySprite(_skill->Symbol));
        _nameRenderer->RenderSymbol(SkillTitle(_skill->Symbol));
        _skill->Definition.Subscribe(Life(), [this](const auto& level) { ShowLevel(*level); });
        // The badge depends on the next level's price and on the points in hand, so a change in
        // either has to redraw it.
        Watch(
            Life(), [this] { _upgradeBadge.SetActive(*_showUpgradeBadge && CanAffordNextLevel()); },
            _skill->UpgradeDefinition, _account.SkillPoints);
    }

    void ShowLevel(const WorkshopSkillModel::Level& level) const {
        _stars->Render(level.Index + 1);
        _discountRenderer->Render(level.ProductionSpeedBonus());
        // The bonus is a fraction, so 0.25 is shown as +25%.
        _bonusText.SetText(Format("+{0:0}%", level.ProductionSpeedBonus() * 100));
    }

    bool CanAffordNextLevel() const {
        const auto& next = _skill->UpgradeDefinition.Value();
        // The null test comes first, so a skill at its last level is never affordable. Having
        // exactly the required points is enough.
        return next && _account.SkillPoints.Value() >= next->RequiredSkillPoints;
    }

    const AccountModel& _account;
    const FactorySpriteContainer& _sprites;
    Child<Image> _factoryImage{this, "factoryImage"};
    Child<ResourceNameRenderer> _nameRenderer{this, "nameRenderer"};
    Child<StarsRenderer> _stars{this, "stars"};
    Child<DiscountRenderer> _discountRenderer{this, "discountRenderer"};
    Child<Text> _bonusText{this, "bonusText"};
    Child<> _upgradeBadge{this, "upgradeBadge"};
    // Lets an instance go without the badge even when the player could pay.
    Setting<bool> _showUpgradeBadge{this, "showUpgradeBadge", true};
};

/// An item's price button, which opens the upgrade modal whether or not the player can pay.
class WorkshopSkillUpgradeView : public WorkshopSkillPart {
public:
    WorkshopSkillUpgradeView(WorkshopController& controller, ModalFactory& modals)
        : _controller(controller), _modals(modals) {}

    void HandleUpgradeClicked() {
        // A click can come before a skill is set, or after a null one, and is then ignored.
        if (_skill) {
            // The callback captures the controller and a copy of the symbol instead of this view,
            // so it does not depend on the item still being there. The controller must outlive the
            // modal.
            CreateWorkshopSkillUpgrade(_modals, _skill, [&controller = _controller, symbol = _skill->Symbol] {
                return controller.Upgrade(symbol);
            });
        }
    }

private:
    void Bind() override {
        // The price and the max-level text take turns: one shows exactly when the other does not.
        _skill->UpgradeDefinition.Subscribe(Life(), [this](const auto& next) {
            _priceButton->SetActive(next != nullptr);
            _maxLevelText.SetActive(!next);
            if (next) {
                // The flag is a constant, so the player's points play no part in how this button
                // looks.
                _priceButton->Render(next->RequiredSkillPoints, true);
            }
        });
    }

    WorkshopController& _controller;
    ModalFactory& _modals;
    Child<UnlockableButton> _priceButton{this, "priceButton"};
    Child<> _maxLevelText{this, "maxLevelText"};
};

/// The share of production time that a skill saves now, and would save at its next level.
class WorkshopSkillTimeReductionView : public WorkshopSkillPart {
    void Bind() override {
        // Both levels are watched, since either one can change a label.
        Watch(Life(), [this] { Refresh(); }, _skill->Definition, _skill->UpgradeDefinition);
    }

    void Refresh() const {
        const auto& next = _skill->UpgradeDefinition.Value();
        // The base hides the view for a null skill, so a later valid one has to bring it back.
        SetActive(true);
        _currentLabel.SetText(ToPercent(_skill->Definition.Value()->ProductionTimeBonus));
        // The colour marks the last level, where the arrow and the second label are gone as well.
        _currentLabel.SetColor(next ? *_nominalColor : *_maxedOutColor);
        _arrow.SetActive(next != nullptr);
        _nextLabel.SetActive(next != nullptr);
        if (next) {
            _nextLabel.SetText(ToPercent(next->ProductionTimeBonus));
        }
    }

    Child<Text> _currentLabel{this, "currentLabel"};
    Child<Text> _nextLabel{this, "nextLabel"};
    Child<> _arrow{this, "arrow"};
    Setting<Color> _nominalColor{this, "nominalColor", Color::White};
    // Channels run from 0 to 1, so 215 of 255 becomes about 0.84.
    Setting<Color> _maxedOutColor{this, "maxedOutColor", Color{1, 215 / 255.f, 0, 1}};
};

HALVORA_COMPONENT(WorkshopSkillView);
HALVORA_COMPONENT(WorkshopSkillUpgradeView, HandleUpgradeClicked);
HALVORA_COMPONENT(WorkshopSkillTimeReductionView);

} // namespace Trelk::Core::inline Views
