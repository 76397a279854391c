/*
 * Attaches a component to a node in the current tree, wakes it, then has it follow its activity.
 */
#include "platform/engine/AddComponent.h"

#include "platform/engine/LifeCycle.h"
#include "platform/engine/qt/Tree.h"

namespace Trelk {

void AddComponent(const Node& node, const std::shared_ptr<Component>& component) {
    Tree::Current().Attach(node, component);
    LifeCycle::Wake(*component);
    LifeCycle::FollowActivity(*component);
}

} // namespace Trelk
