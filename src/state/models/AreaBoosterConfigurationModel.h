#pragma once

#include "state/dtos/BalancingDTOs.h"
#include "state/models/BoosterModel.h"

namespace Trelk::Core::inline Models {

/// What workers do for an area, and how many the player has.
class AreaBoosterConfigurationModel {
public:
    void UpdateFrom(const AreaBoosterConfigurationDTO& record) {
        UnlockLevelIndex = record.UnlockLevelIndex;
        TimeReductionBoosters = record.TimeReductions;
        UnlockedAmount = record.UnlockedAmount;
    }

    int LimitPerArea() const { return static_cast<int>(TimeReductionBoosters.size()); }

    /// The fraction that so many workers cut from a run; raises above the limit.
    float GetTimeReductionBoosterForAmount(int amount) const {
        return amount <= 0 ? 0 : TimeReductionBoosters.at(amount - 1);
    }

    float GetProductionSpeedBooster(int amount) const { return SpeedBonusOf(GetTimeReductionBoosterForAmount(amount)); }

    int UnlockLevelIndex = 0;
    std::vector<float> TimeReductionBoosters;
    int UnlockedAmount = 0;
};

} // namespace Trelk::Core::inline Models
