#pragma once

#include "platform/reactive/Lifetime.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace Trelk {

class Container;

/// A bound class with this interface is created with its container, then initialised, in binding order.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// A bound class with this interface is created with its container, and disposed before any service is destroyed.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// A missing binding or a dependency cycle; the message names the types on the way to it.
class CompositionError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace Detail {

/// Gives a type that is only declared an identity, so that an installer needs no header of a dependency.
template <class T>
struct Key {};

template <class T>
const std::type_info& KeyOf() {
    return typeid(Key<std::remove_const_t<T>>);
}

using Upcast = void* (*)(void*);

template <class From, class To>
constexpr Upcast UpcastOf() {
    if constexpr (std::is_convertible_v<From*, To*>) {
        return [](void* object) -> void* { return static_cast<To*>(static_cast<From*>(object)); };
    } else {
        return nullptr;
    }
}

/// How one bound object is made, and what it is.
struct Provider {
    const std::type_info* Type = nullptr;
    std::function<std::shared_ptr<void>(Container&)> Make;
    Upcast AsInitializable = nullptr;
    Upcast AsDisposable = nullptr;
    Upcast AsOwner = nullptr;
    std::shared_ptr<void> Instance;
    std::string Id;
    bool Eager = false;
    bool Transient = false;
};

} // namespace Detail

template <class T>
class Binding;

/// Makes services, hands them their dependencies and owns them. What it does not bind it takes from its parent.
///
/// A constructor's parameters are its dependencies: `T&`, `std::shared_ptr<T>`, `Lazy<T>`, `All<T>`,
/// `IfBound<T>`, `Named<T, "id">`, or the `Container&` itself.
class Container {
public:
    explicit Container(Container* parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// Binds one instance of `T`, made when it is first asked for.
    template <class T>
    Binding<T> Bind() {
        return BindFactory<T>([](Container& container) { return container.Create<T>(); });
    }

    /// Binds what `make(Container&)` returns: a shared or unique pointer to a `T`.
    template <class T, class Make>
    Binding<T> BindFactory(Make make) {
        auto& provider = Add({
            .Type = &Detail::KeyOf<T>(),
            .Make = [make](Container& container) -> std::shared_ptr<void> {
                return std::shared_ptr<T>(make(container));
            },
            .AsInitializable = Detail::UpcastOf<T, IInitializable>(),
            .AsDisposable = Detail::UpcastOf<T, IDisposable>(),
            .AsOwner = Detail::UpcastOf<T, Owner>(),
        });
        return Binding<T>(*this, provider).template As<T>();
    }

    /// Binds an object that was made elsewhere, and takes it over.
    template <class T>
    Binding<T> BindInstance(std::shared_ptr<T> instance) {
        return BindFactory<T>([instance](Container&) { return instance; });
    }

    /// Binds an object that outlives the container, which neither initialises nor ends it.
    template <class T>
    Binding<T> BindReference(T& instance) {
        auto& provider = Add({.Type = &Detail::KeyOf<T>(), .Instance = {std::shared_ptr<void>(), &instance}});
        return Binding<T>(*this, provider).template As<T>();
    }

    template <class T>
    T& Resolve(std::string_view id = {}) {
        return *static_cast<T*>(Find(Detail::KeyOf<T>(), id, Need::Reference).get());
    }

    template <class T>
    std::shared_ptr<T> ResolveShared(std::string_view id = {}) {
        return std::static_pointer_cast<T>(Find(Detail::KeyOf<T>(), id, Need::Shared));
    }

    /// Null when nothing is bound.
    template <class T>
    T* TryResolve(std::string_view id = {}) {
        return static_cast<T*>(Find(Detail::KeyOf<T>(), id, Need::Optional).get());
    }

    /// Every binding of `T` in binding order, this container's before its parent's.
    template <class T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> all;
        ForEach(Detail::KeyOf<T>(), [&](void* object) { all.push_back(static_cast<T*>(object)); });
        return all;
    }

    /// Makes an object that the caller owns. `args` fill the constructor's first parameters; the rest are injected.
    template <class T, class... Args>
    std::shared_ptr<T> Create(Args&&... args);

    /// Creates the eager bindings, then initialises the IInitializable ones.
    void Start();

    /// Disposes the services and ends their subscriptions and tasks. They stay whole until the container goes.
    void Stop();

    const Lifetime& Life() const { return _life; }

    /// The container that is constructing an object right now.
    static Container& Constructing();

private:
    template <class T>
    friend class Binding;

    enum class Need { Reference, Shared, Optional };

    struct Contract {
        Detail::Provider* Source;
        Detail::Upcast Cast;
    };

    struct Service {
        const Detail::Provider* Source;
        std::shared_ptr<void> Object;
    };

    /// Marks an object as under construction, for messages and for finding cycles.
    class Construction {
    public:
        Construction(Container& container, const std::type_info& type);
        ~Construction();
    };

    Detail::Provider& Add(Detail::Provider provider);
    std::shared_ptr<void> Find(const std::type_info& type, std::string_view id, Need need);
    void ForEach(const std::type_info& type, const std::function<void(void*)>& visit);
    std::shared_ptr<void> Provide(Detail::Provider& provider, Need need);

