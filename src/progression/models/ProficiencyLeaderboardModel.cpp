/*
 * Applies a newer leaderboard to the held list as a diff. Rows are compared as pointers, so equal
 * contents in another object count as different.
 */
#include "progression/models/ProficiencyLeaderboardModel.h"

#include "backend/utils/CollectionDiff.h"

namespace Trelk::Core::inline Models {

void ProficiencyResourceLeaderboardModel::UpdateFrom(const ProficiencyResourceLeaderboardModel& other) {
    CollectionDiff::ApplyDiff(Leaderboard, other.Leaderboard.Items(), std::equal_to());
}

} // namespace Trelk::Core::inline Models
