/*
 * Opens the progression modals: each function awaits the modal's creation, passes the model to its
 * node and returns the modal. The models are taken by value, so the coroutines keep them alive
 * during the wait. The modal factory is taken by reference and must stay alive until the task
 * ends.
 */
#include "progression/factories/ProgressionModals.h"

#include "progression/models/WorkshopModel.h"
#include "progression/views/proficiency/ProficiencyInfoModal.h"
#include "progression/views/proficiency/ProficiencyResourceLevelClaimedModal.h"
#include "progression/views/workshop/WorkshopSkillUpgradeModal.h"
#include "ui/factories/ModalFactory.h"

namespace Trelk::Core::inline Factories {

Task<Ref<WorkshopSkillUpgradeModal>> CreateWorkshopSkillUpgrade(ModalFactory& modals,
                                                                std::shared_ptr<WorkshopSkillModel> skill,
                                                                std::function<Task<>()> upgradeCallback) {
    const auto modal = co_await modals.CreateModal<WorkshopSkillUpgradeModal>(
        Template("progression/workshop/WorkshopSkillUpgradeModal"));
    // The modal's node can be given the skill only after creation has finished.
    InitData(modal.GetNode(), skill);
    // The callback is handed to the modal and not called here; it returns a task, so the upgrade
    // it starts can be awaited.
    modal->Initialize(skill, upgradeCallback);
    co_return modal;
}

Task<Ref<ProficiencyInfoModal>> CreateProficiencyInfoModal(ModalFactory& modals,
                                                           std::shared_ptr<ProficiencyResourceModel> proficiency) {
    const auto modal =
        co_await modals.CreateModal<ProficiencyInfoModal>(Template("progression/proficiency/ProficiencyInfoModal"));
    InitData(modal.GetNode(), proficiency);
    co_return modal;
}

Task<Ref<ProficiencyResourceLevelClaimedModal>>
CreateProficiencyResourceLevelClaimedModal(ModalFactory& modals,
                                           std::shared_ptr<ProficiencyResourceModel> proficiency) {
    const auto modal = co_await modals.CreateModal<ProficiencyResourceLevelClaimedModal>(
        Template("progression/proficiency/ProficiencyLevelClaimedModal"));
    // Inactive::Include extends the binding to nodes that are inactive when the modal is created,
    // which the other two modals do not ask for.
    InitData(modal.GetNode(), proficiency, Inactive::Include);
    co_return modal;
}

} // namespace Trelk::Core::inline Factories
