#include "backend/utils/Harness.h"

#include "app/utils/Timer.h"
#include "platform/log/Log.h"

namespace Trelk::Core::inline Utils {

Task<> Harness::HandleTaskFaulted(const LifetimeToken& owner, Request& request, const AnyTask& attempt) {
    // An attempt may fail without saying why; it still counts, and the run fails with a reason of its own.
    std::vector<std::exception_ptr> failures = attempt.Failures();
    if (failures.empty()) {
        failures.push_back(std::make_exception_ptr(std::runtime_error("Task failed")));
    }
    const std::exception_ptr failure = failures.front();
    Log::Warning("[Harness] {}: request faulted: {}", request.Id, Describe(failure));
    if (request.TriesLeft < 1 || (request.MayRetry && !request.MayRetry(failure))) {
        throw AggregateException(std::move(failures));
    }
    --request.TriesLeft;
    const TaskSource<> due;
    _timer.ScheduleTaskIn(owner, "harness." + request.Id, request.RetryFrequency, [due] { due.SetResult(); });
    return due.GetTask();
}

} // namespace Trelk::Core::inline Utils
