#include "platform/time/Clock.h"

#include <mutex>

namespace Trelk::Clock {
namespace {

std::mutex mutex;
std::optional<DateTime> frozenAt;
TimeSpan offset;

} // namespace

DateTime UtcNow() {
    const std::lock_guard lock(mutex);
    return frozenAt.value_or(DateTime::UnixEpoch + std::chrono::system_clock::now().time_since_epoch()) + offset;
}

void Freeze(DateTime at) {
    const std::lock_guard lock(mutex);
    frozenAt = at;
    offset = {};
}

void Advance(TimeSpan span) {
    const std::lock_guard lock(mutex);
    offset += span;
}

void Release() {
    const std::lock_guard lock(mutex);
    frozenAt.reset();
    offset = {};
}

bool IsFrozen() {
    const std::lock_guard lock(mutex);
    return frozenAt.has_value();
}

} // namespace Trelk::Clock
