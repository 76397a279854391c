/*
 * Keeps items in a vector and announces each change through events that carry the index and the
 * values involved. A changing method alters the vector first and raises its events afterwards,
 * with CountChanged last where the length changes. Insertion and moving share Place, removal and
 * moving share Take, and these two helpers raise nothing themselves. Readers get the items as
 * const only; a change inside an object behind a pointer item goes unreported.
 */
#pragma once

#include "platform/reactive/Stream.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Trelk {

/// A list that reports its changes, each after it has happened.
template <class T>
class ObservableList {
public:
    struct Entry {
        int Index;
        T Value;
    };
    struct Replacement {
        int Index;
        T OldValue;
        T NewValue;
    };
    struct Movement {
        int OldIndex;
        int NewIndex;
        T Value;
    };

    ObservableList() = default;
    explicit ObservableList(std::vector<T> items) : _items(std::move(items)) {}

    Event<Entry> Added;
    Event<Entry> Removed;
    Event<Replacement> Replaced;
    Event<Movement> Moved;
    /// Raised by Clear, which reports no removals.
    Event<> Cleared;
    Event<int> CountChanged;

    int Count() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    /// An index out of range raises.
    const T& operator[](int index) const { return _items.at(index); }
    const std::vector<T>& Items() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    /// The index of the first match, or -1.
    template <class Predicate>
    int FindIndex(Predicate predicate) const {
        const auto found = std::find_if(begin(), end(), predicate);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    /// The first match, or an empty value (a null pointer).
    template <class Predicate>
    T Find(Predicate predicate) const {
        const int index = FindIndex(predicate);
        return index < 0 ? T{} : _items[index];
    }

    // Needs `==` on T, but only if it, Contains or Remove is used; pointers match by identity.
    int IndexOf(const T& value) const {
        return FindIndex([&](const T& item) { return item == value; });
    }

    bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    void Add(T value) { Insert(Count(), std::move(value)); }

    void Insert(int index, T value) {
        // Stores a copy because the event still needs the value; a bad index raises here, before
        // any event.
        Place(index, value);
        Added.Raise({index, std::move(value)});
        CountChanged.Raise(Count());
    }

    void Set(int index, T value) {
        T old = std::exchange(_items.at(index), value);
        Replaced.Raise({index, std::move(old), std::move(value)});
    }

    void RemoveAt(int index) {
        Removed.Raise({index, Take(index)});
        CountChanged.Raise(Count());
    }

    bool Remove(const T& value) {
        const int index = IndexOf(value);
        // `value` may refer to an item of this very list, so it must not be read once RemoveAt has
        // run.
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }

    /// Removes every match, the last one first.
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        for (int index = Count() - 1; index >= 0; --index) {
            // A handler of the last removal may have shortened the list: if removing item 4 leads
            // to a Clear, indexes 3 to 0 are skipped.
            if (index < Count() && predicate(_items[index])) {
                RemoveAt(index);
            }
        }
    }

    void Move(int from, int to) {
        // Checks the target before Take, so a bad one leaves the list whole. `to` is the index in
        // the finished list: moving 0 to 2 in a, b, c leaves b, c, then gives b, c, a.
        static_cast<void>(_items.at(to));
        T value = Take(from);
        Place(to, value);
        Moved.Raise({from, to, std::move(value)});
    }

    void Clear() {
        const auto former = std::exchange(_items, {});
        Cleared.Raise();
        if (!former.empty()) {
            CountChanged.Raise(0);
        }
    }

    /// Calls `callback` after every change of any kind.
    template <class Callback>
    void SubscribeToChanges(const LifetimeToken& owner, Callback callback) const {
        // Adding, removing and clearing a filled list all end in CountChanged; replacing and
        // moving keep the count, so they need subscriptions of their own.
        CountChanged.Subscribe(owner, callback);
        Replaced.Subscribe(owner, callback);
        Moved.Subscribe(owner, callback);
    }

private:
    T Take(int index) {
        T value = std::move(_items.at(index));
        _items.erase(_items.begin() + index);
        return value;
    }

    void Place(int index, const T& value) {
        // An index equal to Count() is allowed and appends, which Add relies on, as does a Move to
        // the last place.
        if (index < 0 || index > Count()) {
            throw std::out_of_range("Index is outside the list");
        }
        _items.insert(_items.begin() + index, value);
    }

    std::vector<T> _items;
};

} // namespace Trelk
