/*
 * Gives the engine's view of Qt Quick items: a Node shares a NodeState that Tree supplies, and its
 * methods reach the item through that state. Most setters return quietly when the item is gone,
 * while getters go through Item() and State(), which raise. Searches run through VisitItems, or
 * through FewBelow when there are few candidates. Changes that can alter visibility end with
 * Tree::FollowActivity, so that components are enabled or disabled to match.
 */
#include "platform/engine/Node.h"

#include "platform/engine/qt/Runtime.h"
#include "platform/engine/qt/Undrawn.h"

#include <QQmlProperty>
#include <private/qquickitem_p.h>

namespace Trelk {
namespace {

/// Visits an item and what is below it in child order, while the visitor returns true.
template <class Visitor>
bool Walk(QQuickItem& item, Inactive inactive, const Visitor& visit) {
    // A false from the visitor ends the whole walk, not just this branch, as each level passes it
    // up through all_of.
    if (!visit(item)) {
        return false;
    }
    // A const list shares the item's own; iterating a mutable one would copy it for every item visited.
    const QList<QQuickItem*> children = item.childItems();
    return std::ranges::all_of(children, [&](QQuickItem* child) {
        // This is the item's own flag, not the effective one. The starting item is not tested, so
        // a search from a hidden node still looks at it and at its shown children.
        const bool skipped = inactive == Inactive::Skip && !QQuickItemPrivate::get(child)->explicitVisible;
        return skipped || Walk(*child, inactive, visit);
    });
}

// Searches depth first, but goes down only through unnamed children. A named child that does not
// match closes its branch, so a path has to spell out every named level.
QQuickItem* NamedChild(const QQuickItem& parent, const QString& name) {
    const QList<QQuickItem*> children = parent.childItems();
    for (QQuickItem* child : children) {
        if (child->objectName() == name) {
            return child;
        }
        if (QQuickItem* inner = child->objectName().isEmpty() ? NamedChild(*child, name) : nullptr) {
            return inner;
        }
    }
    return nullptr;
}

QMetaMethod MethodNamed(const QObject& object, std::string_view name) {
    const QMetaObject& type = *object.metaObject();
    // Counts down because a type's own methods come after the inherited ones, so the most derived
    // declaration wins. Cloned entries are the shorter forms Qt adds for default arguments.
    for (int index = type.methodCount() - 1; index >= 0; --index) {
        const QMetaMethod method = type.method(index);
        if (!(method.attributes() & QMetaMethod::Cloned) && method.name() == QByteArrayView(name)) {
            return method;
        }
    }
    return {};
}

[[noreturn]] void RaiseMissing(const Node& node, std::string_view kind, std::string_view name) {
    throw TemplateError(fmt::format("\"{}\" has no {} \"{}\"", node.Path(), kind, name));
}

} // namespace

Node Node::Of(QQuickItem* item) {
    Node node;
    if (item) {
        node._state = Tree::Current().StateOf(*item);
    }
    return node;
}

Node Node::FromValue(const Value& value) {
    const Node* node = value.TryGet<Node>();
    // Null is a valid way to say "no node" and gives an empty handle; any other value that holds
    // no Node is refused.
    if (!node && !value.IsNull()) {
        Value::Refuse("an item");
    }
    return node ? *node : Node();
}

Node::operator Value() const {
    return Exists() ? Value::Holding(std::any(std::in_place_type<Node>, *this)) : Value();
}

bool Node::Exists() const {
    // Handles share the state, so it can outlive the item; both have to be there.
    return _state && _state->Item;
}

NodeState& Node::State() const {
    return Exists() ? *_state : throw MissingReferenceException("The node does not exist, or has been destroyed");
}

QQuickItem& Node::Item() const {
    return *State().Item;
}

std::string Node::Name() const {
    return Item().objectName().toStdString();
}

void Node::SetName(std::string_view name) const {
    if (Exists()) {
        Item().setObjectName(ToQt(name));
    }
}

std::string Node::Path() const {
    QStringList names;
    for (const QQuickItem* item = &Item(); item; item = item->parentItem()) {
        // Unnamed items are left out: "Main", an unnamed row and "Title" give "Main/Title", the
        // form in which Find looks names up.
        if (!item->objectName().isEmpty()) {
            names.prepend(item->objectName());
        }
    }
    return names.join('/').toStdString();
}

bool Node::IsActive() const {
    return Exists() && QQuickItemPrivate::get(&Item())->explicitVisible;
}

bool Node::IsActiveInHierarchy() const {
    return Exists() && Item().isVisible();
}

void Node::SetActive(bool active) const {
    // Compares the node's own flag, not the effective one: under a hidden parent, activating a
    // node still has to be recorded, though IsActiveInHierarchy stays false until the parent is
    // shown.
    if (Exists() && IsActive() != active) {
        Item().setVisible(active);
        Tree::Current().FollowActivity();
    }
}

void Node::SetDrawn(bool drawn) const {
    if (Exists()) {
        Undrawn::Set(Item(), drawn);
    }
}

bool Node::IsDrawn() const {
    return Exists() && !QQuickItemPrivate::get(&Item())->culled;
}

void Node::Destroy() const {
    if (Exists()) {
        Tree::Current().DestroyLater(*this);
    }
}

void Node::DestroyChildren() const {
    if (Exists()) {
        std::ranges::for_each(Children(), &Node::Destroy);
    }
}

bool Node::IsBeingDestroyed() const {
    return !Exists() || _state->Doomed;
}

LifetimeToken Node::Life() const {
    if (_state) {
        return _state->Life;
    }
    return Lifetime();
}

Node Node::Parent() const {
    return Of(Item().parentItem());
}

void Node::SetParent(const Node& parent) const {
    if (Exists()) {
        // Qt keeps two parents: the object parent owns and deletes the item, the visual parent
        // places and draws it. Both have to change together, or the item could be deleted along
        // with its old parent.
        Item().setParent(&parent.Item());
        Item().setParentItem(&parent.Item());
        Tree::Current().FollowActivity();
    }
}

std::vector<Node> Node::Children() const {
    const QList<QQuickItem*> items = Item().childItems();
    std::vector<Node> children;
    std::ranges::transform(items, std::back_inserter(children), Of);
    return children;
}

int Node::ChildCount() const {
    return static_cast<int>(Item().childItems().size());
}

Node Node::ChildAt(int index) const {
    return index >= 0 && index < ChildCount() ? Of(Item().childItems().at(index))
                                              : throw std::out_of_range("Child index out of bounds");
}

int Node::SiblingIndex() const {
    return static_cast<int>(Parent().Item().childItems().indexOf(&Item()));
}

void Node::SetSiblingIndex(int index) const {
    if (!Exists()) {
        return;
    }
    const Node parent = Parent();
    // The range is that of the final position, the node itself counted among the children. A node
    // without a parent raises here.
    index = std::clamp(index, 0, parent.ChildCount() - 1);
    // The neighbour depends on the direction, as taking the node out shifts those after it. In A B
    // C D, moving A to 2 stacks it after C, giving B C A D; moving D to 1 stacks it before B,
    // giving A D B C.
    if (const int present = SiblingIndex(); index < present) {
        Item().stackBefore(parent.Item().childItems().at(index));
    } else if (index > present) {
        Item().stackAfter(parent.Item().childItems().at(index));
    }
}

bool Node::IsDescendantOf(const Node& ancestor) const {
    return Exists() && ancestor && ancestor.Item().isAncestorOf(&Item());
}

Node Node::Find(std::string_view path) const {
    QQuickItem* item = &Item();
    for (const QString& name : ToQt(path).split('/')) {
        // Once a step finds nothing, the null is carried through the remaining names, and the
        // result is an empty node.
        item = item ? NamedChild(*item, name) : nullptr;
    }
    return Of(item);
}

Node Node::FindDescendant(std::string_view name, Inactive inactive) const {
    const QString wanted = ToQt(name);
    QQuickItem* found = nullptr;
    Walk(Item(), inactive, [&](QQuickItem& item) {
        found = item.objectName() == wanted ? &item : nullptr;
        return !found;
    });
    return Of(found);
}

template <class Visitor>
void Node::VisitItems(Scope scope, const Visitor& visit) const {
    QQuickItem* item = &Item();
    switch (scope) {
    case Scope::Self:
        visit(*item);
        break;
    case Scope::Ancestors:
        // Starts with this item and goes up to the root; hidden ancestors are visited too.
        while (item && visit(*item)) {
            item = item->parentItem();
        }
        break;
    case Scope::ActiveDescendants:
    case Scope::Descendants:
        Walk(*item, scope == Scope::Descendants ? Inactive::Include : Inactive::Skip, visit);
        break;
    }
}

void Node::VisitNodes(Scope scope, const std::function<bool(const Node&)>& visit) const {
    VisitItems(scope, [&](QQuickItem& item) { return visit(Of(&item)); });
}

void Node::VisitComponents(Scope scope, const std::function<bool(Component&)>& visit) const {
    const Tree& tree = Tree::Current();
    VisitItems(scope, [&](QQuickItem& item) {
        const NodeState* state = tree.Find(&item);
        // An item without a state has no components to show and must not stop the walk, so it
        // counts as true.
        return !state || std::ranges::all_of(state->Components, [&](const auto& component) {
            return component->IsDestroyed() || visit(*component);
        });
    });
}

std::optional<std::vector<Component*>> Node::FewBelow(Scope scope, const std::type_info& type, bool (*fits)(Component&),
                                                      std::size_t most) const {
    // Beyond this many candidates, placing each in the tree costs more than walking it.
    constexpr std::size_t MostCandidates = 64;
    Tree& tree = Tree::Current();
    // Starts from the components that could fit instead of from the items. With too many of them
    // the answer is nullopt, which sends Collect back to the ordinary walk; an empty vector means
    // there is no match.
    auto candidates = tree.FewThatFit(type, fits, MostCandidates);
    if (!candidates) {
        return std::nullopt;
    }

    // Where a candidate stands: the child indices from here down to its item, then its place among the item's
    // components. Sorting by that is the order in which a walk would meet them.
    struct Placed {
        std::vector<qsizetype> Path;
        std::size_t Order;
        Component* Found;
    };
    const QQuickItem* root = &Item();
    std::vector<Placed> placed;
    // Whether an item is here or below, and shown on the way when only shown ones are asked for.
    const auto isBelow = [&](const QQuickItem* item) {
        for (; item != root; item = item->parentItem()) {
            // Running out of parents means the candidate stands elsewhere in the scene. The root's
            // own visibility is not looked at, which matches Walk.
            if (!item || (scope == Scope::ActiveDescendants && !QQuickItemPrivate::get(item)->explicitVisible)) {
                return false;
            }
        }
        return true;
    };
    for (Component* candidate : *candidates) {
        const QQuickItem* item = &candidate->GetNode().Item();
        if (candidate->IsDestroyed() || !isBelow(item)) {
            continue;
        }
        const auto& components = tree.Find(item)->Components;
        Placed place{{}, 0, candidate};
        place.Order = static_cast<std::size_t>(
            std::ranges::find_if(components, [&](const auto& component) { return component.get() == candidate; }) -
            components.begin());
        // Indices are gathered from the item upwards and then reversed. The third child of the
        // root's first child pushes 2, then 0, and ends as {0, 2}; the root itself keeps an empty
        // path.
        for (; item != root; item = item->parentItem()) {
            const QList<QQuickItem*> siblings = item->parentItem()->childItems();
            place.Path.push_back(siblings.indexOf(item));
        }
        std::ranges::reverse(place.Path);
        placed.push_back(std::move(place));
    }
    // Vectors compare element by element and a prefix comes first, so {} < {0} < {0, 2} < {1}:
    // parents before their children, as in a walk. Order decides between components of one item.
    std::ranges::sort(placed, {}, [](const Placed& place) { return std::tie(place.Path, place.Order); });

    std::vector<Component*> found;
    // The limit is applied only after sorting, since which candidates come first in the tree is
    // not known earlier.
    for (const Placed& place : placed | std::views::take(most)) {
        found.push_back(place.Found);
    }
    return found;
}

Rect Node::ScreenRect() const {
    const QRectF area = Item().mapRectToScene({{}, Item().size()});
    const auto& runtime = Runtime::Current();
    // Scene y runs down and screen y up, so the bottom left of the scene rectangle becomes the
    // lowest corner on screen.
    return Rect::FromCorners(runtime.ToScreen(area.bottomLeft()), runtime.ToScreen(area.topRight()));
}

Vector2 Node::ScreenPosition() const {
    return Runtime::Current().ToScreen(Item().mapToScene(Item().transformOriginPoint()));
}

void Node::SetScreenPosition(Vector2 position) const {
    if (Exists()) {
        const QPointF inParent = Item().parentItem()->mapFromScene(Runtime::Current().ToWindow(position));
        // An item's position is its top left, while the given point is for its transform origin.
        // With the origin at (50, 20) and a target of (200, 100) in the parent, the item goes to
        // (150, 80). Scale and rotation leave the origin in place and need no correction.
        Item().setPosition(inParent - Item().transformOriginPoint());
    }
}

Vector2 Node::Offset() const {
    return FromQt(Item().position());
}

void Node::SetOffset(Vector2 offset) const {
    if (Exists()) {
        Item().setPosition(ToQt(offset));
    }
}

Vector2 Node::Pivot() const {
    return FromQt(Item().transformOriginPoint());
}

Vector2 Node::MapTo(const Node& other, Vector2 point) const {
    return FromQt(Item().mapToItem(&other.Item(), ToQt(point)));
}

Vector2 Node::Size() const {
    return FromQt({Item().width(), Item().height()});
}

void Node::SetSize(Vector2 size) const {
    if (Exists()) {
        Item().setSize({size.X, size.Y});
    }
}

float Node::Scale() const {
    return static_cast<float>(Item().scale());
}

void Node::SetScale(float scale) const {
    if (Exists()) {
        Item().setScale(scale);
    }
}

void Node::SetRotation(float degrees) const {
    if (Exists()) {
        // Qt turns clockwise for positive angles, hence the sign.
        Item().setRotation(-degrees);
    }
}

float Node::Opacity() const {
    return static_cast<float>(Item().opacity());
}

void Node::SetOpacity(float opacity) const {
    if (Exists()) {
        Item().setOpacity(opacity);
    }
}

void Node::SetSortingOrder(float order) const {
    if (Exists()) {
        Item().setZ(order);
    }
}

void Node::SetInteractable(bool interactable) const {
    Set("enabled", interactable);
}

bool Node::IsInteractable() const {
    // isEnabled() also takes the ancestors into account. The lookup by name reads the property
    // that SetInteractable writes, which can be one that the item's type declares itself, so both
    // have to be true.
    return Exists() && Item().isEnabled() && Item().property("enabled").toBool();
}

void Node::RebuildLayout() const {
    Runtime::Current().LayOut();
}

bool Node::Has(std::string_view member) const {
    return Item().metaObject()->indexOfProperty(std::string(member).c_str()) >= 0 ||
           MethodNamed(Item(), member).isValid();
}

Value Node::Get(std::string_view property) const {
    // QQmlProperty also resolves dotted names such as "font.pixelSize", which QObject::property
    // does not; the context is what lets it look up names known to the template.
    const QQmlProperty source(&Item(), ToQt(property), qmlContext(&Item()));
    if (!source.isProperty()) {
        RaiseMissing(*this, "property", property);
    }
    return FromVariant(source.read());
}

void Node::Set(std::string_view property, const Value& value) const {
    if (!Exists()) {
        return;
    }
    // The write fails both for an unknown name and for a value that does not convert, so the
    // message covers either case.
    if (!QQmlProperty(&Item(), ToQt(property), qmlContext(&Item())).write(ToVariant(value))) {
        RaiseMissing(*this, "property for that value named", property);
    }
    // Any property may be `visible`, or one that a `visible` binding depends on, so activity is
    // checked after each write.
    Tree::Current().FollowActivity();
}

Value Node::Call(std::string_view function, const Value::List& arguments) const {
    if (!Exists()) {
        return {};
    }
    QQmlEngine& engine = Runtime::Current().Qml();
    // Without this, the script engine would take an item that it meets for the first time as its own to delete.
    QQmlEngine::setObjectOwnership(&Item(), QQmlEngine::objectOwnership(&Item()));
    const QJSValue object = engine.newQObject(&Item());
    const QJSValue callee = object.property(ToQt(function));
    if (!callee.isCallable()) {
        RaiseMissing(*this, "function", function);
    }
    QJSValueList values;
    for (const Value& argument : arguments) {
        values.append(engine.toScriptValue(ToVariant(argument)));
    }
    const QJSValue result = callee.callWithInstance(object, values);
    // A script error comes back as a result value rather than as a C++ exception, so it has to be
    // turned into one here.
    if (result.isError()) {
        throw TemplateError(fmt::format("{}() failed: {}", function, result.toString().toStdString()));
    }
    Tree::Current().FollowActivity();
    return FromVariant(result.toVariant());
}

void Node::RemoveListeners(std::string_view signal) const {
    if (!Exists()) {
        return;
    }
    if (const auto relay = State().Signals.find(signal); relay != State().Signals.end()) {
        // Drops the subscribers but keeps the relay, so a later On finds it again and does not
        // connect to the signal twice.
        relay->second->Raised.UnsubscribeAll();
    }
}

const Event<Node::Arguments>& Node::Signal(std::string_view name) const {
    auto& relays = State().Signals;
    auto relay = relays.find(name);
    if (relay == relays.end()) {
        const QMetaMethod signal = MethodNamed(Item(), name);
        // An unknown name gives an invalid method, whose type is not Signal either, so this one
        // test also catches missing members.
        if (signal.methodType() != QMetaMethod::Signal) {
            RaiseMissing(*this, "signal", name);
        }
        // One relay per signal name, made on first use and shared by later subscribers. It is held
        // by pointer, so the returned Event stays where it is when the map grows.
        relay = relays.emplace(name, std::make_unique<SignalRelay>(Item(), signal)).first;
    }
    return relay->second->Raised;
}

} // namespace Trelk
