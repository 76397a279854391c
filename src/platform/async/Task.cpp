/*
 * Carries a task from pending to its one ending and tells those who wait. A coroutine's promise
 * drives the shared TaskState: WaitFor parks the coroutine on another task, whose end resumes it,
 * and Complete or Abandon frees the frame before the state ends. The combinators at the end build
 * on OnCompleted and TaskSource.
 */
#include "platform/async/Task.h"

#include "platform/async/Frame.h"
#include "platform/log/Log.h"

namespace Trelk {
namespace {

std::string Summary(const std::vector<std::exception_ptr>& errors) {
    std::string text = "One or more errors occurred.";
    for (const auto& error : errors) {
        text += fmt::format(" ({})", MessageOf(error));
    }
    return text;
}

} // namespace

// The base is initialised before the member, so Summary reads `inner` before it is moved from.
AggregateException::AggregateException(std::vector<std::exception_ptr> inner)
    : std::runtime_error(Summary(inner)), InnerExceptions(std::move(inner)) {}

namespace Detail {

TaskState::~TaskState() {
    if (!Observed) {
        for (const auto& error : Errors) {
            Log::Exception(error);
        }
    }
}

void TaskState::Succeed() {
    if (Status == TaskStatus::Pending) {
        Status = TaskStatus::Succeeded;
        Announce();
    }
}

void TaskState::Fail(std::vector<std::exception_ptr> errors) {
    if (Status == TaskStatus::Pending) {
        Status = TaskStatus::Faulted;
        Errors = std::move(errors);
        Announce();
    }
}

void TaskState::Cancel() {
    if (Status != TaskStatus::Pending) {
        return;
    }
    Status = TaskStatus::Cancelled;
    // Tasks are cancelled in the middle of a teardown, so those who wait hear of it only afterwards.
    if (_completed.HasSubscribers()) {
        Frame::Post(Forever(), [self = shared_from_this()] { self->Announce(); });
    }
}

void TaskState::Announce() {
    // A callback may drop the last handle, so the state holds itself until the callbacks are
    // cleared.
    const auto self = shared_from_this();
    _completed.Raise();
    _completed.UnsubscribeAll();
}

void TaskState::RaiseUnlessSucceeded() {
    Observed = true;
    switch (Status) {
    case TaskStatus::Succeeded:
        return;
    case TaskStatus::Faulted:
        std::rethrow_exception(Errors.front());
    case TaskStatus::Cancelled:
        throw TaskCanceledException();
    case TaskStatus::Pending:
        throw std::logic_error("The task has not ended yet");
    }
}

Subscription TaskState::OnCompleted(const LifetimeToken& owner, std::function<void()> callback) {
    if (Status != TaskStatus::Pending) {
        if (owner.IsAlive()) {
            Guarded(callback);
        }
        return {};
    }
    // The callback holds the state, so a pending task lives while somebody waits for it, even with
    // no handle left. Announce breaks this cycle by unsubscribing all.
    return _completed.Subscribe(owner,
                                [self = shared_from_this(), callback = std::move(callback)] { Guarded(callback); });
}

PromiseBase::PromiseBase(std::shared_ptr<TaskState> state) : _state(std::move(state)) {
    _state->Runner = this;
    EndWith(Forever());
}

PromiseBase::~PromiseBase() {
    _state->Runner = nullptr;
    for (const auto& owner : _owners) {
        owner.Dispose();
    }
}

void PromiseBase::EndWith(const LifetimeToken& owner) {
    _owners.push_back(owner.OnEnd([this] { Cancel(); }));
}

void PromiseBase::WaitFor(TaskState& awaited) {
    if (_cancelled) {
        Abandon();
        return;
    }
    // Needs a pending task, as await_ready ensures: a callback run at once could free this promise
    // before `_wait` is assigned.
    _wait = awaited.OnCompleted(Forever(), [this] {
        // An empty `_wait` tells Cancel that the coroutine is running.
        _wait = {};
        _handle.resume();
    });
}

void PromiseBase::Cancel() {
    // A coroutine that is running cannot be destroyed; it stops at its next wait.
    if (!std::exchange(_cancelled, true) && _wait != Subscription()) {
        Abandon();
    }
}

void PromiseBase::Abandon() {
    // destroy() takes this promise with it, so the state is copied first. The wait must go before
    // the frame, or the awaited task would resume a destroyed coroutine.
    const auto state = _state;
    _wait.Dispose();
    _handle.destroy();
    state->Cancel();
}

void PromiseBase::Complete() {
    const auto state = _state;
    const auto error = _error;
    _handle.destroy();
    if (!error) {
        state->Succeed();
    } else if (ExceptionAs<TaskCanceledException>(error)) {
        state->Cancel();
    } else {
        state->Fail({error});
    }
}

} // namespace Detail

const std::vector<std::exception_ptr>& AnyTask::Failures() const {
    _state->Observed |= IsFaulted();
    return _state->Errors;
}

std::exception_ptr AnyTask::Exception() const {
    return IsFaulted() ? std::make_exception_ptr(AggregateException(Failures())) : nullptr;
}

void AnyTask::Cancel() const {
    // Cancelling may destroy the coroutine that holds this very handle, so a copy keeps the state.
    const auto state = _state;
    if (state->Runner) {
        state->Runner->Cancel();
    } else {
        state->Cancel();
    }
}

Subscription AnyTask::OnCompleted(const LifetimeToken& owner, std::function<void()> callback) const {
    return _state->OnCompleted(owner, std::move(callback));
}

Task<> WhenDone(const AnyTask& task) {
    const TaskSource<> done;
    task.OnCompleted(Forever(), [done] { done.SetResult(); });
    return done.GetTask();
}

namespace {

Task<> CollectOutcomes(std::vector<AnyTask> tasks, TaskSource<> all) {
    std::vector<std::exception_ptr> failures;
    for (const auto& task : tasks) {
        // WhenDone does not raise for a failed task, so one failure does not stop the collection.
        // With one task failed and one cancelled, the result is faulted; an empty list succeeds at
        // once.
        co_await WhenDone(task);
        failures.insert(failures.end(), task.Failures().begin(), task.Failures().end());
    }
    if (!failures.empty()) {
        all.SetExceptions(std::move(failures));
    } else if (std::ranges::any_of(tasks, &AnyTask::IsCanceled)) {
        all.SetCanceled();
    } else {
        all.SetResult();
    }
}

} // namespace

Task<> WhenAll(std::vector<AnyTask> tasks) {
    const TaskSource<> all;
    CollectOutcomes(std::move(tasks), all);
    return all.GetTask();
}

Task<int> WhenAny(std::vector<AnyTask> tasks) {
    const TaskSource<int> first;
    // Owns the callbacks, so those on the slower tasks go with this coroutine; the tasks
    // themselves run on. If tasks 1 and 2 have already ended, the result is 1; an empty list waits
    // until cancelled.
    const Lifetime waiting;
    for (int index = 0; const auto& task : tasks) {
        task.OnCompleted(waiting, [first, index] { first.SetResult(index); });
        ++index;
    }
    co_return co_await first.GetTask();
}

} // namespace Trelk
