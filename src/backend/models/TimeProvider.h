#pragma once

#include "platform/time/Clock.h"

namespace Trelk {
class Json;
}

namespace Trelk::Core::inline Models {

/// The server's clock: the device's, corrected by the difference learnt at start-up.
class TimeProvider {
public:
    /// In UTC, as of the last refresh: one instant for all the updates of a frame.
    DateTime Now() const { return _now; }

    void UpdateNowTime() { _now = Clock::UtcNow() + _timeDifference; }

    static std::string ServerTimeQueryFragments() { return "serverTime"; }
    void UpdateServerTimeFromResponse(const Json& response);

private:
    TimeSpan _timeDifference;
    DateTime _now = Clock::UtcNow();
};

} // namespace Trelk::Core::inline Models
