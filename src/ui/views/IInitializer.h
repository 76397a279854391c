#pragma once

#include "platform/engine/Component.h"
#include "platform/reactive/Property.h"

namespace Trelk::Core::inline Views {

template <class T = void>
class IInitializer;

template <>
class IInitializer<void> {
public:
    virtual ~IInitializer() = default;
    virtual bool IsInitialized() const = 0;
};

/// A view part that is bound to one value, once. For a model, `T` is its shared pointer.
template <class T>
class IInitializer : public virtual IInitializer<> {
public:
    virtual void Initialize(const T& data) = 0;
};

/// A value that a node offers to the other components on it.
template <class T>
class IProvider {
public:
    virtual ~IProvider() = default;
    virtual const Property<T>& Element() = 0;
};

template <class T>
class IValidator {
public:
    virtual ~IValidator() = default;
    virtual bool IsValid(const T& value) const = 0;
};

inline namespace InitializerExtension {

inline void AssertNotInitialized(const IInitializer<>* initializer) {
    if (!initializer) {
        throw MissingReferenceException("Missing initializer");
    }
    if (initializer->IsInitialized()) {
        throw std::logic_error("Already initialized");
    }
}

template <class T>
void InitData(IInitializer<T>* initializer, const std::type_identity_t<T>& data) {
    if (initializer && !initializer->IsInitialized()) {
        initializer->Initialize(data);
    }
}

/// Hands the value to every initializer of its type, on the node and below it, that has none yet.
template <class T>
void InitData(const Node& node, const T& data, Inactive inactive = Inactive::Skip) {
    if (!node) {
        return;
    }
    for (const auto& initializer : node.GetComponentsInChildren<IInitializer<T>>(inactive)) {
        InitData(initializer.Get(), data);
    }
}

} // namespace InitializerExtension

} // namespace Trelk::Core::inline Views
