/*
 * Sets a scale from the sprite's own width, so that different sprites appear equally wide.
 */
#include "ui/views/layout/NormalizedSpriteRenderer.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(NormalizedSpriteRenderer);

void NormalizedSpriteRenderer::SetSprite(const Sprite& sprite) const {
    GetNode().GetComponent<Image>().SetSprite(sprite);
    Normalize();
}

void NormalizedSpriteRenderer::Normalize() const {
    const Image image = GetNode().GetComponent<Image>();
    if (const Sprite sprite = image ? image.GetSprite() : Sprite(); sprite.Width() > 0) {
        // A sprite 200 wide at 100 pixels per unit gets scale 0.5 for a target width of 1.
        image.SetScale(*_targetWidth * sprite.PixelsPerUnit() / sprite.Width());
    }
}

} // namespace Trelk::Core::inline Views
