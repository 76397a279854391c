/*
 * Finds a proficiency level by index or by collected amount, and merges a newer level table into
 * the held one.
 */
#include "progression/models/ProficiencyConfigModel.h"

#include "backend/utils/CollectionDiff.h"

namespace Trelk::Core::inline Models {

using Level = ProficiencyResourceConfigModel::Level;

void ProficiencyResourceConfigModel::UpdateFrom(const ProficiencyResourceConfigModel& other) {
    UpdatableUtil::UpdateCollection(other.Levels, Levels);
}

std::shared_ptr<Level> ProficiencyResourceConfigModel::GetLevelByIdx(int index) const {
    // The signed size matters: compared with an unsigned one, a negative index would turn huge and
    // yield null.
    return index < std::ssize(Levels) ? Levels.at(std::max(index, 0)) : nullptr;
}

std::shared_ptr<Level> ProficiencyResourceConfigModel::GetLevelByAmount(double amount) const {
    const auto& first = Levels.at(0);
    // Searching from the end relies on levels sorted by rising amount: with 0, 100 and 500, an
    // amount of 250 fails 500 and stops at 100.
    const auto reached = std::find_if(Levels.rbegin(), Levels.rend(),
                                      [&](const auto& level) { return level->RequiredAmount <= amount; });
    return amount <= first->RequiredAmount || reached == Levels.rend() ? first : *reached;
}

} // namespace Trelk::Core::inline Models
