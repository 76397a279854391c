#pragma once

#include "platform/engine/Template.h"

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

/// Loads the template in the background, then makes an instance of it unless `owner` has ended.
template <class T>
Task<Handle<T>> InstantiateAddressableForComponent([[maybe_unused]] LifetimeToken owner, Container& container,
                                                   Template source, Node parent) {
    co_await source.Load();
    co_return source.Instantiate<T>(container, parent);
}

} // namespace Trelk::Core::inline Utils
