#pragma once

#include "platform/engine/Value.h"
#include "platform/log/Log.h"
#include "platform/reactive/Event.h"

#include <optional>
#include <span>
#include <typeinfo>

class QQuickItem;

namespace Trelk {

class Component;
class Node;
struct NodeState;

/// Raised by asking something of a node or component that does not exist, or no longer does.
class MissingReferenceException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Whether a search below a node also looks at what is not active.
enum class Inactive { Skip, Include };

template <class T>
class Ref;

/// How a `T` is held: a node or widget is its own handle, a component or an interface of one is held by a Ref.
template <class T>
using Handle = std::conditional_t<requires { typename T::IsNode; }, T, Ref<T>>;

/// A weak handle to one named item of the scene tree. It is false when it is empty or its item is gone.
/// Telling a missing node something does nothing, so a task may finish after its view; asking it raises.
class Node {
public:
    using IsNode = void;
    using Arguments = std::span<const Value>;

    Node() = default;
    Node(std::nullptr_t) {}

    explicit operator bool() const { return Exists(); }
    bool Exists() const;
    bool operator==(const Node& other) const { return _state == other._state; }
    const Node* operator->() const { return this; }
    operator Value() const;

    /// The item's `objectName`.
    std::string Name() const;
    void SetName(std::string_view name) const;
    /// The names from the root down to this node, for messages.
    std::string Path() const;

    /// Active is the item's own `visible`; active in the hierarchy needs every ancestor active too.
    /// Both are false for a missing node.
    bool IsActive() const;
    bool IsActiveInHierarchy() const;
    void SetActive(bool active) const;
    /// Hides the node from eye and pointer while its components keep running.
    void SetDrawn(bool drawn) const;
    bool IsDrawn() const;

    /// Destroys the node and all below it at the end of the frame. An item with a `leaveTime` then gets `leaving`
    /// set and stays in the picture, outside the tree, for that many milliseconds.
    void Destroy() const;
    void DestroyChildren() const;
    bool IsBeingDestroyed() const;
    /// Ends when the node is destroyed.
    LifetimeToken Life() const;

    Node Parent() const;
    /// Makes it the last child; its x and y stay as they are.
    void SetParent(const Node& parent) const;
    std::vector<Node> Children() const;
    int ChildCount() const;
    Node ChildAt(int index) const;
    int SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(int index) const;
    bool IsDescendantOf(const Node& ancestor) const;

    /// The child with that name, or down a path of them ("Title/Name"). Unnamed items between are looked through.
    Node Find(std::string_view path) const;
    /// The first node with that name at any depth, this one included, in child order.
    Node FindDescendant(std::string_view name, Inactive inactive = Inactive::Include) const;

    // Components are found by type or interface, and widgets by what the item is. Searches run in child order,
    // start with this node, and give an empty handle when there is no match.
    template <class T>
    Handle<T> GetComponent() const {
        return First(Collect<T>(Scope::Self, 1));
    }
    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        return Collect<T>(Scope::Self);
    }
    template <class T>
    Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First(Collect<T>(Below(inactive), 1));
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return Collect<T>(Below(inactive));
    }
    template <class T>
    Handle<T> GetComponentInParent() const {
        return First(Collect<T>(Scope::Ancestors, 1));
    }
    /// As GetComponent, but raises when there is none.
    template <class T>
    Handle<T> Require() const {
        auto found = GetComponent<T>();
        return found ? found : throw TemplateError(fmt::format("\"{}\" is no {}", Path(), TypeName(typeid(T))));
    }

    // Screen space is in logical pixels with y up, as the pointer and the camera have it.
    Rect ScreenRect() const;
    /// Where the item's transform origin is: its centre, unless the template says otherwise.
    Vector2 ScreenPosition() const;
    void SetScreenPosition(Vector2 position) const;

    /// The item's own x and y: from the top left of its parent, y down.
    Vector2 Offset() const;
    void SetOffset(Vector2 offset) const;
    /// The transform origin, in the item's own coordinates.
    Vector2 Pivot() const;
    /// A point of this item's coordinates, in another's.
    Vector2 MapTo(const Node& other, Vector2 point) const;
    Vector2 Size() const;
    void SetSize(Vector2 size) const;
    float Scale() const;
    void SetScale(float scale) const;
    /// Degrees, counter-clockwise.
    void SetRotation(float degrees) const;
    float Opacity() const;
    void SetOpacity(float opacity) const;
    /// Among siblings, a higher order is drawn later.
    void SetSortingOrder(float order) const;
    /// Whether the node and all below it react to the pointer and the keyboard.
    void SetInteractable(bool interactable) const;
    bool IsInteractable() const;
    /// Lays out now what would be laid out at the end of the frame.
    void RebuildLayout() const;

    // The item's own properties, functions and signals, for what no widget names. A wrong name raises.
    bool Has(std::string_view member) const;
    Value Get(std::string_view property) const;
    void Set(std::string_view property, const Value& value) const;
    Value Call(std::string_view function, const Value::List& arguments = {}) const;
    /// `callback` takes the signal's Arguments, or nothing. What it throws is logged.
    template <class Callback>
    Subscription On(std::string_view signal, const LifetimeToken& owner, Callback callback) const {
        return Exists() ? Signal(signal).Subscribe(owner, std::move(callback)) : Subscription();
    }
    /// Forgets every callback that `On` has given the signal; what the template itself does on it stays.
    void RemoveListeners(std::string_view signal) const;

    static Node FromValue(const Value& value);

    // For the platform's own code.
    static Node Of(QQuickItem* item);
    QQuickItem& Item() const;
    NodeState& State() const;

