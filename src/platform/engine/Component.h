#pragma once

#include "platform/async/Frame.h"
#include "platform/di/Container.h"
#include "platform/engine/Template.h"
#include "platform/engine/Widgets.h"

#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

namespace Trelk {

class Field;

/// Behaviour that a template puts on a node with `Script { type: "…" }`. The container builds it.
///
/// Its subscriptions end with Life(), when the node is destroyed. A Task that it starts keeps the object alive and
/// runs on until the scene ends, so a purchase outlives its modal; a Routine stops when the node is hidden.
class Component : public Owner, public std::enable_shared_from_this<Component> {
public:
    const Node& GetNode() const { return _node; }
    bool IsDestroyed() const { return _destroyed; }
    bool IsActiveAndEnabled() const { return _running; }
    /// Whether it is switched on, whether or not its node is shown.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    // Shorthands for the node's operations.
    void SetActive(bool active) const { _node.SetActive(active); }
    bool IsActive() const { return _node.IsActive(); }
    void Destroy() const { _node.Destroy(); }

    /// Ends each time the component is disabled or hidden: the owner for what OnEnable subscribes.
    const Lifetime& WhileEnabled() const { return _whileEnabled; }
    void StopRoutines();

    /// Makes an instance of a template with the container that made this component.
    Node Instantiate(const Template& source, const Node& parent) const;
    template <class T>
    Handle<T> Instantiate(const Template& source, const Node& parent) const {
        return source.Instantiate<T>(*_services, parent);
    }

    // How this object's coroutines are owned.
    const Lifetime& TaskLife() const { return _services->Life(); }
    const Lifetime& RoutineLife() const { return _routines; }
    std::shared_ptr<const void> KeepAlive() const { return weak_from_this().lock(); }

private:
    friend class Field;
    friend class LifeCycle;

    /// Once, when the instance has been made and its fields are set, whether or not the node is active.
    virtual void Awake() {}
    /// Each time it becomes active and enabled.
    virtual void OnEnable() {}
    /// Once, at the start of the first frame in which it is active and enabled.
    virtual void Start() {}
    virtual void Update() { _update.Dispose(); }
    virtual void LateUpdate() { _lateUpdate.Dispose(); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    Container* _services = &Container::Constructing();
    Node _node;
    std::vector<Field*> _fields;
    Lifetime _whileEnabled;
    Lifetime _routines;
    Subscription _update;
    Subscription _lateUpdate;
    bool _awake = false;
    bool _enabled = true;
    bool _running = false;
    bool _started = false;
    bool _destroyed = false;
};

/// A member of a component that its template sets, as a property of the Script with the field's name.
class Field {
public:
    enum class Need { Required, Optional };

    Field(Component* owner, const char* name, Need need) : Name(name), Needed(need) { owner->_fields.push_back(this); }
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    virtual void Assign(const Value& value) = 0;

    const char* const Name;
    const Need Needed;

protected:
    ~Field() = default;
};

namespace Detail {

/// Keeps Field's members out of the handle that a field also is.
template <class Held>
class FieldOf final : public Field {
public:
    FieldOf(Component* owner, const char* name, Need need, Held& held)
        : Field(owner, name, need), _held(held), _read([](const Value& value) { return value.As<Held>(); }) {}

    void Assign(const Value& value) override { _held = _read(value); }

private:
    Held& _held;
    /// Made in the constructor, so that a header may hold fields of types that it only declares.
    Held (*_read)(const Value&);
};

template <class Held, Field::Need Need>
class HandleField : public Held {
public:
    HandleField(Component* owner, const char* name) : _field(owner, name, Need, *this) {}

private:
    FieldOf<Held> _field;
};

} // namespace Detail

/// A node, widget or component that the template hands over: `property Item amount: someLabel`.
template <class T = Node>
using Child = Detail::HandleField<Handle<T>, Field::Need::Required>;

/// The same, where the template may leave it out.
template <class T = Node>
using OptionalChild = Detail::HandleField<Handle<T>, Field::Need::Optional>;

/// Several of them: `property var stars: [first, second]`.
template <class T = Node>
using Children = Detail::HandleField<std::vector<Handle<T>>, Field::Need::Optional>;

/// A tunable value (see Value::As for the types). Without a default, the template must give it.
template <class T>
class Setting {
public:
    Setting(Component* owner, const char* name) : _field(owner, name, Field::Need::Required, _value) {}
    Setting(Component* owner, const char* name, T fallback)
        : _value(std::move(fallback)), _field(owner, name, Field::Need::Optional, _value) {}

    const T& operator*() const { return _value; }
    T& operator*() { return _value; }
    const T* operator->() const { return &_value; }

private:
    T _value{};
    Detail::FieldOf<T> _field;
};

/// A component's task that also stops when the node is hidden or destroyed. It runs at once up to its first wait.
class Routine : public Task<> {
public:
    Routine() = default;
    explicit Routine(const Task<>& task) : Task(task) {}

    class promise_type : public Detail::Promise<void> {
    public:
        template <class... Args>
        explicit promise_type(const Component& self, Args&... args) : Promise(self, args...) {
            static_assert(!(std::is_const_v<Args> || ...), "A routine takes its arguments by value");
            EndWith(self.RoutineLife());
        }

        Routine get_return_object() {
            const Routine routine(Promise::get_return_object());
            _handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return routine;
        }
    };
};

/// What templates know of a component class: how to make it, and the operations they may call.
struct ComponentType {
    using Operation = std::function<void(Component&, Node::Arguments)>;

    std::string_view Name;
    const std::type_info* Class;
    std::shared_ptr<Component> (*Make)(Container&);
    std::vector<std::pair<std::string_view, Operation>> Operations;

    /// Raises TemplateError for a name that no class registered.
    static const ComponentType& Named(std::string_view name);
    static bool Register(ComponentType type);
};

namespace Detail {

template <class T, class... Args, class Method>
ComponentType::Operation CallWithValues(Method method) {
    return [method](Component& component, [[maybe_unused]] Node::Arguments given) {
        if (given.size() < sizeof...(Args)) {
            Value::Refuse("more arguments");
        }
        [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            (static_cast<T&>(component).*method)(given[Index].template As<std::decay_t<Args>>()...);
        }(std::index_sequence_for<Args...>());
    };
}

template <class T, class Result, class Base, class... Args>
ComponentType::Operation OperationOf(Result (Base::*method)(Args...)) {
    return CallWithValues<T, Args...>(method);
}

template <class T, class Result, class Base, class... Args>
ComponentType::Operation OperationOf(Result (Base::*method)(Args...) const) {
    return CallWithValues<T, Args...>(method);
}

} // namespace Detail
} // namespace Trelk

#define HALVORA_OPERATION(_, Type, Method)                                                                             \
    {BOOST_PP_STRINGIZE(Method), ::Trelk::Detail::OperationOf<Type>(&Type::Method)},

/// Offers a component to templates, with the public operations that they may reach by `script.call("Name", …)`.
/// One line in the component's source: `HALVORA_COMPONENT(BatteryGaugeView, OfferRefill);`
#define HALVORA_COMPONENT(Type, ...)                                                                                   \
    [[maybe_unused]] static const bool registered##Type = ::Trelk::ComponentType::Register(                            \
        {#Type,                                                                                                        \
         &typeid(Type),                                                                                                \
         [](::Trelk::Container& services) -> std::shared_ptr<::Trelk::Component> { return services.Create<Type>(); },  \
         {__VA_OPT__(BOOST_PP_SEQ_FOR_EACH(HALVORA_OPERATION, Type, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)))}})
