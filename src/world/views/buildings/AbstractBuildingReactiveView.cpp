/*
 * Connects a view to its building in two waits: first for the node's provider to name a type, then
 * for the player base to hold a building of that type.
 */
#include "world/views/buildings/AbstractBuildingReactiveView.h"

#include "app/utils/ReactiveExtensionMethods.h"
#include "ui/views/BuildingDecorators.h"

namespace Trelk::Core::inline Views {

void AbstractBuildingReactiveView::Awake() {
    GetNode().Require<IBuildingTypeProvider>()->Element().Subscribe(Life(), [this](std::optional<BuildingType> type) {
        if (type) {
            BindTo(*type);
        }
    });
}

void AbstractBuildingReactiveView::BindTo(BuildingType type) {
    _buildingType = type;
    WhenItemAvailable(Life(), _playerBaseModel->BuildingInstances, EnumName(type),
                      [this](const std::shared_ptr<BuildingModel>& building) {
                          // Model is set first, so that handlers of the event and the subclass's
                          // OnBuildingAvailable can already read it. Listeners to the event hear
                          // of the building before the subclass does.
                          Model = building;
                          OnBuildingAvailableEvent.Raise(building);
                          OnBuildingAvailable(building);
                      });
}

BadgeTypes AbstractBuildingReactiveView::GetBadgeTypes() const {
    BadgeTypes types;
    for (const BadgeType type : *_badgeTypes) {
        types.emplace_back(type, GetBadgePrefix());
    }
    return types;
}

} // namespace Trelk::Core::inline Views
