#pragma once

#include "platform/async/Task.h"

namespace Trelk {
class SignInService;
}

namespace Trelk::Core::inline Clients {

/// The one check that the outside services can be used, shared by all who wait for them.
class FirebaseDependencyInitializer : public Owner {
public:
    explicit FirebaseDependencyInitializer(SignInService& service) : _service(service) {}

    /// Starts the check at the first call; every call returns the same task.
    Task<> AwaitForDependencyCheck();

private:
    Task<> Check();

    SignInService& _service;
    std::optional<Task<>> _check;
};

} // namespace Trelk::Core::inline Clients
