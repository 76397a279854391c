/*
 * Formats durations, logs failures of tasks, undoes work that failed and parses JSON objects. The
 * time variants with a sign build on the unsigned one, which drops the sign itself.
 */
#include "app/utils/Utils.h"

#include "platform/log/Log.h"
#include "platform/numerics/Math.h"

namespace Trelk::Core::inline Utils {
namespace {

// Follows the first inner failure down through nested aggregates, so that the log shows a cause
// and not its wrapper. An aggregate without inner failures is returned as it is.
std::exception_ptr FirstInnerFailure(const std::exception_ptr& error) {
    const auto* aggregate = ExceptionAs<AggregateException>(error);
    return aggregate && !aggregate->InnerExceptions.empty() ? FirstInnerFailure(aggregate->InnerExceptions.front())
                                                            : error;
}

// Takes the functions by value because the coroutine may go on after its caller has returned, and
// its frame must own them.
Task<> ExecuteOrRollBack(LifetimeToken, std::function<Task<>()> execute, std::function<void()> rollBack) {
    try {
        co_await execute();
    } catch (...) {
        rollBack();
        // Rethrown so that the task still ends as failed after the rollback.
        throw;
    }
}

} // namespace

std::string ToHumanReadableTime(double milliseconds) {
    // 3905000 ms become 3905 s: 0.05 days are skipped, 1.08 hours and 5.08 minutes give "1h 5m",
    // and the 5 seconds are dropped because two units are written.
    const double seconds = Math::Round(std::abs(milliseconds) / 1000);
    const std::pair<double, char> units[] = {{seconds / 86400, 'd'},
                                             {std::fmod(seconds / 3600, 24), 'h'},
                                             {std::fmod(seconds / 60, 60), 'm'},
                                             {std::fmod(seconds, 60), 's'}};
    std::vector<std::string> written;
    for (const auto& [amount, suffix] : units) {
        if (amount >= 1 && written.size() < 2) {
            written.push_back(fmt::format("{}{}", Math::SaturatingCast<int>(amount), suffix));
        }
    }
    return written.empty() ? "0s" : Join(written, " ");
}

std::string ToHumanReadableTime(double milliseconds, bool addSign) {
    const char* sign = milliseconds > 0 ? "+" : "-";
    return (addSign ? sign : "") + ToHumanReadableTime(milliseconds);
}

std::string ToSignedHumanReadableTime(double milliseconds) {
    return (milliseconds < 0 ? "-" : "+") + ToHumanReadableTime(milliseconds);
}

void LogFailureOf(const AnyTask& task) {
    task.OnCompleted(Forever(), [task] {
        if (task.IsFaulted()) {
            Log::Exception(FirstInnerFailure(task.Failures().front()));
        }
    });
}

void TryExecuteAsyncWithRollback(const LifetimeToken& owner, std::function<Task<>()> asyncExecute,
                                 std::function<void()> executionRollback) {
    ExecuteOrRollBack(owner, std::move(asyncExecute), std::move(executionRollback));
}

std::optional<Json> JObjectUtils::TryParse(std::string_view json) {
    auto parsed = Json::TryParse(json);
    // Valid JSON such as `[1]` parses but is no object, so it gives nothing.
    return parsed && parsed->IsObject() ? parsed : std::nullopt;
}

} // namespace Trelk::Core::inline Utils
