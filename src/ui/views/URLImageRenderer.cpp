/*
 * Swaps the image for a loader while the sprite cache works, and swaps back when the request ends.
 */
#include "ui/views/URLImageRenderer.h"

#include "ui/utils/SpriteCache.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(URLImageRenderer);

URLImageRenderer::URLImageRenderer() = default;

void URLImageRenderer::Render(const std::string& url) {
    if (url.empty() || !_image || !_imageLoader) {
        return;
    }
    _imageLoader.SetActive(true);
    _image.SetActive(false);
    // The error is ignored, so a failed load also removes the loader and shows the image again.
    _spriteCache->SetSpriteFromUrl(_image, url, 100, [image = Node(_image), loader = Node(_imageLoader)](const auto&) {
        image.SetActive(true);
        loader.SetActive(false);
    });
}

} // namespace Trelk::Core::inline Views
