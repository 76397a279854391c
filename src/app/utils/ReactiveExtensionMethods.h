#pragma once

#include "platform/async/Task.h"
#include "platform/reactive/ObservableList.h"
#include "platform/reactive/ObservableMap.h"
#include "platform/reactive/Property.h"

namespace Trelk::Core::inline Utils {

/// A model that says when its data has arrived.
struct IInitializableModel {
    Property<bool> IsInitialized;
};

/// A model that holds defaults until its data has arrived.
struct IDefaultData {
    Property<bool> IsInitialized;
};

/// Runs `action` once, as soon as the model is initialised.
template <class Action>
void WhenInitialized(const LifetimeToken& owner, const IInitializableModel& model, Action action) {
    model.IsInitialized.Observe().Where(std::identity()).First().Subscribe(owner, std::move(action));
}

/// Reports the model if it is initialised, and each time it becomes so.
/// To wait for it: `co_await NextValue(Life(), WhenInitialized(model))`.
template <std::derived_from<IDefaultData> T>
Stream<T*> WhenInitialized(T& model) {
    return model.IsInitialized.Observe().Where(std::identity()).Select([&model](bool) { return &model; });
}

/// By how much the list's count changes, each time it does.
template <class T>
Stream<int> Difference(const ObservableList<T>& list) {
    return Stream<int>(list.CountChanged)
        .StartWith(list.Count())
        .DistinctUntilChanged()
        .Pairwise()
        .Select([](const Pair<int>& counts) { return counts.Current - counts.Previous; });
}

/// Each element that enters the list, by addition or by replacement.
template <class T>
Stream<T> ObserveAddAndReplace(const ObservableList<T>& list) {
    using Entry = ObservableList<T>::Entry;
    using Replacement = ObservableList<T>::Replacement;
    return Stream<Entry>(list.Added)
        .Select(&Entry::Value)
        .Merge(Stream<Replacement>(list.Replaced).Select(&Replacement::NewValue));
}

/// What `values()` gives at subscription, as long as the collection that raises `added` exists.
template <class T, class Entry, class Values>
Stream<T> ObserveCurrent(const Event<Entry>& added, Values values) {
    return Stream<T>([values, presence = added.Presence()](const LifetimeToken&, const auto& observer) {
        if (!presence.expired()) {
            for (const T& value : values()) {
                observer(value);
            }
        }
    });
}

/// Every element of the list, then each that enters it.
template <class T>
Stream<T> ObserveAll(const ObservableList<T>& list) {
    return ObserveAddAndReplace(list).Merge(ObserveCurrent<T>(list.Added, [&list] { return list.Items(); }));
}

/// Every element of the list, then each added later; an element that replaces another is not told.
template <class T>
Stream<T> ObserveCurrentAndAdded(const ObservableList<T>& list) {
    using Entry = ObservableList<T>::Entry;
    return ObserveCurrent<T>(list.Added, [&list] { return list.Items(); })
        .Merge(Stream<Entry>(list.Added).Select(&Entry::Value));
}

/// Every value of the dictionary, then each added under a new key.
template <class K, class V>
Stream<V> ObserveCurrentAndAdded(const ObservableMap<K, V>& map) {
    using Entry = ObservableMap<K, V>::Entry;
    return Stream<Entry>(map.Added).Select(&Entry::Value).Merge(ObserveCurrent<V>(map.Added, [&map] {
        return map.Values();
    }));
}

/// Calls back once with the element of that id: now, or when it is added.
template <class T, class Callback>
void WhenItemAvailable(const LifetimeToken& owner, const ObservableList<T>& list, const std::string& itemId,
                       Callback callback) {
    ObserveCurrentAndAdded(list)
        .Where([itemId](const T& item) { return item && item->Id() == itemId; })
        .First()
        .Subscribe(owner, std::move(callback));
}

/// Calls back once with the value under that key: now, or when it is added.
template <class T, class Callback>
void WhenItemAvailable(const LifetimeToken& owner, const ObservableMap<std::string, T>& map, const std::string& itemId,
                       Callback callback) {
    using Entry = ObservableMap<std::string, T>::Entry;
    if (const T* item = map.Find(itemId)) {
        Detail::Notify(callback, *item);
        return;
    }
    Stream<Entry>(map.Added)
        .Where([itemId](const Entry& entry) { return entry.Key == itemId; })
        .Select(&Entry::Value)
        .First()
        .Subscribe(owner, std::move(callback));
}

} // namespace Trelk::Core::inline Utils
