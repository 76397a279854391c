#include "town/factories/ZibHutFactory.h"

#include "platform/text/Strings.h"

namespace Trelk::Core::inline Factories {

ZibHutFactory::ZibHutFactory()
    : _definitions{
          {"WATER", "zib_hut_water_name", "zib_hut_water_description", Sprite("creatures/water_common")},
          {"FIRE", "zib_hut_fire_name", "zib_hut_fire_description", Sprite("creatures/fire_common")},
      } {}

const ZibHutDefinition& ZibHutFactory::GetDefinition(std::string_view symbol) const {
    for (const auto& definition : _definitions) {
        if (EqualsIgnoreCase(definition.Symbol, symbol)) {
            return definition;
        }
    }
    throw std::runtime_error(fmt::format("No definition found for symbol {}", symbol));
}

} // namespace Trelk::Core::inline Factories
