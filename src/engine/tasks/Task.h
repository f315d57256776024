// Awaitable tasks that run on the frame loop.
#pragma once

#include <coroutine>
#include <exception>

#include "engine/Core.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/CoroutineOwner.h"

namespace Engine {

enum class TaskState { Pending, Succeeded, Faulted, Cancelled };

using ErrorHandler = Action<const std::exception&>;

/// The outcome of a task, shared by all who wait for it. Only the first `Succeed`, `Fail` or `Cancel` counts; it
/// resumes the waiters at once. A failure that nobody ever looked at is logged.
class TaskCore : public Object {
public:
    ~TaskCore() override;

    TaskState Status() const { return _status; }
    bool IsPending() const { return _status == TaskState::Pending; }

    bool Succeed() { return Complete(TaskState::Succeeded); }
    /// A `CancelledError` cancels instead.
    bool Fail(std::exception_ptr error);
    bool Cancel() { return Complete(TaskState::Cancelled); }

    void ThrowIfUnsuccessful();
    /// Runs at once when the task has already ended. Keeps the task alive until then.
    void OnCompleted(Action<> continuation);
    /// Like `OnCompleted`, for a waiter that holds the task itself: a wait that nobody holds is dropped.
    void AddWaiter(Action<> continuation);
    void Forget(ErrorHandler onError);

private:
    bool Complete(TaskState status);

    TaskState _status = TaskState::Pending;
    std::exception_ptr _error;
    bool _observed = false;
    Action<> _continuations;
};

template <class T>
class TaskResult final : public TaskCore {
public:
    bool SetResult(T value) {
        if (IsPending()) Value = std::move(value);
        return Succeed();
    }

    std::optional<T> Value;
};

/// The part of `Task` that does not depend on its result. A default task has already succeeded.
class TaskBase {
public:
    TaskBase() = default;
    explicit TaskBase(Ref<TaskCore> core) : _core(std::move(core)) {}

    TaskState Status() const { return _core ? _core->Status() : TaskState::Succeeded; }
    bool IsPending() const { return Status() == TaskState::Pending; }
    bool IsCompleted() const { return !IsPending(); }

    /// Lets the task run on unawaited. A failure goes to `onError`, or else to the log; cancellation is silent.
    void Forget(ErrorHandler onError = {}) const;
    void OnCompleted(Action<> continuation) const;
    void ThrowIfUnsuccessful() const;

    /// Empty for a default task.
    const Ref<TaskCore>& Core() const { return _core; }

private:
    Ref<TaskCore> _core;
};

/// Starts at once and runs to its first real wait; any number of coroutines may await it.
/// A coroutine that is a method keeps its object alive, and ends as cancelled once that object is destroyed.
/// Never write one as a lambda with captures.
template <class T = void>
class Task : public TaskBase {
public:
    Task() : Task(FromResult(T())) {}
    explicit Task(Ref<TaskResult<T>> core) : TaskBase(std::move(core)) {}

    static Task FromResult(T value) {
        auto core = New<TaskResult<T>>();
        core->SetResult(std::move(value));
        return Task(core);
    }

    /// Throws unless the task has succeeded.
    T Result() const {
        ThrowIfUnsuccessful();
        return static_cast<TaskResult<T>&>(*Core()).Value.value();
    }
};

template <>
class Task<void> : public TaskBase {
public:
    using TaskBase::TaskBase;
    Task(const TaskBase& other) : TaskBase(other) {}

    void Result() const { ThrowIfUnsuccessful(); }
};

/// A task that its maker ends by hand.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_core); }

    template <class... Value>
    bool SetResult(Value... value) const {
        if constexpr (std::is_void_v<T>) {
            return _core->Succeed(value...);
        } else {
            return _core->SetResult(std::move(value)...);
        }
    }
    bool SetError(std::exception_ptr error) const { return _core->Fail(std::move(error)); }
    bool SetCancelled() const { return _core->Cancel(); }

private:
    using CoreType = std::conditional_t<std::is_void_v<T>, TaskCore, TaskResult<T>>;
    Ref<CoreType> _core = New<CoreType>();
};

/// Scaled time. Always waits for a later frame.
Task<> Delay(float seconds, CancellationToken token = {});
Task<> DelayUnscaled(float seconds, CancellationToken token = {});
Task<> DelayFrames(int frames, CancellationToken token = {});
Task<> NextFrame(CancellationToken token = {});
Task<> EndOfFrame(CancellationToken token = {});
/// Tests `condition` once a frame, first at the next poll.
Task<> WaitUntil(Callback<bool()> condition, CancellationToken token = {});
/// Ends when all have succeeded, or with the first that does not.
Task<> WhenAll(List<Task<>> tasks);

namespace Detail {

class PromiseBase {
public:
    PromiseBase(Ref<TaskCore> core, Handle owner) : _core(std::move(core)), _owner(std::move(owner)) {}

    /// The waiters resume only after the coroutine's locals are gone.
    struct Finish : std::suspend_always {
        PromiseBase* Promise;
        void await_suspend(std::coroutine_handle<> frame) const noexcept;
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    Finish final_suspend() noexcept { return {{}, this}; }
    void unhandled_exception() { _error = std::current_exception(); }

    Object* Owner() const { return _owner.Held(); }

protected:
    Ref<TaskCore> _core;

private:
    Handle _owner;
    std::exception_ptr _error;
};

template <class T>
class Promise : public PromiseBase {
public:
    template <class... Args>
    explicit Promise(Args&... args) : PromiseBase(New<TaskResult<T>>(), OwnerOf(args...)) {}

    Task<T> get_return_object() { return Task<T>(&Typed()); }
    void return_value(T value) { Typed().Value = std::move(value); }

private:
    TaskResult<T>& Typed() { return static_cast<TaskResult<T>&>(*_core); }
};

template <>
class Promise<void> : public PromiseBase {
public:
    template <class... Args>
    explicit Promise(Args&... args) : PromiseBase(New<TaskCore>(), OwnerOf(args...)) {}

    Task<> get_return_object() { return Task<>(_core); }
    void return_void() {}
};

/// Resumes `frame` when `awaited` ends or `owner` is destroyed.
void Suspend(std::coroutine_handle<> frame, Object* owner, TaskCore& awaited);

template <class T>
struct TaskAwaiter {
    Task<T> Awaited;
    Object* Owner = nullptr;

    bool await_ready() const { return Awaited.IsCompleted(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> frame) {
        Owner = frame.promise().Owner();
        Suspend(frame, Owner, *Awaited.Core());
    }
    T await_resume() const {
        if (Owner && Owner->IsDestroyed()) throw CancelledError();
        return Awaited.Result();
    }
};

}  // namespace Detail

template <class T>
Detail::TaskAwaiter<T> operator co_await(Task<T> task) {
    return {std::move(task)};
}

/// The frame loop's side of tasks.
class TaskScheduler {
public:
    static void Poll();
    static void PollEndOfFrame();
    /// Cancels the coroutines whose objects have been destroyed.
    static void CancelOrphans();
    /// Frees every waiting coroutine without resuming it.
    static void Reset();
};

}  // namespace Engine

template <class T, class... Args>
struct std::coroutine_traits<Engine::Task<T>, Args...>
    : Engine::Detail::CheckedCoroutine<Engine::Detail::Promise<T>, Args...> {};
