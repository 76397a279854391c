#pragma once

#include "platform/reactive/Event.h"
#include "platform/reactive/Stream.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace Trelk {

/// What awaiting a cancelled task raises. A task that lets it escape counts as cancelled and logs nothing.
class TaskCanceledException : public std::runtime_error {
public:
    TaskCanceledException() : std::runtime_error("A task was canceled.") {}
};

/// The failures of one task, as a continuation sees them. They may be aggregates themselves.
class AggregateException : public std::runtime_error {
public:
    explicit AggregateException(std::vector<std::exception_ptr> inner);

    std::vector<std::exception_ptr> InnerExceptions;
};

/// The exception as a `T`, or null when it is something else. Valid while `error` is held.
template <class T>
const T* ExceptionAs(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const T& exception) {
        return &exception;
    } catch (...) {
        return nullptr;
    }
}

template <class T>
class Task;

namespace Detail {

class PromiseBase;

enum class TaskStatus { Pending, Succeeded, Faulted, Cancelled };

/// What a task's handles share. A failure that nobody has looked at is logged when the last handle goes.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    virtual ~TaskState();

    void Succeed();
    void Fail(std::vector<std::exception_ptr> errors);
    void Cancel();
    void RaiseUnlessSucceeded();
    Subscription OnCompleted(const LifetimeToken& owner, std::function<void()> callback);

    TaskStatus Status = TaskStatus::Pending;
    std::vector<std::exception_ptr> Errors;
    bool Observed = false;
    /// The coroutine behind the task, while there is one.
    PromiseBase* Runner = nullptr;

private:
    void Announce();

    Event<> _completed;
};

template <class T>
struct TaskValue final : TaskState {
    std::optional<T> Value;
};

template <class T>
using StateOf = std::conditional_t<std::is_void_v<T>, TaskState, TaskValue<T>>;

} // namespace Detail

/// What tasks of every result type have in common.
class AnyTask {
public:
    bool IsCompleted() const { return _state->Status != Detail::TaskStatus::Pending; }
    bool IsSucceeded() const { return _state->Status == Detail::TaskStatus::Succeeded; }
    bool IsFaulted() const { return _state->Status == Detail::TaskStatus::Faulted; }
    bool IsCanceled() const { return _state->Status == Detail::TaskStatus::Cancelled; }

    /// The task's failures. Reading them makes the caller responsible for them: they are no longer logged.
    const std::vector<std::exception_ptr>& Failures() const;

    /// The failures as one AggregateException; null unless the task is faulted.
    std::exception_ptr Exception() const;

    /// Stops the task at the wait it stands in. Its locals are destroyed; nothing after that wait runs.
    void Cancel() const;

    /// Runs `callback` when the task has ended in any way, at once if it has. What it throws is logged.
    Subscription OnCompleted(const LifetimeToken& owner, std::function<void()> callback) const;

    bool operator==(const AnyTask&) const = default;

protected:
    explicit AnyTask(std::shared_ptr<Detail::TaskState> state) : _state(std::move(state)) {}

    std::shared_ptr<Detail::TaskState> _state;
};

namespace Detail {

/// Runs a coroutine until it ends or one of its owners does.
class PromiseBase {
public:
    ~PromiseBase();

    struct Finish {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> handle) const noexcept {
            handle.promise().Complete();
        }
        void await_resume() const noexcept {}
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    Finish final_suspend() const noexcept { return {}; }
    void unhandled_exception() { _error = std::current_exception(); }

    void WaitFor(TaskState& awaited);
    void Cancel();
    void Complete();

protected:
    explicit PromiseBase(std::shared_ptr<TaskState> state);

    void EndWith(const LifetimeToken& owner);

    /// A class says how its tasks are owned with `TaskLife()` and `KeepAlive()`; an Owner's end with it.
    template <class Self>
    void BelongTo(Self& self) {
        if constexpr (requires { self.TaskLife(); }) {
            _keptAlive = self.KeepAlive();
            EndWith(self.TaskLife());
        } else if constexpr (std::is_convertible_v<Self*, const Owner*>) {
            EndWith(self.Life());
        }
    }

    template <class Argument>
    void EndWithToken([[maybe_unused]] Argument& argument) {
        if constexpr (std::is_same_v<Argument, LifetimeToken>) {
            EndWith(argument);
        }
    }

    std::shared_ptr<TaskState> _state;
    std::coroutine_handle<> _handle;

private:
    void Abandon();

    std::shared_ptr<const void> _keptAlive;
    std::vector<Subscription> _owners;
    Subscription _wait;
    std::exception_ptr _error;
    bool _cancelled = false;
};

template <class T>
class Promise;

template <class T>
class PromiseOf : public PromiseBase {
public:
    PromiseOf() : PromiseBase(std::make_shared<StateOf<T>>()) {}

    template <class Self, class... Args>
    explicit PromiseOf(Self& self, Args&... args) : PromiseOf() {
        BelongTo(self);
        EndWithToken(self);
        (EndWithToken(args), ...);
    }

    Task<T> get_return_object() {
        _handle = std::coroutine_handle<Promise<T>>::from_promise(static_cast<Promise<T>&>(*this));
        return Task<T>(_state);
    }
};

template <class T>
class Promise : public PromiseOf<T> {
public:
    using PromiseOf<T>::PromiseOf;

