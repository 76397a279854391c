/*
 * Derives the correction that UpdateNowTime adds to device time.
 */
#include "backend/models/TimeProvider.h"

#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace Trelk::Core::inline Models {

void TimeProvider::UpdateServerTimeFromResponse(const Json& response) {
    // Server 12:00:05 against device 12:00:00 gives +5 seconds; Now() changes only at the next
    // refresh.
    _timeDifference = DateTime::Parse(response.At("serverTime").AsString()) - Clock::UtcNow();
    Log::Info("Server time difference: {:.2f} seconds ({})", _timeDifference.TotalSeconds(),
              _timeDifference >= TimeSpan::Zero ? "ahead" : "behind");
}

} // namespace Trelk::Core::inline Models
