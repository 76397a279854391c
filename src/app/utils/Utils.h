#pragma once

#include "platform/async/Task.h"
#include "platform/json/Json.h"
#include "platform/text/Enum.h"
#include "platform/time/DateTime.h"

#include <algorithm>

namespace Trelk {

/// An absent text equals nothing.
template <std::same_as<std::optional<std::string>> Optional>
bool EqualsIgnoreCase(std::string_view text, const Optional& other) {
    return other && EqualsIgnoreCase(text, std::string_view(*other));
}

} // namespace Trelk

namespace Trelk::Core::inline Utils {

/// The two largest units that are not zero, whatever the sign: "1h 5m", "1d 1s", "0s".
std::string ToHumanReadableTime(double milliseconds);
/// With `addSign`, zero reads "-0s".
std::string ToHumanReadableTime(double milliseconds, bool addSign);
/// Zero reads "+0s".
std::string ToSignedHumanReadableTime(double milliseconds);

inline int64_t ToUnixTimeMilliseconds(DateTime time) {
    return (time - DateTime::UnixEpoch).Ticks() / TimeSpan::TicksPerMillisecond;
}

inline int64_t ToUnixTimeSeconds(DateTime time) {
    return (time - DateTime::UnixEpoch).Ticks() / TimeSpan::TicksPerSecond;
}

/// The key of a badge counter: "EXCHANGE", or "ABC_EXCHANGE" with the prefix "abc".
template <DescribedEnum Type>
std::string GetIdentifier(Type type, std::string_view prefix = {}) {
    return (prefix.empty() ? "" : ToUpper(prefix) + "_") + EnumName(type);
}

/// Logs the task's first failure, if it has one when it ends.
void LogFailureOf(const AnyTask& task);

/// For work that nobody waits for. Returns the same task.
template <class T>
Task<T> LogExceptionIfFaulted(Task<T> task) {
    LogFailureOf(task);
    return task;
}

/// Starts the work and, if it fails while `owner` lives, undoes it; the failure is then logged.
void TryExecuteAsyncWithRollback(const LifetimeToken& owner, std::function<Task<>()> asyncExecute,
                                 std::function<void()> executionRollback);

/// The index of the first match. Without a match it is the last index, so only an empty sequence gives -1.
template <class Sequence, class Predicate>
int GetIndex(const Sequence& sequence, Predicate predicate) {
    int index = -1;
    for (const auto& item : sequence) {
        ++index;
        if (predicate(item)) {
            break;
        }
    }
    return index;
}

/// The items that `others` holds too, or those that it lacks. Shared models compare by their own equality.
template <class Items, class Others>
auto SelectByPresence(const Items& items, const Others& others, bool present) {
    const auto equal = [](const auto& a, const auto& b) {
        if constexpr (requires { *a == *b; }) {
            return a == b || (a && b && *a == *b);
        } else {
            return a == b;
        }
    };
    std::vector<std::decay_t<decltype(*items.begin())>> selected;
    for (const auto& item : items) {
        if (std::ranges::any_of(others, [&](const auto& other) { return equal(item, other); }) == present) {
            selected.push_back(item);
        }
    }
    return selected;
}

auto GetNewElements(const auto& oldElements, const auto& newElements) {
    return SelectByPresence(newElements, oldElements, false);
}

auto GetRemovedElements(const auto& oldElements, const auto& newElements) {
    return SelectByPresence(oldElements, newElements, false);
}

auto GetIntersectingElements(const auto& oldElements, const auto& newElements) {
    return SelectByPresence(newElements, oldElements, true);
}

/// `for (const auto& [item, index] : WithIndex(items))`
template <class Sequence>
auto WithIndex(const Sequence& sequence) {
    std::vector<std::pair<std::decay_t<decltype(*sequence.begin())>, int>> pairs;
    for (const auto& item : sequence) {
        pairs.emplace_back(item, static_cast<int>(pairs.size()));
    }
    return pairs;
}

namespace JObjectUtils {

/// Empty unless the text is one JSON object.
std::optional<Json> TryParse(std::string_view json);

} // namespace JObjectUtils
} // namespace Trelk::Core::inline Utils
