/*
 * Writes each analytics call as one log line under a common prefix.
 */
#include "services/clients/MockAnalyticsClient.h"

#include "platform/log/Log.h"
#include "platform/text/Printable.h"

namespace Trelk::Core::inline Clients {

void MockAnalyticsClient::SetUserId(const std::string& userId) {
    Log::Info("[MockAnalytics] set userId = {}", userId);
}

void MockAnalyticsClient::TrackEvent(const std::string& eventName) {
    Log::Info("[MockAnalytics] {}", eventName);
}

void MockAnalyticsClient::TrackEvent(const std::string& eventName, const std::vector<Parameter>& parameters) {
    // The doubled braces print as literal ones around the joined list, as in `params={"symbol":
    // "MUD", "amount": 5}`.
    Log::Info("[MockAnalytics] {} params={{{}}}", eventName, fmt::join(parameters, ", "));
}

} // namespace Trelk::Core::inline Clients
