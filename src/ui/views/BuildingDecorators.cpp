/*
 * Registers both providers and fills the static one on demand.
 */
#include "ui/views/BuildingDecorators.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(BuildingTypeProviderInitializer);
HALVORA_COMPONENT(StaticBuildingTypeProviderView);

const Property<std::optional<BuildingType>>& StaticBuildingTypeProviderView::Element() {
    // The setting is read on each request.
    _element.Set(*_buildingType);
    return _element;
}

} // namespace Trelk::Core::inline Views
