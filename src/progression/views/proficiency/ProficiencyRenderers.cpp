/*
 * Draws a proficiency's name, level numeral and progress towards the next level. The renderers
 * keep no model and subscribe to nothing: they draw from the argument of Render, so the caller
 * must call again after a change.
 */
#include "progression/views/proficiency/ProficiencyRenderers.h"

#include "ui/utils/NumberExtensions.h"
#include "ui/views/progress/ProgressBar.h"
#include "ui/views/resources/ResourceWidgets.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ProficiencyLevelRenderer);
HALVORA_COMPONENT(ProficiencyNameLevelRenderer);
HALVORA_COMPONENT(ProficiencyRequirementRenderer);

void ProficiencyLevelRenderer::Render(const int& levelIndex) {
    SetActive(levelIndex > 0);
    _text.SetText(ToRoman(levelIndex));
}

void ProficiencyNameLevelRenderer::Render(const std::shared_ptr<ProficiencyResourceModel>& proficiency) {
    SetActive(proficiency != nullptr);
    if (!proficiency) {
        return;
    }
    const auto& level = proficiency->CurrentLevel.Value();
    const int index = level ? level->LevelIndex : 0;
    // Uses the same limit as the numeral's own test: index 0 centres the name and hides the
    // numeral, index 1 does the reverse. The two tests must change together.
    _nameLabel.Set("centred", index <= 0);
    _resourceNameRenderer->RenderSymbol(proficiency->Symbol);
    _levelRenderer->Render(index);
}

void ProficiencyRequirementRenderer::Awake() {
    // Set without animation, so that the first Render starts from an empty bar.
    _progressBar->SetProgressWithoutAnimation(0);
}

void ProficiencyRequirementRenderer::Render(const std::shared_ptr<ProficiencyResourceModel>& proficiency) {
    SetActive(proficiency && proficiency->CurrentLevel.Value());
    // A null proficiency has just made this inactive, so the return also guards the uses of the
    // pointer below.
    if (!IsActive()) {
        return;
    }
    const auto& next = proficiency->NextLevel.Value();
    _currentAmount.SetText(ToGameString(proficiency->CollectedAmount.Value()));
    _requiredAmount.SetText(next ? ToGameString(next->RequiredAmount) : "MAX");
    _progressBar->SetProgress(static_cast<float>(proficiency->LevelProgress()));
    // Tested first, so the top level gets its own colours whatever IsUpgradeable says.
    if (!next) {
        ApplyColors(*_levelMaxTextColor, *_levelMaxBarColor);
    } else if (proficiency->IsUpgradeable()) {
        ApplyColors(*_levelClaimableTextColor, *_levelClaimableBarColor);
    } else {
        ApplyColors(*_levelNotClaimableTextColor, *_levelNotClaimableBarColor);
    }
}

void ProficiencyRequirementRenderer::ApplyColors(Color text, Color bar) const {
    for (const Text& label : _colorableTextElements) {
        label.SetColor(text);
    }
    _progressBar->SetForegroundColor(bar);
}

} // namespace Trelk::Core::inline Views
