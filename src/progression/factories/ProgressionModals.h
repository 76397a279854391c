/*
 * Declares the functions that open the progression modals, each giving a task that yields the
 * modal once it has its data.
 */
#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Node.h"

namespace Trelk::Core::inline Models {
class ProficiencyResourceModel;
class WorkshopSkillModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Views {
// The views are only declared here, so a caller that uses members of a returned modal must include
// that view's own header.
class ProficiencyInfoModal;
class ProficiencyResourceLevelClaimedModal;
class WorkshopSkillUpgradeModal;
} // namespace Trelk::Core::inline Views

namespace Trelk::Core::inline Factories {

class ModalFactory;

// The task ends when the modal is ready, not when the player has upgraded; the upgrade itself runs
// through the callback.
Task<Ref<WorkshopSkillUpgradeModal>> CreateWorkshopSkillUpgrade(ModalFactory& modals,
                                                                std::shared_ptr<WorkshopSkillModel> skill,
                                                                std::function<Task<>()> upgradeCallback);
Task<Ref<ProficiencyInfoModal>> CreateProficiencyInfoModal(ModalFactory& modals,
                                                           std::shared_ptr<ProficiencyResourceModel> proficiency);
/// Celebrates the proficiency's next level: give it the state from before the claim.
Task<Ref<ProficiencyResourceLevelClaimedModal>>
CreateProficiencyResourceLevelClaimedModal(ModalFactory& modals, std::shared_ptr<ProficiencyResourceModel> proficiency);

} // namespace Trelk::Core::inline Factories
