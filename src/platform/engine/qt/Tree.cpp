/*
 * Keeps a NodeState for each item that has become a node, and takes nodes through attachment,
 * changes of activity and destruction. Visibility changes and delayed destructions are only queued
 * when they happen; FollowActivity and DestroyDoomed work the queues off later. Destruction runs
 * through Dissolve, which ends the components of a whole subtree while its items still exist, then
 * forgets the states and returns the items to delete. Items that Qt deletes by itself reach Forget
 * through their destroyed signal. SignalRelay turns any QML signal into an event with a list of
 * values.
 */
#include "platform/engine/qt/Tree.h"

#include "platform/engine/LifeCycle.h"
#include "platform/engine/qt/Conversions.h"

namespace Trelk {
namespace {

Tree* current = nullptr;

/// The first item takes the others along, except those that it does not own.
void Delete(const std::vector<QPointer<QQuickItem>>& items) {
    // Deleting an item also deletes its QObject children, which clears their QPointers, and
    // deleting null does nothing. Visual children with another owner are still set and go in their
    // own turn.
    for (const auto& item : items) {
        delete item.data();
    }
}

void EaseOut(const std::vector<QPointer<QQuickItem>>& items, QQuickItem& layer, Seconds time) {
    if (QQuickItem* item = items.front()) {
        // Mapped before the item changes parents, as the old parent's coordinates are needed to
        // keep it in the same place on screen.
        const QPointF position = item->parentItem()->mapToItem(&layer, item->position());
        // Both parents change: the QObject parent, so that the old owner cannot delete the item
        // early, and the visual parent, so that it is drawn in the layer.
        item->setParent(&layer);
        item->setParentItem(&layer);
        item->setPosition(position);
        item->setProperty("leaving", true);
        // Deaf to the pointer, but not disabled, which would change its look.
        for (QQuickItem* part : QList(item->findChildren<QQuickItem*>() << item)) {
            part->setAcceptedMouseButtons(Qt::NoButton);
            part->setAcceptTouchEvents(false);
        }
    }
    // The copied QPointers turn null for items that are deleted before the time is up.
    After(time, Forever(), [items] { Delete(items); });
}

} // namespace

SignalRelay::SignalRelay(QObject& sender, QMetaMethod signal) : _signal(signal) {
    // The index after QObject's own methods is this class's one slot.
    QMetaObject::connect(&sender, signal.methodIndex(), this, staticMetaObject.methodCount());
}

int SignalRelay::qt_metacall(QMetaObject::Call call, int id, void** arguments) {
    // QObject takes its own methods off the index, so the relay's slot arrives here as 0.
    id = QObject::qt_metacall(call, id, arguments);
    if (id != 0 || call != QMetaObject::InvokeMetaMethod) {
        return id;
    }
    Value::List values;
    for (int index = 0; index < _signal.parameterCount(); ++index) {
        const QMetaType type = _signal.parameterMetaType(index);
        // Qt keeps slot 0 of the array for the return value, so parameters start at 1. A QVariant
        // parameter is read as it is, since wrapping it would put a variant inside a variant.
        const void* argument = arguments[index + 1];
        values.push_back(FromVariant(type.id() == QMetaType::QVariant ? *static_cast<const QVariant*>(argument)
                                                                      : QVariant(type, argument)));
    }
    Guarded([&] { Raised.Raise(values); });
    return -1;
}

// Null has depth 0, an item without a parent 1, and its child 2.
int DepthOf(const QQuickItem* item) {
    int depth = 0;
    for (; item; item = item->parentItem()) {
        ++depth;
    }
    return depth;
}

Tree::Tree() {
    current = this;
}

Tree::~Tree() {
    // Begins afresh each round, because ending a node can change the map. The tree stays current
    // until all states are gone, so code that runs meanwhile can still reach it.
    while (!_states.empty()) {
        Forget(_states.begin()->second->Item);
    }
    current = nullptr;
}

Tree& Tree::Current() {
    return current ? *current : throw std::logic_error("Nodes need a running Application");
}

std::shared_ptr<NodeState> Tree::StateOf(QQuickItem& item) {
    auto& state = _states[&item];
    if (!state) {
        state = std::make_shared<NodeState>();
        state->Item = &item;
        // When this signal comes, the QQuickItem part is already destroyed, so the pointer serves
        // only as a key. Items that Dissolve has forgotten are no longer in the map, and Forget
        // returns at once.
        connect(&item, &QObject::destroyed, this, [this, item = &item] { Forget(item); });
    }
    return state;
}

NodeState* Tree::Find(const QQuickItem* item) const {
    const auto found = _states.find(item);
    return found == _states.end() ? nullptr : found->second.get();
}

void Tree::Attach(const Node& node, std::shared_ptr<Component> component) {
    const auto state = StateOf(node.Item());
    if (state->Components.empty()) {
        // Connected with the first component only, so one change queues the state once, however
        // many components it has. The weak pointer keeps the connection from holding the state
        // alive.
        connect(state->Item, &QQuickItem::visibleChanged, this, [this, weak = std::weak_ptr(state)] {
            if (auto changed = weak.lock()) {
                _activityChanged.push_back(std::move(changed));
            }
        });
    }
    LifeCycle::Attach(*component, node);
    Register(*component);
    state->Components.push_back(std::move(component));
}

// The answer for each type is cached per kind, so `fits` must depend on the component's concrete
// type alone, and one `type` must go with one `fits`. An empty list means that nothing fits;
// nullopt means that there are too many.
std::optional<std::vector<Component*>> Tree::FewThatFit(const std::type_info& type, Fits fits, std::size_t limit) {
    Fitting& fitting = _fitting[type];
    const auto decide = [&](const Kind* kind) {
        if (kind->Members.empty()) {
            return false;
        }
        // The members of a kind share their type, so one of them answers for all.
        if (fits(**kind->Members.begin())) {
            fitting.Kinds.push_back(kind);
        }
        return true;
    };
    std::erase_if(fitting.Undecided, decide);
    for (; fitting.KindsSeen < _kindOrder.size(); ++fitting.KindsSeen) {
        const Kind* kind = _kindOrder[fitting.KindsSeen];
        if (!decide(kind)) {
            fitting.Undecided.push_back(kind);
        }
    }

    std::vector<Component*> found;
    for (const Kind* kind : fitting.Kinds) {
        // With a limit of 5 and kinds of 3 and 4 members, the first is taken, and the second would
        // make 7, so the search gives up.
        if (found.size() + kind->Members.size() > limit) {
            return std::nullopt;
        }
        found.insert(found.end(), kind->Members.begin(), kind->Members.end());
    }
    return found;
}

void Tree::Register(Component& component) {
    // typeid gives the concrete class here, not Component, as the object is polymorphic.
    auto& kind = _kinds[typeid(component)];
    if (!kind) {
        kind = std::make_unique<Kind>();
        _kindOrder.push_back(kind.get());
    }
    kind->Members.insert(&component);
}

void Tree::Unregister(const NodeState& state) {
    for (const auto& component : state.Components) {
        Component& member = *component;
        _kinds.at(typeid(member))->Members.erase(&member);
    }
}

void Tree::FollowActivity() {
    // Changes that arise while this runs go to a fresh list and wait for the next call.
    auto changed = std::exchange(_activityChanged, {});
    std::ranges::stable_sort(changed, {}, [](const auto& state) { return DepthOf(state->Item); });
    for (const auto& state : changed) {
        // Iterates over a copy, since a component's reaction may attach another to the same node
        // and move the vector's storage. A node that was destroyed meanwhile has no components
        // left.
        for (const auto& component : std::vector(state->Components)) {
            LifeCycle::FollowActivity(*component);
        }
    }
}

void Tree::DestroyLater(const Node& node) {
    // The flag lets a node into the queue once, however often its destruction is asked for.
    if (node && !std::exchange(node.State().Doomed, true)) {
        _doomed.push_back(node);
    }
}

void Tree::DestroyDoomed(QQuickItem& leavingLayer) {
    // Ending a node may doom further nodes, so this repeats until a round adds none.
    while (!_doomed.empty()) {
        for (const Node& node : std::exchange(_doomed, {})) {
            // In milliseconds. A hidden node, or an item without the property, gives 0 and goes at
            // once.
            const int leaveTime = node.IsActiveInHierarchy() ? node.Item().property("leaveTime").toInt() : 0;
            if (leaveTime > 0) {
                EaseOut(Dissolve(node), leavingLayer, std::chrono::milliseconds(leaveTime));
            } else {
                DestroyNow(node);
            }
        }
    }
}

void Tree::DestroyNow(const Node& node) {
    Delete(Dissolve(node));
}

std::vector<QPointer<QQuickItem>> Tree::Dissolve(const Node& node) {
    States states;
    if (node) {
        CollectBelow(node.Item(), states);
    }
    // Everything below is ended before the first state is forgotten, so components can still reach
    // the other nodes of the subtree while they end.
    End(states);

    std::vector<QPointer<QQuickItem>> items;
    for (const auto& state : states) {
        items.emplace_back(state->Item);
        Forget(state->Item);
    }
    return items;
}

// Goes parent first, which puts the node's own state at the front. Items without a state are
// skipped, but their children are still searched.
void Tree::CollectBelow(QQuickItem& item, States& states) const {
    if (const auto found = _states.find(&item); found != _states.end()) {
        states.push_back(found->second);
    }
    const QList<QQuickItem*> children = item.childItems();
    for (QQuickItem* child : children) {
        CollectBelow(*child, states);
    }
}

void Tree::End(const States& states) {
    for (const auto& state : states) {
        state->Doomed = true;
        for (const auto& component : std::vector(state->Components)) {
            LifeCycle::Destroy(*component);
        }
    }
    // A second pass, so that no lifetime in the group ends before all of its components have been
    // destroyed.
    for (const auto& state : states) {
        state->Life.End();
    }
}

void Tree::Forget(QQuickItem* item) {
    // Taken out of the map first, so that a nested call for the same item finds nothing and
    // returns.
    auto entry = _states.extract(item);
    if (entry.empty()) {
        return;
    }
    const auto state = std::move(entry.mapped());
    // Must come before Components is cleared, since it needs the living objects to find their
    // kinds.
    Unregister(*state);
    state->Item = nullptr;
    End({state});
    state->Signals.clear();
    state->Components.clear();
}

} // namespace Trelk
