/*
 * Compares the collected amount with the claimed level and the next to tell whether an upgrade is
 * due and how near it is.
 */
#include "progression/models/ProficiencyModel.h"

#include "platform/numerics/Math.h"

namespace Trelk::Core::inline Models {

void ProficiencyResourceModel::UpdateFrom(const ProficiencyResourceModel& other) {
    CollectedAmount.Set(other.CollectedAmount.Value());
    CurrentLevel.Set(other.CurrentLevel.Value());
    NextLevel.Set(other.NextLevel.Value());
}

// The copy has its own properties but shares the Level objects, so a change made inside a level
// shows in both.
std::shared_ptr<ProficiencyResourceModel> ProficiencyResourceModel::Clone() const {
    auto clone = std::make_shared<ProficiencyResourceModel>(Symbol);
    clone->UpdateFrom(*this);
    return clone;
}

bool ProficiencyResourceModel::IsUpgradeable() const {
    return NextLevel.Value() && CollectedAmount.Value() >= NextLevel.Value()->RequiredAmount;
}

double ProficiencyResourceModel::LevelProgress() const {
    const auto& current = CurrentLevel.Value();
    const auto& next = NextLevel.Value();
    if (!next) {
        return 1;
    }
    if (!current) {
        return 0;
    }
    if (IsUpgradeable()) {
        return 1;
    }
    // With levels at 100 and 500, an amount of 300 gives 200 / 400 = 0.5. The clamp turns an
    // amount below the claimed level's into 0.
    return Math::Clamp01((CollectedAmount.Value() - current->RequiredAmount) /
                         (next->RequiredAmount - current->RequiredAmount));
}

} // namespace Trelk::Core::inline Models
