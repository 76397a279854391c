#pragma once

#include "engagement/dtos/QuestDTOs.h"
#include "platform/reactive/ObservableList.h"
#include "platform/reactive/Property.h"
#include "platform/text/Enum.h"

namespace Trelk::Core::inline Models {

BOOST_DEFINE_ENUM_CLASS(EquipmentSlot, HEAD, EYES, FEET, CHEST, HAND_LEFT, HAND_RIGHT)
BOOST_DEFINE_ENUM_CLASS(EquipmentTier, COMMON, UNCOMMON, RARE, EPIC, LEGENDARY, MYTHIC)
BOOST_DEFINE_ENUM_CLASS(EquipmentSet, DIRTY, WASHED, FASHION, WELDER, SPACE, ASTRONAUT, CYBER, PLASMA, COSMIC, VANGUARD)

/// A kind of piece that the avatar can wear.
struct EquipmentDefinitionModel {
    std::string Id;
    EquipmentSlot Slot{};
    EquipmentTier Tier{};
    EquipmentSet Set{};

    bool operator==(const EquipmentDefinitionModel& other) const { return Id == other.Id; }
    void UpdateFrom(const EquipmentDefinitionModel& other) { *this = other; }
};

/// A piece that the avatar wears; it is known by its slot.
class EquipmentModel {
public:
    explicit EquipmentModel(const EquipmentDTO& record) {
        const auto slot = TryParseEnum<EquipmentSlot>(record.Slot);
        if (!slot) {
            throw std::invalid_argument("Invalid slot: " + record.Slot);
        }
        Slot = *slot;
        DefinitionId = record.DefinitionId;
        Level.Set(record.Level);
    }

    std::string Id() const { return EnumName(Slot); }
    bool operator==(const EquipmentModel& other) const {
        return Slot == other.Slot && Level.Value() == other.Level.Value();
    }
    void UpdateFrom(const EquipmentModel& other) {
        Slot = other.Slot;
        Level.Set(other.Level.Value());
    }

    EquipmentSlot Slot{};
    Property<int> Level;
    std::string DefinitionId;
};

/// What the avatar wears, as one answer had it.
class EquipmentCollectionModel {
public:
    void UpdateFrom(const std::vector<std::shared_ptr<EquipmentModel>>& pieces);
    /// Null when nothing is worn there.
    std::shared_ptr<EquipmentModel> GetEquipmentModel(EquipmentSlot slot) const;

    Property<bool> HasEquipmentUpgrades{false};
    ObservableList<std::shared_ptr<EquipmentModel>> Equipments;
};

} // namespace Trelk::Core::inline Models
