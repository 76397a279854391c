/*
 * Merges the pieces of an answer into the observable list of worn equipment and finds a piece by a
 * linear search for its slot.
 */
#include "engagement/models/EquipmentModels.h"

#include "backend/utils/CollectionDiff.h"

namespace Trelk::Core::inline Models {

void EquipmentCollectionModel::UpdateFrom(const std::vector<std::shared_ptr<EquipmentModel>>& pieces) {
    UpdatableUtil::UpdateCollection(pieces, Equipments);
}

std::shared_ptr<EquipmentModel> EquipmentCollectionModel::GetEquipmentModel(EquipmentSlot slot) const {
    return Equipments.Find([slot](const auto& piece) { return piece->Slot == slot; });
}

} // namespace Trelk::Core::inline Models
