#pragma once

#include "backend/models/IUpdatable.h"
#include "platform/reactive/ObservableList.h"
#include "platform/reactive/ObservableMap.h"

#include <memory>

/// Brings a live collection in line with fresh data, keeping the objects that views are bound to.
/// A caller whose fresh data may be absent skips the call: absent never means empty.
namespace Trelk::Core::inline Utils {
namespace CollectionDiff {

/// An item's own equality: its `Equals`, else its `==`; pointers compare what they point at.
template <class T>
bool AreEqual(const T& a, const T& b) {
    if constexpr (requires { typename T::element_type; }) {
        return a == b || (a && b && AreEqual(*a, *b));
    } else if constexpr (requires { a.Equals(b); }) {
        return a.Equals(b);
    } else {
        return a == b;
    }
}

/// Calls `keep(fresh, current)` for each item with a match, removes the others, then appends what is new.
template <class T, class Matches, class Keep>
void Reconcile(ObservableList<T>& original, const std::vector<T>& input, Matches matches, Keep keep) {
    std::vector<int> stale;
    for (int index = 0; index < original.Count(); ++index) {
        // A copy: the subscribers that `keep` wakes may change the list.
        const T current = original[index]; // NOLINT(performance-unnecessary-copy-initialization)
        const auto match = std::ranges::find_if(input, [&](const T& fresh) { return matches(fresh, current); });
        if (match == input.end()) {
            stale.push_back(index - static_cast<int>(stale.size()));
        } else {
            keep(*match, current);
        }
    }
    for (const int index : stale) {
        original.RemoveAt(index);
    }
    std::vector<T> added;
    std::ranges::copy_if(input, std::back_inserter(added), [&](const T& fresh) {
        return original.FindIndex([&](const T& current) { return matches(fresh, current); }) < 0;
    });
    for (const T& fresh : added) {
        original.Add(fresh);
    }
}

/// Matches by `Id` and updates the matches in place.
template <class T>
void ApplyDiff(ObservableList<std::shared_ptr<T>>& original, const std::vector<std::shared_ptr<T>>& input) {
    Reconcile(
        original, input,
        [](const auto& fresh, const auto& current) { return fresh && current && IdOf(*fresh) == IdOf(*current); },
        [](const auto& fresh, const auto& current) { current->UpdateFrom(*fresh); });
}

/// Matches by `areEqual(fresh, current)` and leaves the matches untouched.
template <class T, class Predicate>
void ApplyDiff(ObservableList<T>& original, const std::vector<T>& input, Predicate areEqual) {
    Reconcile(original, input, areEqual, [](const T&, const T&) {});
}

/// Matches by the items' own equality and leaves the matches untouched.
template <class T>
void ApplyEquatableDiff(ObservableList<T>& original, const std::vector<T>& input) {
    ApplyDiff(original, input, AreEqual<T>);
}

/// Keeps a map from id to model: `Map` is an `ObservableMap` or an `OrderedMap`.
template <template <class, class> class Map, class T>
void ApplyDiff(Map<std::string, std::shared_ptr<T>>& original, const std::vector<std::shared_ptr<T>>& input) {
    std::vector<std::string> stale;
    for (const auto& [id, current] : original) {
        bool matched = false;
        for (const auto& fresh : input) {
            if (IdOf(*fresh) == id) {
                current->UpdateFrom(*fresh);
                matched = true;
            }
        }
        if (!matched) {
            stale.push_back(id);
        }
    }
    for (const std::string& id : stale) {
        original.Remove(id);
    }
    auto added = input;
    std::erase_if(added, [&](const auto& fresh) { return original.Contains(IdOf(*fresh)); });
    for (const auto& fresh : added) {
        original.Add(IdOf(*fresh), fresh);
    }
}

/// Matches keys only: a key in both maps keeps its current value.
template <class Map, class FreshMap>
    requires requires(FreshMap input) { input.Keys(); }
void ApplyDiff(Map& original, const FreshMap& input) {
    for (const auto& key : original.Keys()) {
        if (!input.Contains(key)) {
            original.Remove(key);
        }
    }
    for (const auto& [key, value] : input) {
        if (!original.Contains(key)) {
            original.Add(key, value);
        }
    }
}

/// Puts the list into the fresh order by removing, inserting and moving; calls `keep(fresh, current)` for matches.
template <class T, class Keep>
void ReconcileInOrder(ObservableList<T>& original, const std::vector<T>& input, Keep keep) {
    original.RemoveIf([&](const T& current) {
        return std::ranges::none_of(input, [&](const T& fresh) { return AreEqual(fresh, current); });
    });
    for (int index = 0; index < std::ssize(input); ++index) {
        const T& fresh = input[index];
        const auto matches = [&](const T& current) { return AreEqual(current, fresh); };
        const int found = index >= original.Count()  ? -1
                          : matches(original[index]) ? index
                                                     : original.FindIndex(matches);
        if (found < 0) {
            original.Insert(index, fresh);
            continue;
        }
        if (found != index) {
            original.Move(found, index);
        }
        keep(fresh, original[index]);
    }
}

/// Matches by the items' own equality, updates the matches and takes the fresh order.
template <class T>
void ApplyDiffKeepPosition(ObservableList<std::shared_ptr<T>>& original, const std::vector<std::shared_ptr<T>>& input) {
    ReconcileInOrder(original, input, [](const auto& fresh, const auto& current) { current->UpdateFrom(*fresh); });
}

/// As `ApplyDiffKeepPosition`, leaving the matches untouched.
template <class T>
void ApplyEquatableDiffKeepPosition(ObservableList<T>& original, const std::vector<T>& input) {
    ReconcileInOrder(original, input, [](const T&, const T&) {});
}

} // namespace CollectionDiff

namespace UpdatableUtil {

/// Merges by position, fresh data first. `output` is an `ObservableList` or a vector of shared models.
template <class T, class List>
void UpdateCollection(const std::vector<std::shared_ptr<T>>& input, List& output) {
    for (int index = 0; index < std::ssize(input); ++index) {
        if (index < std::distance(output.begin(), output.end())) {
            output[index]->UpdateFrom(*input[index]);
        } else if constexpr (requires { output.Add(input[index]); }) {
            output.Add(input[index]);
        } else {
            output.push_back(input[index]);
        }
    }
    if constexpr (requires { output.RemoveAt(0); }) {
        while (output.Count() > std::ssize(input)) {
            output.RemoveAt(output.Count() - 1);
        }
    } else {
        output.resize(input.size());
    }
}

} // namespace UpdatableUtil
} // namespace Trelk::Core::inline Utils
