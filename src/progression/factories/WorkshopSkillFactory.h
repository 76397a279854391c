#pragma once

#include "platform/engine/Template.h"

namespace Trelk::Core::inline Models {
class WorkshopSkillModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Views {
class WorkshopSkillPointRenderer;
} // namespace Trelk::Core::inline Views

namespace Trelk::Core::inline Factories {

/// Makes the workshop's list items, and the label for the points that a workshop upgrade grants.
class WorkshopSkillFactory {
public:
    WorkshopSkillFactory(Template item, Template reward, Container& container)
        : _item(std::move(item)), _reward(std::move(reward)), _container(container) {}

    Node CreateSkillItem(const std::shared_ptr<WorkshopSkillModel>& skill, const Node& parent) const;
    Ref<WorkshopSkillPointRenderer> CreateSkillPointReward(int amount, const Node& parent) const;

private:
    Template _item;
    Template _reward;
    Container& _container;
};

} // namespace Trelk::Core::inline Factories
