#pragma once

#include "backend/models/Repository.h"
#include "platform/reactive/ObservableList.h"
#include "platform/reactive/Property.h"

namespace Trelk::Core::inline Models {

class LiteProfileModel;

/// One player's rank among the collectors of a resource.
struct ProficiencyLeaderboardEntryModel {
    /// Null when the server sent none.
    Property<std::shared_ptr<LiteProfileModel>> Profile;
    Property<int> Position;
    Property<double> CollectedAmount;
};

/// The best collectors of one resource.
class ProficiencyResourceLeaderboardModel {
public:
    explicit ProficiencyResourceLeaderboardModel(std::string symbol) : Symbol(std::move(symbol)) {}

    const std::string& Id() const { return Symbol; }
    void UpdateFrom(const ProficiencyResourceLeaderboardModel& other);

    const std::string Symbol;
    /// The player's own row, whatever the rank; null when unranked.
    Property<std::shared_ptr<ProficiencyLeaderboardEntryModel>> OwnEntry;
    ObservableList<std::shared_ptr<ProficiencyLeaderboardEntryModel>> Leaderboard;
};

/// The leaderboards fetched so far, by upper-case symbol.
class ProficiencyLeaderboardModel : public Repository<ProficiencyResourceLeaderboardModel> {};

} // namespace Trelk::Core::inline Models
