#pragma once

#include "engagement/models/EquipmentModels.h"
#include "platform/graphics/Sprite.h"

#include <map>

namespace Trelk::Core::inline Views {

/// The badges of the quest ranks: the badge of rank n is entry n - 1.
struct RankBadgeIconContainer {
    std::vector<Sprite> sprites;

    /// A rank beyond the badges gets the nearest one; no rank gets the first.
    Sprite GetSprite(std::optional<int> rankId) const;
};

/// The picture of each piece of equipment, by its slot and its set; the tier does not show.
class EquipmentsContainer {
public:
    struct SetSprite {
        EquipmentSet Set;
        Trelk::Sprite Sprite;
    };
    struct SlotSprites {
        EquipmentSlot Slot;
        std::vector<SetSprite> SetSprites;
    };

    explicit EquipmentsContainer(std::vector<SlotSprites> slotSprites) : _slotSprites(std::move(slotSprites)) {}

    std::optional<Sprite> GetEquipmentSprite(const std::shared_ptr<EquipmentDefinitionModel>& definition) const;

private:
    std::vector<SlotSprites> _slotSprites;
};

} // namespace Trelk::Core::inline Views
