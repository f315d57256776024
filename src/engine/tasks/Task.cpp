/*
 * Completes tasks and resumes the coroutines that await them. An awaiting coroutine is parked in a
 * `Suspension` and added as a waiter to the awaited `TaskCore`; when that core completes, the
 * frame resumes, and when the coroutine itself ends, its own core completes and wakes the next.
 * Timed and conditional waits are `PolledWait` objects, tested by `Poll` or `PollEndOfFrame`. The
 * wait lists hold them weakly, while `suspensions` and `watched` hold strong references until
 * `CancelOrphans` sweeps them or `Reset` empties them.
 */
#include "engine/tasks/Task.h"

#include "engine/host/Guard.h"
#include "engine/host/Time.h"

namespace Engine {

namespace {

/// A coroutine that waits.
class Suspension : public Object {
public:
    Suspension(std::coroutine_handle<> frame, Object* owner) : _frame(frame), _owner(owner) {}

    bool IsWaiting() const { return static_cast<bool>(_frame); }
    bool IsOrphan() const { return IsWaiting() && _owner && _owner->IsDestroyed(); }
    void Resume() {
        // Cleared before resuming, so whichever comes second, the end of the awaited task or
        // `CancelOrphans`, does nothing.
        if (_frame) std::exchange(_frame, nullptr).resume();
    }
    void Drop() {
        if (_frame) std::exchange(_frame, nullptr).destroy();
    }

private:
    std::coroutine_handle<> _frame;
    Object* _owner;  // Kept alive by the frame.
};

class PolledWait : public TaskCore {
public:
    PolledWait(Callback<bool()> isOver, CancellationToken token)
        : _isOver(std::move(isOver)), _token(std::move(token)) {}

    void Poll() {
        try {
            // Cancellation is tested first and wins even if the condition would hold in the same
            // poll.
            if (_token.IsCancellationRequested() || _isOver.IsTargetGone()) {
                Cancel();
            } else if (_isOver()) {
                Succeed();
            }
        } catch (const std::exception&) {
            Fail(std::current_exception());
        }
        // A finished task may be held for long; what its condition captured should not be.
        if (!IsPending()) _isOver = nullptr;
    }

private:
    Callback<bool()> _isOver;
    CancellationToken _token;
};

class AllWait : public TaskCore {
public:
    void Start(List<Task<>> tasks) {
        // Keeps the tasks alive, because the waiters below capture only a raw `core` pointer.
        _tasks = tasks;
        // Set in full before the loop. With three tasks, two of them already ended, it goes 3, 2,
        // 1, and the last to end brings it to 0. A task listed twice counts twice.
        _remaining = tasks.Count();
        if (_remaining == 0) Succeed();
        for (const Task<>& task : tasks) {
            if (task.IsCompleted()) {
                OnEnded(task.Core().Get());
            } else {
                task.Core()->AddWaiter(BindWeak(this, [this, core = task.Core().Get()] { OnEnded(core); }));
            }
        }
    }

private:
    void OnEnded(TaskCore* core) {
        // After the first failure the other tasks are no longer looked at, so their errors stay
        // unobserved unless someone else asks.
        if (!IsPending()) return;
        try {
            if (core) core->ThrowIfUnsuccessful();
        } catch (const std::exception&) {
            Fail(std::current_exception());
            return;
        }
        if (--_remaining == 0) Succeed();
    }

