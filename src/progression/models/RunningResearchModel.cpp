/*
 * Turns a research's claim time into a countdown, or clears it.
 */
#include "progression/models/RunningResearchModel.h"

#include "platform/time/Clock.h"
#include "progression/models/ResearchModel.h"

namespace Trelk::Core::inline Models {

void RunningResearchModel::UpdateFrom(const ResearchModel& research) {
    // A claim time that has passed gives 0, not a negative countdown, while the symbol is still
    // set below.
    const TimeSpan left = std::max(research.ReadyToClaimTime.Value() - Clock::UtcNow(), TimeSpan::Zero);
    Countdown.Set(static_cast<float>(left.TotalMilliseconds()));
    Duration.Set(research.Duration);
    Symbol.Set(research.Symbol);
}

void RunningResearchModel::Reset() {
    Countdown.Set(0);
    Symbol.Set({});
}

} // namespace Trelk::Core::inline Models
