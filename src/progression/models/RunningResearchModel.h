#pragma once

#include "app/utils/FloatCountDownReactiveProperty.h"

namespace Trelk::Core::inline Models {

class ResearchModel;

/// The research that runs in one world: the town, or an event.
class RunningResearchModel {
public:
    void UpdateFrom(const ResearchModel& research);
    void Reset();

    bool IsRunning() const { return Countdown.Value() > 0; }

    /// The milliseconds left.
    FloatCountDownReactiveProperty Countdown{0, 1000, true};
    /// Empty when no research runs or waits to be claimed.
    Property<std::string> Symbol;
    /// In milliseconds.
    Property<int> Duration;
};

} // namespace Trelk::Core::inline Models
