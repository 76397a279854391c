/*
 * Turns a symbol into the path of its art, so CLAY is looked for as factories/clay.
 */
#include "ui/models/FactorySpriteContainer.h"

#include "platform/text/Strings.h"

namespace Trelk::Core::inline Models {

Sprite FactorySpriteContainer::GetFactorySprite(std::string_view symbol) const {
    const std::string art = "factories/" + ToLower(symbol);
    // Checked first, so that the error names the symbol.
    if (!Sprite::Exists(art)) {
        throw std::runtime_error(fmt::format("No sprite found for symbol {}", symbol));
    }
    return Sprite(art);
}

} // namespace Trelk::Core::inline Models
