#include "sandbox/core/Quota.h"

namespace Trelk::Sandbox {
namespace {

/// The times of the requests of one kind that are still in their window, oldest first.
struct RecentRequests {
    static constexpr auto Collection = "recentRequests";

    std::vector<DateTime> Times;
};
BOOST_DESCRIBE_STRUCT(RecentRequests, (), (Times))

} // namespace

bool WithinQuota(const Context& context, const std::string& key, std::size_t most, TimeSpan window) {
    auto& times = context.Documents().Open<RecentRequests>(key).Times;
    std::erase_if(times, [&](DateTime time) { return time + window <= context.Now(); });
    if (times.size() >= most) {
        return false;
    }
    times.push_back(context.Now());
    return true;
}

Refusal TooMany(const std::string& reason) {
    return Refusal(reason, 429, "TOO_MANY_REQUESTS");
}

} // namespace Trelk::Sandbox
