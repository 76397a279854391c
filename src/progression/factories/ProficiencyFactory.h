#pragma once

#include "platform/engine/Template.h"

namespace Trelk::Core::inline Models {
class ProficiencyResourceModel;
struct ProficiencyLeaderboardEntryModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Views {
class ProficiencyLeaderboardListElementView;
} // namespace Trelk::Core::inline Views

namespace Trelk::Core::inline Factories {

/// Makes the rows of the proficiency page and of its leaderboards.
class ProficiencyFactory {
public:
    ProficiencyFactory(Template row, Template leaderboardRow, Container& container)
        : _row(std::move(row)), _leaderboardRow(std::move(leaderboardRow)), _container(container) {}

    Node CreateResourceStatus(const std::shared_ptr<ProficiencyResourceModel>& proficiency, const Node& parent) const;
    Ref<ProficiencyLeaderboardListElementView>
    CreateLeaderboardListElement(const std::shared_ptr<ProficiencyLeaderboardEntryModel>& entry,
                                 const Node& parent) const;

private:
    Template _row;
    Template _leaderboardRow;
    Container& _container;
};

} // namespace Trelk::Core::inline Factories
