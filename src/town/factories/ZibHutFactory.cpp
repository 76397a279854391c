/*
 * Holds two small tables, filled at construction, and looks hut kinds up by symbol and colours up
 * by rarity; it also makes a creature's card and fills it from the model. Nothing changes the
 * tables afterwards, so the references and pointers handed out stay valid while the factory lives.
 */
#include "town/factories/ZibHutFactory.h"

#include "platform/text/Strings.h"
#include "town/views/modals/ZibCardView.h"

namespace Trelk::Core::inline Factories {

ZibHutFactory::ZibHutFactory(Container& container)
    : _container(container),
      _definitions{
          {"WATER", "zib_hut_water_name", "zib_hut_water_description", Sprite("town/creature_hut_water")},
          {"FIRE", "zib_hut_fire_name", "zib_hut_fire_description", Sprite("town/creature_hut_fire")},
      },
      _rarities{
          {ZibRarity::Rare, Color::FromHex("2F8FE0"), Color::FromHex("1158B8")},
          {ZibRarity::Legendary, Color::FromHex("EE8A00"), Color::FromHex("C2470A")},
      } {}

const ZibHutDefinition& ZibHutFactory::GetDefinition(std::string_view symbol) const {
    for (const auto& definition : _definitions) {
        // Case is ignored, so "water" finds the WATER entry.
        if (EqualsIgnoreCase(definition.Symbol, symbol)) {
            return definition;
        }
    }
    // An unknown symbol throws, whereas an unknown rarity below gives null.
    throw std::runtime_error(fmt::format("No definition found for symbol {}", symbol));
}

const ZibRarityDefinition* ZibHutFactory::GetRarityDefinition(ZibRarity rarity) const {
    const auto found = std::ranges::find(_rarities, rarity, &ZibRarityDefinition::Rarity);
    return found == _rarities.end() ? nullptr : &*found;
}

Ref<ZibCardView> ZibHutFactory::CreateZibCard(const ZibModel& model, const Node& parent) const {
    const auto card = _zibCardViewPrefab.Instantiate<ZibCardView>(_container, parent);
    card->Initialize(model);
    return card;
}

} // namespace Trelk::Core::inline Factories
