#include "ui/views/BuildingDecorators.h"

#include "world/models/BuildingModel.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(BuildingTypeProviderInitializer);
HALVORA_COMPONENT(StaticBuildingTypeProviderView);
HALVORA_COMPONENT(BuildingLevelDependentDecorator);

const Property<std::optional<BuildingType>>& StaticBuildingTypeProviderView::Element() {
    _element.Set(*_buildingType);
    return _element;
}

void BuildingLevelDependentDecorator::BuildingModel(const Models::BuildingModel& model) {
    model.Definition.Subscribe(Life(), [this](const auto& definition) {
        SetActive(definition && std::ranges::count(*_levelsToShow, definition->Level) > 0);
    });
}

} // namespace Trelk::Core::inline Views
