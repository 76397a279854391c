/*
 * Instantiates the workshop's templates through the container and fills them before returning
 * them, so callers receive finished nodes.
 */
#include "progression/factories/WorkshopSkillFactory.h"

#include "progression/models/WorkshopModel.h"
#include "progression/views/workshop/WorkshopSkillPointRenderer.h"
#include "ui/views/IInitializer.h"

namespace Trelk::Core::inline Factories {

Node WorkshopSkillFactory::CreateSkillItem(const std::shared_ptr<WorkshopSkillModel>& skill, const Node& parent) const {
    const Node item = _item.Instantiate(_container, parent);
    item.SetName("Skill_" + skill->Symbol);
    // The list item gets the whole skill model through InitData, whereas the reward label below
    // needs only a number and renders it directly.
    InitData(item, skill);
    return item;
}

Ref<WorkshopSkillPointRenderer> WorkshopSkillFactory::CreateSkillPointReward(int amount, const Node& parent) const {
    const auto reward = _reward.Instantiate<WorkshopSkillPointRenderer>(_container, parent);
    reward->Render(amount);
    return reward;
}

} // namespace Trelk::Core::inline Factories
