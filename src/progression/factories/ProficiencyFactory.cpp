/*
 * Creates rows from templates under a given parent and binds each to its model before returning
 * it. Both kinds are instantiated through the container, which the factory holds by reference and
 * which must therefore outlive it.
 */
#include "progression/factories/ProficiencyFactory.h"

#include "progression/models/ProficiencyModel.h"
#include "progression/views/proficiency/ProficiencyLeaderboardListElementView.h"

namespace Trelk::Core::inline Factories {

Node ProficiencyFactory::CreateResourceStatus(const std::shared_ptr<ProficiencyResourceModel>& proficiency,
                                              const Node& parent) const {
    const Node row = _row.Instantiate(_container, parent);
    row.SetName("Proficiency_" + proficiency->Symbol);
    // Data is handed over once the row exists, since InitData works on the instantiated node.
    InitData(row, proficiency);
    return row;
}

Ref<ProficiencyLeaderboardListElementView>
ProficiencyFactory::CreateLeaderboardListElement(const std::shared_ptr<ProficiencyLeaderboardEntryModel>& entry,
                                                 const Node& parent) const {
    const auto row = _leaderboardRow.Instantiate<ProficiencyLeaderboardListElementView>(_container, parent);
    // The typed Instantiate returns the view itself, so the entry goes straight to it.
    row->Initialize(entry);
    return row;
}

} // namespace Trelk::Core::inline Factories
