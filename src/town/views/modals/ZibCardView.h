/*
 * Declares a creature's card and the table that maps each rarity to a background, both filled from
 * scene settings and the creature's model.
 */
#pragma once

#include "platform/engine/Component.h"
#include "state/models/ZibModel.h"

namespace Trelk::Core::inline Utils {
// Has to stay in the inline namespace that defines it, or this would declare another type of the
// same name.
class SpriteCache;
}

namespace Trelk::Core::inline Factories {
class ZibHutFactory;
}

namespace Trelk::Core::inline Views {

class ModalStatRenderer;

/// The background of a creature's card, for one rarity.
struct ZibCardConfig {
    // An entry whose rarity is not set matches only creatures of unknown rarity.
    ZibRarity Rarity = ZibRarity::Unknown;
    Node Background;
};
// Boost.Describe sees only the members listed here, so a new field has to be added to this list
// too.
BOOST_DESCRIBE_STRUCT(ZibCardConfig, (), (Rarity, Background))

/// One creature: its picture, its rarity and what it produces.
class ZibCardView : public Component {
public:
    static constexpr float IMAGE_PIXELS_PER_UNIT = 32;

    ZibCardView(const ZibHutFactory& zibHutFactory, SpriteCache& spriteCache);

    void Initialize(const ZibModel& zib);

private:
    void LoadImage(const std::string& url);
    void ShowLoading(bool isLoading) const;

    const ZibHutFactory& _zibHutFactory;
    // Held by reference, so the cache has to outlive the card.
    SpriteCache& _spriteCache;

    Setting<std::vector<ZibCardConfig>> _zibCardConfigs{this, "zibCardConfigs"};
    Child<> _oneOfOneBackground{this, "oneOfOneBackground"};
    Child<ModalStatRenderer> _productionSpeedRenderer{this, "productionSpeedRenderer"};
    Child<Text> _productionAmountText{this, "productionAmountText"};
    Child<Image> _zibImage{this, "zibImage"};
    OptionalChild<> _spinner{this, "spinner"};
};

} // namespace Trelk::Core::inline Views
