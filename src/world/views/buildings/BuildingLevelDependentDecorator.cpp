/*
 * Follows a building's definition and toggles its node whenever the level enters or leaves the
 * configured list.
 */
#include "world/views/buildings/BuildingLevelDependentDecorator.h"

#include "world/models/BuildingModel.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(BuildingLevelDependentDecorator);

// The method's name hides the class of the same name, hence the Models:: qualifier.
void BuildingLevelDependentDecorator::BuildingModel(const Models::BuildingModel& model) {
    model.Definition.Subscribe(Life(), [this](const auto& definition) {
        // A null definition or an empty list hides the node.
        SetActive(definition && std::ranges::count(*_levelsToShow, definition->Level) > 0);
    });
}

} // namespace Trelk::Core::inline Views
