/*
 * Keeps the task of the first check and hands it to each caller, so a failed check stays failed
 * and is not tried again.
 */
#include "auth/clients/FirebaseDependencyInitializer.h"

#include "platform/signin/SignInService.h"

namespace Trelk::Core::inline Clients {

Task<> FirebaseDependencyInitializer::AwaitForDependencyCheck() {
    if (!_check) {
        _check = Check();
    }
    return *_check;
}

Task<> FirebaseDependencyInitializer::Check() {
    if (!_service.IsConfigured()) {
        throw std::runtime_error("Could not resolve all Firebase dependencies: no identity service is configured");
    }
    co_return;
}

} // namespace Trelk::Core::inline Clients
