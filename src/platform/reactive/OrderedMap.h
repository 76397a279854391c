#pragma once

#include <list>
#include <map>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Trelk {

/// A map that is walked in the order its keys were added.
template <class Key, class Value>
class OrderedMap {
public:
    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<const Key, Value>> entries) { Fill(entries); }
    OrderedMap(const OrderedMap& other) { Fill(other); }
    OrderedMap(OrderedMap&&) noexcept = default;

    OrderedMap& operator=(OrderedMap other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    int Count() const { return static_cast<int>(_entries.size()); }
    bool IsEmpty() const { return _entries.empty(); }
    bool Contains(const Key& key) const { return _index.contains(key); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    /// The value under a key, or null.
    const Value* Find(const Key& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// The value under a key; a missing key raises.
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) {
            return *value;
        }
        throw std::out_of_range("The given key was not present in the dictionary");
    }

    /// The value under a key, or an empty value (a null pointer).
    Value GetOrDefault(const Key& key) const {
        const Value* value = Find(key);
        return value ? *value : Value{};
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& entry : _entries) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const auto& entry : _entries) {
            values.push_back(entry.second);
        }
        return values;
    }

    /// Adds a new key; a repeated key raises.
    void Add(const Key& key, Value value) {
        if (Contains(key)) {
            throw std::invalid_argument("An item with the same key has already been added");
        }
        _index.emplace(key, _entries.emplace(_entries.end(), key, std::move(value)));
    }

    /// Adds a key or replaces its value in place.
    void Set(const Key& key, Value value) {
        if (Value* held = Find(key)) {
            *held = std::move(value);
        } else {
            Add(key, std::move(value));
        }
    }

    bool Remove(const Key& key) {
        const auto found = _index.extract(key);
        if (found) {
            _entries.erase(found.mapped());
        }
        return !found.empty();
    }

    void Clear() { *this = {}; }

private:
    using Entries = std::list<std::pair<const Key, Value>>;

    void Fill(const auto& entries) {
        for (const auto& [key, value] : entries) {
            Add(key, value);
        }
    }

    Entries _entries;
    std::map<Key, typename Entries::iterator> _index;
};

} // namespace Trelk
