/*
 * Presents the level after the current one as claimed. Bind reads it from NextLevel, so the given
 * model must not have moved on yet; it then fills in the texts and starts the opening animation.
 */
#include "progression/views/proficiency/ProficiencyResourceLevelClaimedModal.h"

#include "app/utils/StringExtensions.h"
#include "platform/text/Format.h"
#include "progression/views/proficiency/ProficiencyRenderers.h"
#include "ui/utils/NumberExtensions.h"
#include "ui/views/resources/ResourceWidgets.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ProficiencyResourceLevelClaimedModal, HandleClose);

void ProficiencyResourceLevelClaimedModal::Bind() {
    const auto& claimed = _data->NextLevel.Value();
    if (!claimed) {
        throw MissingReferenceException("Missing next level");
    }
    // The text tells the saving, not the remaining share: a factor of 0.85 gives 0.15.
    const float reduction = 1 - static_cast<float>(claimed->InputDiscountFactor);
    _infoTextLabel.SetText(Format(*_infoTextTemplate, CapitalizeFirstLetter(_data->Symbol), ToPercent(reduction, 2)));
    _resourceNameRenderer->RenderSymbol(_data->Symbol);
    _proficiencyLevelRenderer->Render(claimed->LevelIndex);
    _animation.Play("Open");
}

void ProficiencyResourceLevelClaimedModal::HandleClose() const {
    if (!_animation.IsPlaying()) {
        Destroy();
    }
}

} // namespace Trelk::Core::inline Views
