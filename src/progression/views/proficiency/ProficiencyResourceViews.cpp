/*
 * Shows one proficiency as a row of the page and as a badge. The row finds its research in Bind
 * and then redraws from the levels, the amount and the research state while it is enabled. The
 * badge follows one of the two levels for its whole life and takes its looks from a table by level
 * index.
 */
#include "progression/factories/ProgressionModals.h"
#include "progression/models/ResearchTreeModel.h"
#include "progression/views/proficiency/ProficiencyPart.h"
#include "progression/views/proficiency/ProficiencyRenderers.h"
#include "progression/views/proficiency/ProficiencyResourceBadgeContainer.h"
#include "ui/views/resources/ResourceRenderer.h"

namespace Trelk::Core::inline Views {

/// One row of the proficiency page. It follows its models only while the page is shown.
class ProficiencyResourceView : public ProficiencyPart {
public:
    ProficiencyResourceView(ModalFactory& modals, const ResearchTreeModel& tree) : _modals(modals), _tree(tree) {}

    // The modal gets the same shared model as the row, so both follow the same values.
    void OpenModal() { CreateProficiencyInfoModal(_modals, _data); }

private:
    void Bind() override {
        _research = _tree.GetById(_data->Id());
        if (!_research) {
            throw MissingReferenceException("No research for " + _data->Id());
        }
        // A row that is already enabled has passed through OnEnable with no research and so
        // without a watch. That call is made up for here; a row not yet enabled gets its watch
        // from the later OnEnable.
        if (IsActiveAndEnabled()) {
            OnEnable();
        }
    }

    void OnEnable() override {
        if (_research) {
            // Tied to the time the row is enabled, since this runs on each enabling; with Life()
            // the watches would pile up.
            Watch(
                WhileEnabled(), [this] { Refresh(); }, _data->CurrentLevel, _data->NextLevel, _data->CollectedAmount,
                _research->State);
        }
    }

    void Refresh() const {
        const bool researched = _research->IsActive();
        _lockedState.SetActive(!researched);
        _activeState.SetActive(researched);
        _upgradeIndicator.SetActive(_data->IsUpgradeable());
        _nameLevel->Render(_data);
        // While the research is locked these parts keep their last state. They are set again once
        // it becomes active, because its State is watched as well.
        if (researched) {
            _claimButton.SetActive(_data->IsUpgradeable());
            _lockedButton.SetActive(!_data->IsUpgradeable());
            _proficiencyRequirement->Render(_data);
        }
    }

    ModalFactory& _modals;
    const ResearchTreeModel& _tree;
    Child<ProficiencyNameLevelRenderer> _nameLevel{this, "nameLevel"};
    Child<ProficiencyRequirementRenderer> _proficiencyRequirement{this, "proficiencyRequirement"};
    Child<> _claimButton{this, "claimButton"};
    Child<> _lockedButton{this, "lockedButton"};
    Child<> _lockedState{this, "lockedState"};
    Child<> _activeState{this, "activeState"};
    Child<> _upgradeIndicator{this, "upgradeIndicator"};
    // Null until Bind has found it, which is how OnEnable knows that the row is ready.
    std::shared_ptr<ResearchModel> _research;
};

/// The badge of a proficiency's claimed level, or of its next one, around the resource's icon.
class ProficiencyResourceBadgeView : public ProficiencyPart {
public:
    explicit ProficiencyResourceBadgeView(const ProficiencyResourceBadgeContainer& badges) : _badges(badges) {}

private:
    void Awake() override { _shineAnimation.SetActive(false); }

    void Bind() override {
        (*_showNext ? _data->NextLevel : _data->CurrentLevel).Subscribe(Life(), [this](const auto& level) {
            // No level counts as index 0, so an unclaimed proficiency gets the first badge, and
            // with _showNext so does one without a next level.
            Show(_badges.GetConfigByLevel(level ? level->LevelIndex : 0));
        });
    }

    void Show(const ProficiencyResourceBadgeConfig& badge) const {
        // The shadow uses the badge's own sprite, so its outline changes along with the badge.
        _shadow.SetSprite(badge.Image);
        _image.SetSprite(badge.Image);
        _resourceRenderer->SetMaterial(badge.SymbolMaterial);
        _resourceRenderer->RenderSymbol(_data->Symbol);
        _shineAnimation.SetActive(badge.ShineAnimation);
        if (badge.ShineAnimation) {
            _shineAnimation.Play("Shine");
        }
    }

    // Held by reference, so the table must outlive the badge.
    const ProficiencyResourceBadgeContainer& _badges;
    Child<Image> _shadow{this, "shadow"};
    Child<Image> _image{this, "image"};
    Child<ResourceRenderer> _resourceRenderer{this, "resourceRenderer"};
    Child<Animator> _shineAnimation{this, "shineAnimation"};
    Setting<bool> _showNext{this, "showNext", false};
};

HALVORA_COMPONENT(ProficiencyResourceView, OpenModal);
HALVORA_COMPONENT(ProficiencyResourceBadgeView);

} // namespace Trelk::Core::inline Views
