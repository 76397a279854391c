#pragma once

#include "platform/engine/Component.h"

#include <QMetaMethod>
#include <QObject>
#include <QQuickItem>

#include <typeindex>
#include <unordered_set>

namespace Trelk {

/// Passes one signal of an item on to game code.
class SignalRelay final : public QObject {
public:
    SignalRelay(QObject& sender, QMetaMethod signal);

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override;

    Event<Node::Arguments> Raised;

private:
    QMetaMethod _signal;
};

/// What the engine knows of an item that game code has touched.
struct NodeState {
    /// Null once the node is destroyed.
    QQuickItem* Item = nullptr;
    std::vector<std::shared_ptr<Component>> Components;
    std::map<std::string, std::unique_ptr<SignalRelay>, std::less<>> Signals;
    /// On the root of an instance: the container that made it.
    Container* Services = nullptr;
    Lifetime Life;
    bool Doomed = false;
    /// While set, a control's changes are not reported.
    bool Silent = false;
    /// A text that follows the selected language.
    Subscription Translation;
};

int DepthOf(const QQuickItem* item);

/// The nodes of the running application: keeps their components in step with their activity, and destroys them.
class Tree final : public QObject {
public:
    Tree();
    ~Tree() override;

    static Tree& Current();

    std::shared_ptr<NodeState> StateOf(QQuickItem& item);
    /// Null for an item that has never been a node.
    NodeState* Find(const QQuickItem* item) const;
    int Count() const { return static_cast<int>(_states.size()); }

    void Attach(const Node& node, std::shared_ptr<Component> component);

    /// Tells which components a search for a type may find.
    using Fits = bool (*)(Component&);
    /// Every live component that `fits` accepts, in no order, when there are at most `limit`; otherwise none, and
    /// a walk through the tree is the cheaper search. `type` names what `fits` looks for.
    std::optional<std::vector<Component*>> FewThatFit(const std::type_info& type, Fits fits, std::size_t limit);

    /// Enables and disables the components whose nodes were shown or hidden since the last call, parents first.
    void FollowActivity();

    void DestroyLater(const Node& node);
    /// Items that want to ease out do so in `leavingLayer`.
    void DestroyDoomed(QQuickItem& leavingLayer);
    void DestroyNow(const Node& node);

private:
    using States = std::vector<std::shared_ptr<NodeState>>;

    /// Ends the node and all below it, and returns their items, its own first.
    std::vector<QPointer<QQuickItem>> Dissolve(const Node& node);
    void CollectBelow(QQuickItem& item, States& states) const;
    void End(const States& states);
    void Forget(QQuickItem* item);

    /// The live components of one concrete type.
    struct Kind {
        std::unordered_set<Component*> Members;
    };
    /// Which kinds a search for one type finds, as far as the kinds that had members when it last looked.
    struct Fitting {
        std::size_t KindsSeen = 0;
        std::vector<const Kind*> Kinds;
        /// Kinds that had no member to ask when they were seen.
        std::vector<const Kind*> Undecided;
    };

    void Register(Component& component);
    void Unregister(const NodeState& state);

    std::unordered_map<const QQuickItem*, std::shared_ptr<NodeState>> _states;
    /// Kinds keep their place once known, so that a Fitting can pick up where it left off.
    std::unordered_map<std::type_index, std::unique_ptr<Kind>> _kinds;
    std::vector<const Kind*> _kindOrder;
    std::unordered_map<std::type_index, Fitting> _fitting;
    States _activityChanged;
    std::vector<Node> _doomed;
};

} // namespace Trelk
