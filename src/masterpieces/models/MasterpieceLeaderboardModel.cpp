/*
 * Refreshes leaderboard entries in place, so that rows holding them can stay.
 */
#include "masterpieces/models/MasterpieceLeaderboardModel.h"

#include "auth/models/LiteProfileModel.h"

namespace Trelk::Core::inline Models {

void MasterpieceLeaderboardModel::UpdateFrom(const MasterpieceLeaderboardModel& other) {
    // With a profile on both sides the held object is kept and updated. Otherwise the other's
    // profile is taken over, and a null one clears the held profile.
    if (Profile.Value() && other.Profile.Value()) {
        Profile.Value()->UpdateFrom(*other.Profile.Value());
    } else {
        Profile.Set(other.Profile.Value());
    }
    Position.Set(other.Position.Value());
    MasterpiecePoints.Set(other.MasterpiecePoints.Value());
}

void SquadLeaderboardEntryModel::UpdateFrom(const SquadLeaderboardEntryModel& other) {
    Position.Set(other.Position.Value());
    MasterpiecePoints.Set(other.MasterpiecePoints.Value());
    Squad = other.Squad;
}

} // namespace Trelk::Core::inline Models
