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

/// Equality of two items; shared models compare by their own equality.
bool SameItem(const auto& a, const auto& b) {
    if constexpr (requires { *a == *b; }) {
        return a == b || (a && b && *a == *b);
    } else {
        return a == b;
    }
}

/// The items that `others` holds too, or those that it lacks. Nothing is copied: each walk reads both sequences
/// as they are at that moment.
template <class Items, class Others>
class SelectByPresence {
public:
    using value_type = std::decay_t<decltype(*std::declval<const Items&>().begin())>;

    class const_iterator {
    public:
        using value_type = SelectByPresence::value_type;
        using difference_type = std::ptrdiff_t;
        using Base = decltype(std::declval<const Items&>().begin());

        const_iterator() = default;
        const_iterator(const SelectByPresence* owner, Base at) : _owner(owner), _at(at) { Skip(); }

        const value_type& operator*() const { return *_at; }
        const_iterator& operator++() {
            ++_at;
            Skip();
            return *this;
        }
        const_iterator operator++(int) {
            auto before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return _at == other._at; }

    private:
        void Skip() {
            while (_at != _owner->_items->end() && !_owner->Selects(*_at)) {
                ++_at;
            }
        }

        const SelectByPresence* _owner = nullptr;
        Base _at{};
    };
    using iterator = const_iterator;

    SelectByPresence(const Items& items, const Others& others, bool present)
        : _items(&items), _others(&others), _present(present) {}

    const_iterator begin() const { return {this, _items->begin()}; }
    const_iterator end() const { return {this, _items->end()}; }

private:
    bool Selects(const value_type& item) const {
        return std::ranges::any_of(*_others, [&](const auto& other) { return SameItem(item, other); }) == _present;
    }

    const Items* _items;
    const Others* _others;
    bool _present;
};

template <class Old, class New>
auto GetNewElements(const Old& oldElements, const New& newElements) {
    return SelectByPresence<New, Old>(newElements, oldElements, false);
}

template <class Old, class New>
auto GetRemovedElements(const Old& oldElements, const New& newElements) {
    return SelectByPresence<Old, New>(oldElements, newElements, false);
}

template <class Old, class New>
auto GetIntersectingElements(const Old& oldElements, const New& newElements) {
    return SelectByPresence<New, Old>(newElements, oldElements, true);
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
