/*
 * Answers for the research centre by looking it up in the player base, with level 0 when there is
 * none.
 */
#include "world/models/ResearchCentre.h"

#include "app/utils/ReactiveExtensionMethods.h"
#include "world/models/PlayerBaseModel.h"

namespace Trelk::Core::inline Models {

int ResearchCentre::ResearchCentreLevel() const {
    return GetLevelSafe(_playerBase.GetBuilding(BuildingType::RESEARCH_CENTER));
}

void ResearchCentre::FollowResearchCentre(const LifetimeToken& owner, std::function<void()> changed) const {
    // The enumerator's name serves as key because BuildingModel::Id returns it. The subscription
    // is to Definition, which is what changes with the level.
    WhenItemAvailable(owner, _playerBase.BuildingInstances, EnumName(BuildingType::RESEARCH_CENTER),
                      [owner, changed](const std::shared_ptr<BuildingModel>& center) {
                          center->Definition.Subscribe(owner, changed);
                      });
}

} // namespace Trelk::Core::inline Models
