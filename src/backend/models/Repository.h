#pragma once

#include "backend/models/IUpdatable.h"
#include "platform/reactive/ObservableMap.h"

#include <algorithm>
#include <memory>

namespace Trelk::Core::inline Models {

/// A keyed, observable store of shared models.
template <class T>
class IRepository {
public:
    using Item = std::shared_ptr<T>;
    using Entry = typename ObservableMap<std::string, Item>::Entry;

    virtual ~IRepository() = default;

    virtual Stream<Entry> ObserveAdd() const = 0;
    virtual Stream<Entry> ObserveRemove() const = 0;
    virtual Stream<int> ObserveCountChanged(bool notifyCurrentCount = false) const = 0;

    /// Null when the id is not stored.
    virtual Item GetById(const std::string& id) const = 0;
    /// In the order they were added.
    virtual std::vector<Item> GetAll() const = 0;
    virtual bool ContainsKey(const std::string& id) const = 0;

    /// Stores a new model, or merges it into the one stored under its id. Go on with the one returned.
    virtual Item Upsert(Item item) = 0;
};

/// The store behind `IRepository`. It never replaces a model, so views stay bound across every fetch.
template <class T>
class Repository : public IRepository<T> {
public:
    using typename IRepository<T>::Item;
    using typename IRepository<T>::Entry;

    Stream<Entry> ObserveAdd() const override { return _dictionary.Added; }
    Stream<Entry> ObserveRemove() const override { return _dictionary.Removed; }

    Stream<int> ObserveCountChanged(bool notifyCurrentCount = false) const override {
        const Stream<int> changes = _dictionary.CountChanged;
        return notifyCurrentCount ? After<int>([this] { return std::vector{_dictionary.Count()}; }, changes) : changes;
    }

    /// Every model stored at subscription, then every one added.
    Stream<Item> ObserveCurrentAndAdded() const {
        return After<Item>([this] { return _dictionary.Values(); }, ObserveAdd().Select(&Entry::Value));
    }

    Item GetById(const std::string& id) const override { return _dictionary.GetOrDefault(id); }
    std::vector<Item> GetAll() const override { return _dictionary.Values(); }
    bool ContainsKey(const std::string& id) const override { return _dictionary.Contains(id); }

    Item Upsert(Item item) override {
        const std::string id = IdOf(*item);
        if (const Item stored = _dictionary.GetOrDefault(id)) {
            stored->UpdateFrom(*item);
            return stored;
        }
        _dictionary.Add(id, item);
        return item;
    }

    bool RemoveById(const std::string& id) { return _dictionary.Remove(id); }

private:
    /// The values that `current` gives at subscription, then the `later` ones.
    template <class Value>
    Stream<Value> After(const std::function<std::vector<Value>()>& current, Stream<Value> later) const {
        return Stream<Value>([=, presence = _dictionary.Added.Presence()](const LifetimeToken& owner, auto observer) {
            if (!presence.expired()) {
                std::ranges::for_each(current(), std::ref(observer));
                later.Subscribe(owner, std::move(observer));
            }
        });
    }

    ObservableMap<std::string, Item> _dictionary;
};

/// Calls back with the model of that id: at once when it is stored, else when it arrives, unless `holder` has ended.
template <class T, class Callback>
void WhenItemAvailable(const IRepository<T>& repository, const std::string& itemId, Callback onAvailable,
                       const LifetimeToken& holder) {
    if (const auto item = repository.GetById(itemId)) {
        onAvailable(item);
        return;
    }
    using Entry = typename IRepository<T>::Entry;
    repository.ObserveAdd()
        .Where([itemId](const Entry& entry) { return entry.Key == itemId; })
        .First()
        .Select(&Entry::Value)
        .Subscribe(holder, std::move(onAvailable));
}

/// Calls back once all the models are there, with them in the order they became available. Never for no ids.
template <class T, class Callback>
void WhenItemsAvailable(const IRepository<T>& repository, const std::vector<std::string>& itemIds, Callback onAvailable,
                        const LifetimeToken& holder) {
    const auto models = std::make_shared<std::vector<std::shared_ptr<T>>>();
    const auto collect = [models, onAvailable, wanted = itemIds.size()](const std::shared_ptr<T>& model) {
        models->push_back(model);
        if (models->size() == wanted) {
            onAvailable(*models);
        }
    };
    for (const std::string& id : itemIds) {
        WhenItemAvailable(repository, id, collect, holder);
    }
}

} // namespace Trelk::Core::inline Models