private:
    enum class Scope { Self, ActiveDescendants, Descendants, Ancestors };

    static Scope Below(Inactive inactive) {
        return inactive == Inactive::Skip ? Scope::ActiveDescendants : Scope::Descendants;
    }

    template <class Found>
    static Found First(const std::vector<Found>& found) {
        return found.empty() ? Found() : found.front();
    }

    template <class T>
    std::vector<Handle<T>> Collect(Scope scope, std::size_t most = SIZE_MAX) const;
    /// The first `most` components below, in the order of the tree, that `fits` accepts, found by asking only the
    /// components that could fit; none when the tree holds so many of them that walking it is cheaper.
    std::optional<std::vector<Component*>> FewBelow(Scope scope, const std::type_info& type, bool (*fits)(Component&),
                                                    std::size_t most) const;

    // These go on while the visitor returns true.
    template <class Visitor>
    void VisitItems(Scope scope, const Visitor& visit) const;
    void VisitNodes(Scope scope, const std::function<bool(const Node&)>& visit) const;
    void VisitComponents(Scope scope, const std::function<bool(Component&)>& visit) const;
    const Event<Arguments>& Signal(std::string_view name) const;

    std::shared_ptr<NodeState> _state;
};

namespace Detail {

/// What every Ref is, whatever it points to.
class ComponentRef {
public:
    explicit operator bool() const { return Exists(); }
    bool Exists() const;
    /// The node that carries the component; empty when the component is gone.
    Node GetNode() const;

protected:
    void Track(Component& component);
    void RequireAlive() const;

    std::weak_ptr<Component> _component;
};

} // namespace Detail

/// A weak handle to a component, as its own type or one of its interfaces. Using a dead one raises.
template <class T>
class Ref : public Detail::ComponentRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* component) : _target(component) {
        if (component) {
            Track(dynamic_cast<Component&>(*component));
        }
    }
    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    /// Null when the component is gone.
    T* Get() const { return Exists() ? _target : nullptr; }
    T& operator*() const { return RequireAlive(), *_target; }
    T* operator->() const { return &**this; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

    static Ref FromValue(const Value& value) {
        const Node node = Node::FromValue(value);
        return node ? node.Require<T>() : Ref();
    }

private:
    T* _target = nullptr;
};

/// The base of a typed view of a node. `Self::Fits(node)` says which items are such widgets.
template <class Self>
class Widget : public Node {
public:
    Widget() = default;
    explicit Widget(const Node& node) : Node(node) {}

    const Self* operator->() const { return static_cast<const Self*>(this); }

    static Self FromValue(const Value& value) {
        const Node node = Node::FromValue(value);
        return node ? node.Require<Self>() : Self();
    }
};

template <class T>
std::vector<Handle<T>> Node::Collect(Scope scope, std::size_t most) const {
    std::vector<Handle<T>> found;
    if constexpr (std::is_base_of_v<Node, T>) {
        VisitNodes(scope, [&](const Node& node) {
            if (T::Fits(node)) {
                found.emplace_back(node);
            }
            return found.size() < most;
        });
    } else {
        if (scope == Scope::ActiveDescendants || scope == Scope::Descendants) {
            const auto fits = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
            if (const auto few = FewBelow(scope, typeid(T), fits, most)) {
                for (Component* component : *few) {
                    found.emplace_back(dynamic_cast<T*>(component));
                }
                return found;
            }
        }
        VisitComponents(scope, [&](auto& component) {
            if (T* match = dynamic_cast<T*>(&component)) {
                found.emplace_back(match);
            }
            return found.size() < most;
        });
    }
    return found;
}

} // namespace Trelk
