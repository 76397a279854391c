#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// Scales the image on its node to one width, whatever sprite it shows.
class NormalizedSpriteRenderer : public Component {
public:
    void SetSprite(const Sprite& sprite) const;

private:
    void Start() override { Normalize(); }
    void Normalize() const;

    /// In units, of which a sprite has one for each PixelsPerUnit.
    Setting<float> _targetWidth{this, "targetWidth", 1};
};

} // namespace Trelk::Core::inline Views