    void return_value(T value) { static_cast<TaskValue<T>&>(*this->_state).Value.emplace(std::move(value)); }
};

template <>
class Promise<void> : public PromiseOf<void> {
public:
    using PromiseOf::PromiseOf;

    void return_void() const {}
};

} // namespace Detail

/// An operation that starts at once and ends later, on the main thread. Copies share it; several may await it.
///
/// A coroutine is cancelled when its owner ends: the Owner it is a member of, and every LifetimeToken that it
/// takes as an argument. Dropping the handle does not stop it, and its failure is then logged.
template <class T = void>
class Task : public AnyTask {
public:
    using promise_type = Detail::Promise<T>;

    explicit Task(std::shared_ptr<Detail::TaskState> state) : AnyTask(std::move(state)) {}

    /// A task that has already ended, for a member that holds no real one yet.
    Task()
        requires std::is_void_v<T>
        : AnyTask(std::make_shared<Detail::TaskState>()) {
        _state->Succeed();
    }

    /// The result of an ended task; raises its first failure, or TaskCanceledException.
    T Result() const {
        _state->RaiseUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) {
            return *static_cast<Detail::TaskValue<T>&>(*_state).Value;
        }
    }

    bool await_ready() const { return IsCompleted(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) const {
        waiting.promise().WaitFor(*_state);
    }
    T await_resume() const { return Result(); }
};

/// Ends a task by hand. Only the first ending counts; when the last copy goes, a pending task is cancelled.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_shared->State); }
    bool IsCompleted() const { return GetTask().IsCompleted(); }

    void SetResult() const
        requires std::is_void_v<T>
    {
        _shared->State->Succeed();
    }

    void SetResult(std::conditional_t<std::is_void_v<T>, Unit, T> value) const
        requires(!std::is_void_v<T>)
    {
        if (!IsCompleted()) {
            _shared->State->Value.emplace(std::move(value));
            _shared->State->Succeed();
        }
    }

    void SetException(std::exception_ptr error) const { _shared->State->Fail({std::move(error)}); }
    void SetExceptions(std::vector<std::exception_ptr> errors) const { _shared->State->Fail(std::move(errors)); }
    void SetCanceled() const { _shared->State->Cancel(); }

private:
    struct Shared {
        ~Shared() { State->Cancel(); }

        std::shared_ptr<Detail::StateOf<T>> State = std::make_shared<Detail::StateOf<T>>();
    };

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

/// A task that has already succeeded with `value`.
template <class T>
Task<T> FromResult(T value) {
    co_return value;
}

/// Ends when all have ended. It fails with all their failures, in order; awaiting it raises the first.
Task<> WhenAll(std::vector<AnyTask> tasks);

/// Ends when the first of them has ended, in whatever way, with its index.
Task<int> WhenAny(std::vector<AnyTask> tasks);

/// Ends, without failing, when the task has ended: for looking at its outcome instead of catching it.
Task<> WhenDone(const AnyTask& task);

/// The next value of a stream.
template <class T>
Task<T> NextValue(const LifetimeToken& owner, const Stream<T>& stream) {
    const TaskSource<T> source;
    stream.First().Subscribe(owner, [source](const T& value) { source.SetResult(value); });
    return source.GetTask();
}

namespace Detail {

template <class T>
constexpr bool IsSpan = false;
template <class T, std::size_t Extent>
constexpr bool IsSpan<std::span<T, Extent>> = true;

/// What a coroutine's task may outlive: whatever it refers to instead of holding. A function pointer cannot dangle.
template <class T>
constexpr bool MayDangle =
    std::is_reference_v<T> || std::is_same_v<std::remove_cv_t<T>, std::string_view> || IsSpan<std::remove_cv_t<T>> ||
    (std::is_pointer_v<T> && !std::is_function_v<std::remove_pointer_t<T>>);

/// A lambda's own type is still incomplete inside its body.
template <class Self>
constexpr bool MayOwnTasks = std::is_convertible_v<Self*, const Owner*> || !requires { sizeof(Self); };

template <class... Args>
struct ArgumentsByValue {
    static_assert(!(MayDangle<Args> || ...),
                  "A coroutine takes its arguments by value: no reference, pointer, span or string_view");
    // clang 19 can place such an argument off its alignment in the coroutine's frame, and an aligned load of it faults.
    static_assert(((alignof(Args) <= 8) && ...), "A coroutine takes no argument aligned to more than eight bytes");
};

template <class... Args>
struct TakesByValue : ArgumentsByValue<Args...> {};

/// A member coroutine's first parameter is its object; a free one that takes a reference first is held to the same.
template <class Self, class... Args>
struct TakesByValue<Self&, Args...> : ArgumentsByValue<Args...> {
    static_assert(MayOwnTasks<Self>,
                  "A class with coroutines derives from Owner; a free coroutine takes its first argument by value");
};

} // namespace Detail
} // namespace Trelk

/// Refuses, at compile time, the coroutines that could outlive what they refer to.
template <class T, class... Args>
struct std::coroutine_traits<Trelk::Task<T>, Args...> : Trelk::Detail::TakesByValue<Args...> {
    using promise_type = Trelk::Detail::Promise<T>;
};
