#pragma once

#include "platform/async/Task.h"
#include "platform/numerics/Uuid.h"

namespace Trelk::Core::inline Utils {

class ITimer;

/// Runs a request again after it has failed. The waits are timer tasks, so they stand still without focus.
class Harness : public Owner {
public:
    using RetryPredicate = std::function<bool(const std::exception_ptr&)>;

    static constexpr int DEFAULT_RETRIES = 3;
    static constexpr int64_t DEFAULT_RETRY_FREQUENCY = 3000;

    explicit Harness(ITimer& timer) : _timer(timer) {}

    /// Makes at most `retries` + 1 attempts, `retryFrequency` milliseconds apart, for as long as the predicate, if
    /// there is one, agrees. It fails with an `AggregateException` of the last attempt, and ends with `owner`.
    template <class Provider, class Attempt = std::invoke_result_t<Provider&>>
    Attempt Run(LifetimeToken owner, Provider taskProvider, RetryPredicate retryPredicate,
                int retries = DEFAULT_RETRIES, int64_t retryFrequency = DEFAULT_RETRY_FREQUENCY) {
        Request request{Uuid::V4(), retries, retryFrequency, std::move(retryPredicate)};
        while (true) {
            const Attempt attempt = taskProvider();
            co_await WhenDone(attempt);
            if (!attempt.IsFaulted()) {
                co_return attempt.Result();
            }
            co_await HandleTaskFaulted(owner, request, attempt);
        }
    }

    template <class Provider>
    auto Run(const LifetimeToken& owner, Provider taskProvider, int retries, int64_t retryFrequency) {
        return Run(owner, std::move(taskProvider), RetryPredicate(), retries, retryFrequency);
    }

private:
    struct Request {
        std::string Id;
        int TriesLeft;
        int64_t RetryFrequency;
        RetryPredicate MayRetry;
    };

    /// The wait before the next attempt; raises the failure when there is to be none.
    Task<> HandleTaskFaulted(const LifetimeToken& owner, Request& request, const AnyTask& attempt);

    ITimer& _timer;
};

} // namespace Trelk::Core::inline Utils
