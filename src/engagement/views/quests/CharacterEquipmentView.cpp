/*
 * Dresses the avatar from the player's equipment collection. Each new collection replaces the
 * arrow subscription and redraws the slots, going from slot to piece, to definition, to sprite.
 */
#include "engagement/views/quests/CharacterEquipmentView.h"

#include "backend/models/Repository.h"
#include "engagement/models/AccountQuestsModel.h"
#include "engagement/views/quests/QuestContainers.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(CharacterEquipmentView);

void CharacterEquipmentView::Awake() {
    // Stays hidden until the first collection arrives.
    SetActive(false);
    _quests.Equipments.Subscribe(Life(), [this](const std::shared_ptr<EquipmentCollectionModel>& equipment) {
        // A null collection keeps the last outfit on screen.
        if (!equipment) {
            return;
        }
        // Ends the subscription to the previous collection, so that only the current one drives
        // the arrows.
        _upgradesSubscription.Reset();
        equipment->HasEquipmentUpgrades.Subscribe(_upgradesSubscription,
                                                  [this](bool upgrades) { _upgradeArrows.SetActive(upgrades); });
        Render(*equipment);
        SetActive(true);
    });
}

void CharacterEquipmentView::Render(const EquipmentCollectionModel& equipment) const {
    const std::pair<EquipmentSlot, const Image*> slots[] = {
        {EquipmentSlot::HEAD, &_headSlot},          {EquipmentSlot::EYES, &_glassesSlot},
        {EquipmentSlot::CHEST, &_chestSlot},        {EquipmentSlot::FEET, &_feetSlot},
        {EquipmentSlot::HAND_LEFT, &_leftHandSlot}, {EquipmentSlot::HAND_RIGHT, &_rightHandSlot}};
    for (const auto& [slot, image] : slots) {
        // Slot images are optional in the template.
        if (*image) {
            RenderSlot(equipment, slot, *image);
        }
    }
}

void CharacterEquipmentView::RenderSlot(const EquipmentCollectionModel& equipment, EquipmentSlot slot,
                                        const Image& image) const {
    const auto piece = equipment.GetEquipmentModel(slot);
    // An empty slot, a blank id and an unknown definition all end as a null definition, for which
    // the container returns no sprite.
    const auto definition = piece && !piece->DefinitionId.empty() ? _definitions.GetById(piece->DefinitionId) : nullptr;
    const auto sprite = _sprites.GetEquipmentSprite(definition);
    if (sprite) {
        image.SetSprite(*sprite);
    }
    // Without a sprite the image is hidden, so a piece taken off does not linger.
    image.SetActive(sprite.has_value());
}

} // namespace Trelk::Core::inline Views
