#pragma once

#include "platform/async/Task.h"

#include <boost/describe.hpp>

namespace Trelk {
class SignInService;
}

namespace Trelk::Core::inline Utils {

/// What the outside services' check found on this installation.
BOOST_DEFINE_ENUM_CLASS(ServiceKitStatus, Available, UnavailableNotConfigured)

/// The one check that the outside services can be used, shared by all who wait for them: the sign-in, the
/// analytics and the push token. A failed check fails them all for as long as the program runs.
class ServiceKitDependencyInitializer : public Owner {
public:
    static constexpr auto ProductName = "Firebase";

    explicit ServiceKitDependencyInitializer(SignInService& service) : _service(service) {}

    /// Starts the check at the first call; every call returns the same task.
    Task<> AwaitForDependencyCheck();

private:
    Task<> Check();
    ServiceKitStatus CheckDependencies() const;

    SignInService& _service;
    std::optional<Task<>> _check;
};

} // namespace Trelk::Core::inline Utils
