#pragma once

#include "platform/graphics/Sprite.h"

namespace Trelk::Core::inline Models {

/// The picture of each resource's building, for modals and lists.
class FactorySpriteContainer {
public:
    /// Ignores case; raises for a symbol without a picture.
    Sprite GetFactorySprite(std::string_view symbol) const;
};

} // namespace Trelk::Core::inline Models
