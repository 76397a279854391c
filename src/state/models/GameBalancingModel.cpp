/*
 * Takes over another model's levels and configuration.
 */
#include "state/models/GameBalancingModel.h"

#include "backend/utils/CollectionDiff.h"

namespace Trelk::Core::inline Models {

void GameBalancingModel::UpdateFrom(const GameBalancingModel& other) {
    CollectionDiff::ApplyDiff(Levels, other.Levels.Items());
    Configuration = other.Configuration;
    // Set last, so that whoever waits for the flag finds the data in place.
    IsInitialized.Set(true);
}

} // namespace Trelk::Core::inline Models