    List<Task<>> _tasks;
    int _remaining = 0;
};

using WaitList = List<Weak<PolledWait>>;

WaitList updateWaits;
WaitList endOfFrameWaits;
List<Ref<Suspension>> suspensions;
List<Ref<TaskCore>> watched;

Task<> StartWait(WaitList& waits, Callback<bool()> isOver, CancellationToken token) {
    auto wait = New<PolledWait>(std::move(isOver), token);
    // A token cancelled beforehand gives a task that has already ended and is never polled.
    if (token.IsCancellationRequested()) {
        wait->Cancel();
    } else {
        waits.Add(wait);
    }
    return Task<>(wait);
}

Task<> StartDelay(float seconds, float (*frameTime)(), CancellationToken token) {
    auto isOver = [seconds, frameTime, elapsed = 0.0f, firstFrame = Time::FrameCount()]() mutable {
        // The starting frame adds no time. For 0.05 seconds and frames of 0.02, `elapsed` goes
        // 0.02, 0.04, 0.06, and the wait ends in the third later frame.
        if (Time::FrameCount() == firstFrame) return false;
        elapsed += frameTime();
        return elapsed >= seconds;
    };
    return StartWait(updateWaits, isOver, std::move(token));
}

void PollAll(WaitList& waits) {
    // Waits that begin during this poll are first looked at in the next.
    for (int i = 0, count = waits.Count(); i < count && i < waits.Count(); ++i) {
        // The strong reference lasts for the whole poll, during which a resumed coroutine may drop
        // the last other one.
        if (const Ref<PolledWait> wait = waits[i]; wait && wait->IsPending()) wait->Poll();
    }
    waits.RemoveAll([](const Weak<PolledWait>& wait) { return !wait || !wait->IsPending(); });
}

}  // namespace

TaskCore::~TaskCore() {
    if (_error && !_observed) Guard([this] { std::rethrow_exception(_error); });
}

bool TaskCore::Fail(std::exception_ptr error) {
    if (!IsPending()) return false;
    try {
        // An `exception_ptr` does not reveal its type, so it is rethrown to tell cancellation from
        // failure.
        std::rethrow_exception(error);
    } catch (const CancelledError&) {
        return Cancel();
    } catch (...) {
        _error = error;
    }
    return Complete(TaskState::Faulted);
}

bool TaskCore::Complete(TaskState status) {
    if (!IsPending()) return false;
    // A continuation may release the last other reference to this task.
    const Ref<TaskCore> keep = this;
    // Set before the continuations run: they must see the task as ended, and a waiter that one of
    // them adds then runs at once instead of being stored and never called.
    _status = status;
    const Action<> continuations = std::exchange(_continuations, nullptr);
    for (int i = 0; i < continuations.Count(); ++i) Guard(continuations.At(i));
    return true;
}

void TaskCore::ThrowIfUnsuccessful() {
    _observed = true;
    switch (_status) {
        case TaskState::Succeeded: return;
        case TaskState::Faulted: std::rethrow_exception(_error);
        case TaskState::Cancelled: throw CancelledError();
        case TaskState::Pending: throw InvalidOperationError("the task has not ended yet");
    }
}

void TaskCore::OnCompleted(Action<> continuation) {
    if (IsPending()) watched.Add(this);
    AddWaiter(std::move(continuation));
}

void TaskCore::AddWaiter(Action<> continuation) {
    if (IsPending()) {
        _continuations += continuation;
    } else {
        Guard(continuation);
    }
}

void TaskCore::Forget(ErrorHandler onError) {
    // The raw `this` stays valid because the task itself stores the callback. That does not keep
    // the task alive: a coroutine's frame holds its own core, but a plain `Delay` that nobody else
    // holds is dropped unfinished.
    AddWaiter([this, onError] {
        if (_status != TaskState::Faulted) return;
        try {
            ThrowIfUnsuccessful();
        } catch (const std::exception& error) {
            // The error already counts as observed, so the destructor will not report it a second
            // time.
            if (!onError) throw;
            onError(error);
        }
    });
}

void TaskBase::Forget(ErrorHandler onError) const {
    if (_core) _core->Forget(std::move(onError));
}

void TaskBase::OnCompleted(Action<> continuation) const {
    if (_core) {
        _core->OnCompleted(std::move(continuation));
    } else {
        Guard(continuation);
    }
}

void TaskBase::ThrowIfUnsuccessful() const {
    if (_core) _core->ThrowIfUnsuccessful();
}

Task<> Delay(float seconds, CancellationToken token) {
    return StartDelay(seconds, &Time::DeltaTime, std::move(token));
}

Task<> DelayUnscaled(float seconds, CancellationToken token) {
    return StartDelay(seconds, &Time::UnscaledDeltaTime, std::move(token));
}

Task<> DelayFrames(int frames, CancellationToken token) {
    // Called in frame 100, `DelayFrames(3)` is due from frame 103. Zero frames or fewer are due at
    // the first poll.
    return WaitUntil([due = Time::FrameCount() + frames] { return Time::FrameCount() >= due; }, std::move(token));
}

Task<> NextFrame(CancellationToken token) {
    return DelayFrames(1, std::move(token));
}

Task<> EndOfFrame(CancellationToken token) {
    return StartWait(endOfFrameWaits, [] { return true; }, std::move(token));
}

Task<> WaitUntil(Callback<bool()> condition, CancellationToken token) {
    return StartWait(updateWaits, std::move(condition), std::move(token));
}

Task<> WhenAll(List<Task<>> tasks) {
    auto wait = New<AllWait>();
    wait->Start(std::move(tasks));
    return Task<>(wait);
}

void Detail::PromiseBase::Finish::await_suspend(std::coroutine_handle<> frame) const noexcept {
    // Core and error are copied out because the promise, and this awaiter with it, lie in the
    // frame that is destroyed next.
    const Ref<TaskCore> core = Promise->_core;
    const std::exception_ptr error = Promise->_error;
    frame.destroy();
    if (error) {
        core->Fail(error);
    } else {
        core->Succeed();
    }
}

void Detail::Suspend(std::coroutine_handle<> frame, Object* owner, TaskCore& awaited) {
    auto suspension = New<Suspension>(frame, owner);
    suspensions.Add(suspension);
    awaited.AddWaiter(Bind(suspension, &Suspension::Resume));
}

void TaskScheduler::Poll() {
    PollAll(updateWaits);
}

void TaskScheduler::PollEndOfFrame() {
    PollAll(endOfFrameWaits);
}

void TaskScheduler::CancelOrphans() {
    for (int i = 0, count = suspensions.Count(); i < count; ++i) {
        // The resumed frame finds its owner destroyed in `await_resume` and throws
        // `CancelledError`, so the coroutine unwinds. Suspensions added meanwhile are left for the
        // next call.
        if (suspensions[i]->IsOrphan()) Ref(suspensions[i])->Resume();
    }
    suspensions.RemoveAll([](const Ref<Suspension>& suspension) { return !suspension->IsWaiting(); });
    watched.RemoveAll([](const Ref<TaskCore>& core) { return !core->IsPending(); });
}

// The task of a dropped coroutine stays pending, and its waiters are not run.
void TaskScheduler::Reset() {
    while (!suspensions.IsEmpty()) suspensions.TakeLast()->Drop();
    watched.Clear();
    updateWaits.Clear();
    endOfFrameWaits.Clear();
}

}  // namespace Engine
