/*
 * Runs routines step by step from the frame loop. `Start` puts a routine in the shared list
 * `running` and takes its first steps at once; `Resume` then goes through the list for one phase
 * and advances those whose wait is over. A running routine keeps a stack of bodies: the last one
 * runs, and those below wait for it to end. Ended or stopped routines stay in the list until
 * `Resume` or `Reset` takes them out.
 */
#include "engine/tasks/Routine.h"

#include "engine/host/Guard.h"
#include "engine/host/Time.h"
#include "engine/scene/Component.h"

namespace Engine {

namespace {

class CoroutineBody final : public RoutineBody {
public:
    using Frame = std::coroutine_handle<Detail::RoutinePromise>;

    explicit CoroutineBody(Frame frame) : _frame(frame) {}
    ~CoroutineBody() override { Release(); }

    bool MoveNext() override {
        if (!_frame) return false;
        if (std::exchange(_running, true)) throw InvalidOperationError("a routine cannot step itself");
        _frame.resume();
        _running = false;
        if (!_frame.done()) {
            Current = std::exchange(_frame.promise().Yielded, {});
            return true;
        }
        // Copied out first, since `Release` destroys the promise that holds it. With the frame
        // gone, later calls return false.
        const std::exception_ptr failure = _frame.promise().Failure;
        Release();
        if (failure) std::rethrow_exception(failure);
        return false;
    }

private:
    void Release() {
        if (_frame) std::exchange(_frame, nullptr).destroy();
    }

    Frame _frame;
    bool _running = false;
};

List<Ref<RunningRoutine>> running;

}  // namespace

Routine Detail::RoutinePromise::get_return_object() {
    return Routine(New<CoroutineBody>(CoroutineBody::Frame::from_promise(*this)));
}

Wait::Wait(const Routine& nested) : For(nested ? Kind::Nested : Kind::Frame), Nested(nested.Body()) {}

// Asks only whether the task has ended: a failed or cancelled one lets the routine go on, without
// an exception.
Wait::Wait(const TaskBase& task) : Wait(Until([task] { return task.IsCompleted(); })) {}

Wait Wait::Until(Callback<bool()> condition) {
    Wait wait(Kind::Until, 0);
    wait.Condition = std::move(condition);
    return wait;
}

RunningRoutine::RunningRoutine(Ref<Component> owner, const Routine& routine) : _owner(std::move(owner)) {
    if (routine) _stack.Add(routine.Body());
}

void RunningRoutine::Stop() {
    _wait = {};
    while (!_stack.IsEmpty()) _stack.TakeLast();
    _owner = nullptr;
}

void RunningRoutine::Advance() {
    while (!IsDone()) {
        // Held here because the step may call `Stop`, which empties the stack while the coroutine
        // is still running.
        const Ref<RoutineBody> body = _stack.Last();
        const bool yielded = body->MoveNext();
        if (IsDone()) break;
        if (!yielded) {
            // The body below goes on in this same call, without waiting for a frame.
            _stack.TakeLast();
        } else if (body->Current.For == Wait::Kind::Nested) {
            _stack.Add(body->Current.Nested);
        } else {
            _wait = body->Current;
            _waitFrame = Time::FrameCount();
            return;
        }
    }
    Stop();
}

bool RunningRoutine::IsDue(Wait::Kind phase) {
    using enum Wait::Kind;
    if (_wait.For == Wait::Kind::EndOfFrame || _wait.For == FixedStep) return _wait.For == phase;
    if (phase != Frame || _waitFrame == Time::FrameCount()) return false;
    switch (_wait.For) {
        // With `Seconds(0.05)` and frames of 0.02, `Number` goes 0.03, 0.01, -0.01, so the wait is
        // over in the third later frame.
        case Seconds: return (_wait.Number -= Time::DeltaTime()) <= 0;
        case RealSeconds: return (_wait.Number -= Time::UnscaledDeltaTime()) <= 0;
        case Until: return _wait.Condition();
        default: return true;
    }
}

void RunningRoutine::ResumeIfDue(Wait::Kind phase) {
    if (!IsDone() && IsDue(phase)) Advance();
}

Ref<RunningRoutine> RoutineScheduler::Start(Ref<Component> owner, const Routine& routine) {
    auto started = New<RunningRoutine>(std::move(owner), routine);
    // Listed before its first step, so that a `StopAll` made during that step finds it.
    running.Add(started);
    if (!Guard([&] { started->Advance(); })) started->Stop();
    return started;
}

void RoutineScheduler::Resume(Wait::Kind phase) {
    // `count` leaves routines started during this pass for the next one; the second test covers a
    // `Reset` that shortens the list meanwhile.
    for (int i = 0, count = running.Count(); i < count && i < running.Count(); ++i) {
        const Ref<RunningRoutine> routine = running[i];
        if (!Guard([&] { routine->ResumeIfDue(phase); })) routine->Stop();
    }
    running.RemoveAll([](const Ref<RunningRoutine>& routine) { return routine->IsDone(); });
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (int i = 0; i < running.Count(); ++i) {
        // Stopped but not removed, so the indexes of a `Resume` in progress stay valid.
        if (running[i]->_owner.Get() == &owner) running[i]->Stop();
    }
}

void RoutineScheduler::Reset() {
    while (!running.IsEmpty()) running.TakeLast()->Stop();
}

}  // namespace Engine
