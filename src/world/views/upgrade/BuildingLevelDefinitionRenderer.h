/*
 * Declares a view that turns a building's level definition into a picture and a number. It sits
 * behind the generic renderer interface, so a caller hands it a definition without touching its
 * children.
 */
#pragma once

#include "platform/engine/Component.h"
#include "ui/views/IRenderer.h"

namespace Trelk::Core::inline Models {
class BuildingLevelDefinitionModel;
class BuildingSpritesContainer;
}

namespace Trelk::Core::inline Views {

/// A building as it looks at one level, with that level's number.
class BuildingLevelDefinitionRenderer : public Component,
                                        public IRenderer<std::shared_ptr<BuildingLevelDefinitionModel>> {
public:
    explicit BuildingLevelDefinitionRenderer(const BuildingSpritesContainer& sprites)
        : _buildingSpritesContainer(sprites) {}

    void Render(const std::shared_ptr<BuildingLevelDefinitionModel>& definition) override;

private:
    // Held by reference, so the container must outlive this component.
    const BuildingSpritesContainer& _buildingSpritesContainer;
    Child<Image> _buildingImage{this, "buildingImage"};
    Child<Text> _buildingLevelText{this, "buildingLevelText"};
};

} // namespace Trelk::Core::inline Views
