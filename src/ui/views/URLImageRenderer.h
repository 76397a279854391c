#pragma once

#include "platform/engine/Component.h"
#include "ui/views/IRenderer.h"

namespace Trelk::Core::inline Utils {
class SpriteCache;
}

namespace Trelk::Core::inline Views {

/// A picture from an address, with a loader in its place until the download has ended.
class URLImageRenderer : public Component, public IRenderer<std::string> {
public:
    URLImageRenderer();

    /// An empty address changes nothing.
    void Render(const std::string& url) override;

protected:
    Child<Image> _image{this, "image"};
    Child<> _imageLoader{this, "imageLoader"};

private:
    Injected<SpriteCache> _spriteCache;
};

} // namespace Trelk::Core::inline Views
