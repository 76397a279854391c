#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Factories {

/// Makes a view for a value.
template <class TInput, class TOutput>
class ISpawn {
public:
    virtual ~ISpawn() = default;
    virtual Ref<TOutput> Create(const TInput& input, const Node& parent) = 0;
};

/// A pool of views. A user hands one back by deactivating it.
template <class TInput, class TOutput>
class WorldResourceFactory : public ISpawn<TInput, TOutput> {
public:
    WorldResourceFactory(Container& container, Template prefab) : _container(container), _prefab(std::move(prefab)) {}

    Ref<TOutput> Create(const TInput&, const Node& parent) override {
        // A view goes with the parent that it was last given.
        std::erase_if(_pool, [](const Ref<TOutput>& view) { return !view; });
        const auto spare = std::ranges::find_if(_pool, [](const Ref<TOutput>& view) { return !view->IsActive(); });
        const Ref<TOutput> view =
            spare != _pool.end() ? *spare : _pool.emplace_back(_prefab.Instantiate<TOutput>(_container, parent));
        view.GetNode().SetParent(parent);
        view->SetActive(true);
        return view;
    }

private:
    Container& _container;
    Template _prefab;
    std::vector<Ref<TOutput>> _pool;
};

} // namespace Trelk::Core::inline Factories
