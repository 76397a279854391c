#include "backend/utils/Harness.h"

#include "app/utils/Timer.h"
#include "platform/log/Log.h"

namespace Trelk::Core::inline Utils {

Task<> Harness::HandleTaskFaulted(const LifetimeToken& owner, Request& request, const AnyTask& attempt) {
    const std::exception_ptr failure = attempt.Failures().front();
    Log::Warning("[Harness] {}: request faulted: {}", request.Id, Describe(failure));
    if (request.TriesLeft < 1 || (request.MayRetry && !request.MayRetry(failure))) {
        std::rethrow_exception(attempt.Exception());
    }
    --request.TriesLeft;
    const TaskSource<> due;
    _timer.ScheduleTaskIn(owner, "harness." + request.Id, request.RetryFrequency, [due] { due.SetResult(); });
    return due.GetTask();
}

} // namespace Trelk::Core::inline Utils
