/*
 * Takes over a newer research configuration and raises the initialized flag last, when the entries
 * are in place.
 */
#include "progression/models/ResearchConfigurationModel.h"

#include "backend/utils/CollectionDiff.h"

namespace Trelk::Core::inline Models {

void ResearchConfigurationModel::UpdateFrom(const ResearchConfigurationModel& other) {
    CollectionDiff::ApplyDiff(Researches, other.Researches);
    IsInitialized.Set(true);
}

} // namespace Trelk::Core::inline Models
