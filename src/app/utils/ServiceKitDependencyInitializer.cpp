/*
 * Runs the dependency check once and hands its task to every caller. The task stays in _check even
 * when it has failed, so a failure is not retried.
 */
#include "app/utils/ServiceKitDependencyInitializer.h"

#include "platform/log/Log.h"
#include "platform/signin/SignInService.h"

namespace Trelk::Core::inline Utils {

Task<> ServiceKitDependencyInitializer::AwaitForDependencyCheck() {
    if (!_check) {
        _check = Check();
        // Logged here once; reading the failure keeps the task from logging it again when it goes.
        _check->OnCompleted(Life(), [check = *_check] {
            if (check.IsFaulted()) {
                Log::Exception(check.Failures().front());
            }
        });
    }
    return *_check;
}

Task<> ServiceKitDependencyInitializer::Check() {
    const ServiceKitStatus status = CheckDependencies();
    if (status != ServiceKitStatus::Available) {
        throw std::runtime_error(fmt::format("Could not resolve all {} dependencies: {}", ProductName, status));
    }
    // Makes this a coroutine, so the exception above is stored in the task instead of being thrown
    // at the caller of Check.
    co_return;
}

ServiceKitStatus ServiceKitDependencyInitializer::CheckDependencies() const {
    return _service.IsConfigured() ? ServiceKitStatus::Available : ServiceKitStatus::UnavailableNotConfigured;
}

} // namespace Trelk::Core::inline Utils
