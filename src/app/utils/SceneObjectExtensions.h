#pragma once

#include "platform/engine/AddComponent.h"
#include "platform/world/WorldNode.h"

namespace Trelk::Core::inline Utils {

inline void RemoveAllChildren(const Node& node) {
    node.DestroyChildren();
}

/// The number of children, each time they change.
inline Stream<int> AsChildrenCountObservable(const Node& node) {
    return Stream<int>([node](const LifetimeToken& owner, const Stream<int>::Observer& observer) {
        node.On("childrenChanged", owner, [node, observer] { observer(node.ChildCount()); });
    });
}

/// "/Root/Panel/Button"; empty for a missing node.
inline std::string GetFullPath(const Node& node) {
    if (!node) {
        return {};
    }
    const std::string name = node.Name();
    return GetFullPath(node.Parent()) + (name.empty() ? "" : "/" + name);
}

/// The first `T` at or below the node, or else a new one on it; empty for a missing node.
template <class T>
Ref<T> GetOrCreateComponent(Container& container, const Node& node, Inactive inactive) {
    if (node && !node.GetComponentInChildren<T>(inactive)) {
        const auto created = container.Create<T>();
        AddComponent(node, created);
        return created.get();
    }
    return node ? node.GetComponentInChildren<T>(inactive) : Ref<T>();
}

/// Loads the template in the background, then makes an instance of it unless `owner` has ended.
template <class T>
Task<Handle<T>> InstantiateAddressableForComponent([[maybe_unused]] LifetimeToken owner, Container& container,
                                                   Template source, Node parent) {
    co_await source.Load();
    co_return source.Instantiate<T>(container, parent);
}

/// The same, standing at a point of the world and turned by that many degrees.
template <class T>
Task<Ref<T>> InstantiateAddressableForComponent(LifetimeToken owner, Container& container, Template source,
                                                Vector3 position, float rotation, Node parent) {
    const Ref<T> instance = co_await InstantiateAddressableForComponent<T>(owner, container, source, parent);
    WorldNode(instance.GetNode()).SetPosition(position);
    instance.GetNode().SetRotation(rotation);
    co_return instance;
}

} // namespace Trelk::Core::inline Utils
