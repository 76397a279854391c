/*
 * Looks up pictures for quest ranks and for equipment, falling back to an empty result when
 * nothing matches.
 */
#include "engagement/views/quests/QuestContainers.h"

#include <algorithm>

namespace Trelk::Core::inline Views {

Sprite RankBadgeIconContainer::GetSprite(std::optional<int> rankId) const {
    // Must come before the clamp, whose upper bound would be -1 for an empty list.
    if (sprites.empty()) {
        return {};
    }
    // With five badges, rank 3 gives index 2, and rank 9 gives 8, clamped to 4.
    const int index = rankId ? *rankId - 1 : 0;
    return sprites[std::clamp(index, 0, static_cast<int>(sprites.size()) - 1)];
}

std::optional<Sprite>
EquipmentsContainer::GetEquipmentSprite(const std::shared_ptr<EquipmentDefinitionModel>& definition) const {
    if (!definition) {
        return std::nullopt;
    }
    const auto slot = std::ranges::find(_slotSprites, definition->Slot, &SlotSprites::Slot);
    if (slot == _slotSprites.end()) {
        return std::nullopt;
    }
    const auto set = std::ranges::find(slot->SetSprites, definition->Set, &SetSprite::Set);
    return set == slot->SetSprites.end() ? std::nullopt : std::optional(set->Sprite);
}

} // namespace Trelk::Core::inline Views
