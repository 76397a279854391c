/*
 * Declares the avatar view, which has no public calls beyond its constructor: it starts itself in
 * Awake and then follows the quests model. The model, sprites and definitions are references that
 * must outlive it.
 */
#pragma once

#include "engagement/models/EquipmentModels.h"
#include "platform/engine/Component.h"

namespace Trelk::Core::inline Models {
class AccountQuestsModel;
template <class T>
class IRepository;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Views {

class EquipmentsContainer;

/// The avatar, dressed in what the server says it wears.
class CharacterEquipmentView : public Component {
public:
    CharacterEquipmentView(AccountQuestsModel& quests, const EquipmentsContainer& sprites,
                           IRepository<EquipmentDefinitionModel>& definitions)
        : _quests(quests), _sprites(sprites), _definitions(definitions) {}

private:
    void Awake() override;
    void Render(const EquipmentCollectionModel& equipment) const;
    // Hides the image when the slot has no piece or the piece has no picture.
    void RenderSlot(const EquipmentCollectionModel& equipment, EquipmentSlot slot, const Image& image) const;

    AccountQuestsModel& _quests;
    const EquipmentsContainer& _sprites;
    IRepository<EquipmentDefinitionModel>& _definitions;
    // The six slot images may each be missing from the template; Render skips those.
    OptionalChild<Image> _headSlot{this, "headSlot"};
    OptionalChild<Image> _glassesSlot{this, "glassesSlot"};
    OptionalChild<Image> _chestSlot{this, "chestSlot"};
    OptionalChild<Image> _feetSlot{this, "feetSlot"};
    OptionalChild<Image> _leftHandSlot{this, "leftHandSlot"};
    OptionalChild<Image> _rightHandSlot{this, "rightHandSlot"};
    Child<> _upgradeArrows{this, "upgradeArrows"};
    // Kept apart from Life() so it can be reset for each new collection while the subscription to
    // Equipments goes on.
    Lifetime _upgradesSubscription{Life()};
};

} // namespace Trelk::Core::inline Views
