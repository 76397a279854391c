/*
 * Draws one building level: the sprites container picks the picture from the whole definition, and
 * the level number is set as text, so the definition must not be null.
 */
#include "world/views/upgrade/BuildingLevelDefinitionRenderer.h"

#include "world/models/BuildingLevelDefinitionModel.h"
#include "world/models/BuildingSpritesContainer.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(BuildingLevelDefinitionRenderer);

void BuildingLevelDefinitionRenderer::Render(const std::shared_ptr<BuildingLevelDefinitionModel>& definition) {
    _buildingImage.SetSprite(_buildingSpritesContainer.GetSprite(*definition));
    _buildingLevelText.SetText(std::to_string(definition->Level));
}

} // namespace Trelk::Core::inline Views
