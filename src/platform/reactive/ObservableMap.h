#pragma once

#include "platform/reactive/OrderedMap.h"
#include "platform/reactive/Stream.h"

#include <utility>

namespace Trelk {

/// A dictionary in insertion order that reports its changes, each after it has happened.
template <class K, class V>
class ObservableMap : private OrderedMap<K, V> {
    using Map = OrderedMap<K, V>;

public:
    struct Entry {
        K Key;
        V Value;
    };
    struct Replacement {
        K Key;
        V OldValue;
        V NewValue;
    };

    Event<Entry> Added;
    Event<Entry> Removed;
    Event<Replacement> Replaced;
    /// Raised by Clear, which reports no removals.
    Event<> Cleared;
    Event<int> CountChanged;

    using Map::At, Map::Contains, Map::Count, Map::GetOrDefault, Map::IsEmpty, Map::Keys, Map::Values;
    using Map::begin, Map::end;

    const V* Find(const K& key) const { return Map::Find(key); }

    /// Adds a new key; a repeated key raises.
    void Add(K key, V value) {
        Map::Add(key, value);
        Added.Raise({std::move(key), std::move(value)});
        CountChanged.Raise(Count());
    }

    /// Adds a key or replaces its value in place.
    void Set(K key, V value) {
        if (V* held = Map::Find(key)) {
            V old = std::exchange(*held, value);
            Replaced.Raise({std::move(key), std::move(old), std::move(value)});
        } else {
            Add(std::move(key), std::move(value));
        }
    }

    bool Remove(K key) {
        if (!Contains(key)) {
            return false;
        }
        V value = At(key);
        Map::Remove(key);
        Removed.Raise({std::move(key), std::move(value)});
        CountChanged.Raise(Count());
        return true;
    }

    void Clear() {
        const bool hadEntries = !IsEmpty();
        Map::Clear();
        Cleared.Raise();
        if (hadEntries) {
            CountChanged.Raise(0);
        }
    }
};

} // namespace Trelk