    Container* _parent;
    Lifetime _life;
    std::vector<std::unique_ptr<Detail::Provider>> _providers;
    std::unordered_map<std::type_index, std::vector<Contract>> _contracts;
    std::vector<Service> _services;
    std::vector<const Detail::Provider*> _providing;
};

/// The options of one binding: `container.Bind<Timer>().As<ITimer>().Eager();`
template <class T>
class Binding {
public:
    Binding(Container& container, Detail::Provider& provider) : _container(container), _provider(provider) {}

    /// Injects it under these interfaces too.
    template <class... Contracts>
    Binding As() const {
        static_assert((std::is_convertible_v<T*, Contracts*> && ...));
        (_container._contracts[Detail::KeyOf<Contracts>()].push_back({&_provider, Detail::UpcastOf<T, Contracts>()}),
         ...);
        return *this;
    }

    /// Creates it with the container, without waiting to be asked.
    Binding Eager() const {
        _provider.Eager = true;
        return *this;
    }

    /// A new instance for every injection. Taken as a shared pointer, it goes with its consumer.
    Binding Transient() const {
        _provider.Transient = true;
        return *this;
    }

    /// Injects it only where this id is asked for.
    Binding WithId(std::string id) const {
        _provider.Id = std::move(id);
        return *this;
    }

private:
    Container& _container;
    Detail::Provider& _provider;
};

/// A dependency that is resolved at its first use: what breaks a real cycle between services.
template <class T>
class Lazy {
public:
    explicit Lazy(Container& container) : _container(&container) {}

    T& operator*() const { return *(_service ? _service : _service = &_container->Resolve<T>()); }
    T* operator->() const { return &**this; }

private:
    Container* _container;
    mutable T* _service = nullptr;
};

/// Every binding of an interface.
template <class T>
class All : public std::vector<T*> {
public:
    explicit All(Container& container) : std::vector<T*>(container.ResolveAll<T>()) {}
};

/// A dependency that may be unbound.
template <class T>
class IfBound {
public:
    explicit IfBound(Container& container) : _service(container.TryResolve<T>()) {}

    explicit operator bool() const { return _service != nullptr; }
    T& operator*() const { return _service ? *_service : throw CompositionError("An unbound service was used"); }
    T* operator->() const { return &**this; }

private:
    T* _service;
};

/// The id of a binding, as a template argument.
template <std::size_t Size>
struct BindingId {
    constexpr BindingId(const char (&text)[Size]) { std::copy_n(text, Size, Text); }

    char Text[Size];
};

/// The binding with an id: `Named<Template, "staticResourcePrefab">`.
template <class T, BindingId Id>
class Named {
public:
    explicit Named(Container& container) : _service(&container.Resolve<T>(Id.Text)) {}

    T& operator*() const { return *_service; }
    T* operator->() const { return _service; }

private:
    T* _service;
};

/// A member that injects itself: for a base class, so that its subclasses need not pass its dependencies on.
template <class T>
class Injected {
public:
    T& operator*() const { return *_service; }
    T* operator->() const { return _service; }

private:
    T* _service = &Container::Constructing().Resolve<T>();
};

namespace Detail {

/// The parameter types that are built from the container and passed by value.
template <class T>
constexpr bool IsHandle = false;
template <class T>
constexpr bool IsHandle<Lazy<T>> = true;
template <class T>
constexpr bool IsHandle<All<T>> = true;
template <class T>
constexpr bool IsHandle<IfBound<T>> = true;
template <class T, BindingId Id>
constexpr bool IsHandle<Named<T, Id>> = true;

template <class T>
constexpr bool IsShared = false;
template <class T>
constexpr bool IsShared<std::shared_ptr<T>> = true;

/// Becomes whatever a parameter of `Consumer`'s constructor asks for.
template <class Consumer>
struct Dependency {
    Container& From;

    template <class T, class Plain = std::remove_const_t<T>>
        requires(!std::is_same_v<Plain, Consumer> && !IsHandle<Plain> && !IsShared<Plain>)
    operator T&() const {
        return From.Resolve<Plain>();
    }

    template <class T>
        requires IsHandle<T>
    operator T() const {
        return T(From);
    }

    template <class T>
    operator std::shared_ptr<T>() const {
        return From.ResolveShared<T>();
    }
};

constexpr std::size_t MostDependencies = 40;

/// How many dependencies the constructor takes after `Args`.
template <class T, class... Args>
constexpr std::size_t DependencyCount() {
    if constexpr (std::is_constructible_v<T, Args...>) {
        return 0;
    } else if constexpr (sizeof...(Args) < MostDependencies) {
        return 1 + DependencyCount<T, Args..., Dependency<T>>();
    } else {
        static_assert(sizeof(T) == 0, "The class is abstract, or has no public constructor that can be injected");
        return 0;
    }
}

template <class T, std::size_t... Index, class... Args>
std::shared_ptr<T> Construct([[maybe_unused]] Container& container, std::index_sequence<Index...>, Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)..., (static_cast<void>(Index), Dependency<T>{container})...);
}

} // namespace Detail

template <class T, class... Args>
std::shared_ptr<T> Container::Create(Args&&... args) {
    const Construction construction(*this, Detail::KeyOf<T>());
    using Dependencies = std::make_index_sequence<Detail::DependencyCount<T, Args...>()>;
    return Detail::Construct<T>(*this, Dependencies(), std::forward<Args>(args)...);
}

} // namespace Trelk
