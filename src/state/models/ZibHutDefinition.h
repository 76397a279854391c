#pragma once

#include "platform/graphics/Sprite.h"

namespace Trelk::Core::inline Models {

/// How the creature hut of one resource presents itself.
struct ZibHutDefinition {
    std::string Symbol;
    /// These two are keys of the localisation table.
    std::string Name;
    std::string Description;
    Trelk::Sprite Sprite;
};

} // namespace Trelk::Core::inline Models
