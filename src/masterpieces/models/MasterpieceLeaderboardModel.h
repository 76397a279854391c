#pragma once

#include "platform/reactive/Property.h"

#include <string>

namespace Trelk::Core::inline Models {

class LiteProfileModel;

/// One row of a masterpiece's ranking of players.
struct MasterpieceLeaderboardModel {
    void UpdateFrom(const MasterpieceLeaderboardModel& other);

    /// Null when the server sent none.
    Property<std::shared_ptr<LiteProfileModel>> Profile;
    Property<int> Position;
    Property<float> MasterpiecePoints;
};

/// Players who build together.
struct SquadModel {
    std::string ID;
    std::string Name;
    std::vector<std::shared_ptr<LiteProfileModel>> Members;
};

/// One row of a masterpiece's ranking of squads.
struct SquadLeaderboardEntryModel {
    void UpdateFrom(const SquadLeaderboardEntryModel& other);

    Property<int> Position;
    Property<float> MasterpiecePoints;
    std::shared_ptr<SquadModel> Squad;
};

} // namespace Trelk::Core::inline Models
