#pragma once

#include <functional>
#include <string>

namespace Trelk::Core::inline Models {

/// A model that takes over the values of a fresh one of its kind, and keeps its identity and its subscribers.
template <class T>
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void UpdateFrom(const T& fresh) = 0;
};

/// The id of a model, whether that is a field or an operation.
template <class T>
decltype(auto) IdOf(const T& model) {
    return std::invoke(&T::Id, model);
}

/// A model that can be stored and matched: `T` has a string `Id`. It is equal by id unless it says otherwise.
template <class T>
class IRepositoryObject : public IUpdatable<T> {
public:
    virtual bool Equals(const T& other) const { return IdOf(static_cast<const T&>(*this)) == IdOf(other); }
};

} // namespace Trelk::Core::inline Models
