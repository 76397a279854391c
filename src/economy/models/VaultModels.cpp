/*
 * Carries fresh vault data into the held slots and slot definitions, and tells whether a slot has
 * anything stored.
 */
#include "economy/models/VaultModels.h"

#include "backend/utils/CollectionDiff.h"

namespace Trelk::Core::inline Models {

void VaultModel::UpdateFrom(const VaultModel& other) {
    for (int index = 0; index < other.Items.Count(); ++index) {
        // With 3 held and 5 fresh slots, the first 3 are updated in place and the last 2 are
        // added.
        if (index < Items.Count()) {
            Items[index]->UpdateFrom(*other.Items[index]);
        } else {
            Items.Add(other.Items[index]);
        }
    }
    // Trimming from the end leaves the updated slots at their positions.
    while (Items.Count() > other.Items.Count()) {
        Items.RemoveAt(Items.Count() - 1);
    }
}

bool VaultModel::HasClaimable() const {
    return std::ranges::any_of(Items, [](const auto& item) { return item->ProvidedResource->Amount.Value() > 0; });
}

void VaultDefinitionModel::UpdateFrom(const VaultDefinitionModel& other) {
    CollectionDiff::ApplyDiff(Items, other.Items.Items());
}

} // namespace Trelk::Core::inline Models
