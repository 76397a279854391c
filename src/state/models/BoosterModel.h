#pragma once

#include "platform/time/DateTime.h"

namespace Trelk::Core::inline DTOs {
struct BoosterDTO;
}

namespace Trelk::Core::inline Models {

/// The extra speed of a run that is cut by a fraction: half as long is 1, shown as +100 %.
constexpr float SpeedBonusOf(float timeReduction) {
    return 1 / (1 - timeReduction) - 1;
}

/// A window in which factory runs go faster.
class BoosterModel {
public:
    explicit BoosterModel(const BoosterDTO& record);

    /// True from two seconds before the start, since the server's clock may be slightly ahead.
    bool IsRunning(DateTime now) const;
    /// Negative after the end.
    float RemainingSeconds(DateTime now) const { return static_cast<float>((EndTime - now).TotalSeconds()); }
    TimeSpan Duration() const { return EndTime - StartTime; }
    float ProductionSpeedBoost() const { return SpeedBonusOf(BoostValue); }

    DateTime StartTime;
    DateTime EndTime;
    /// The time factor inside the window: 0.5 halves the time.
    float BoostValue;
};

} // namespace Trelk::Core::inline Models
