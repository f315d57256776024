// Resumable routines: stepped by hand, or run by a component until its object is switched off.
#pragma once

#include <coroutine>
#include <exception>

#include "engine/Core.h"
#include "engine/tasks/CoroutineOwner.h"
#include "engine/tasks/Task.h"

namespace Engine {

class Component;
class Routine;
class RoutineBody;
class RunningRoutine;

/// What a routine yields: a wait made by the functions below, `nullptr` or a number (both wait one frame), another
/// routine, a task, or a handle to anything with `IsDone()`.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, EndOfFrame, FixedStep, Until, Nested };

    Wait() = default;
    Wait(std::nullptr_t) {}
    Wait(float number) : Number(number) {}
    Wait(const Routine& nested);
    Wait(const TaskBase& task);
    template <class T>
        requires requires(T& operation) { operation.IsDone(); }
    Wait(Ref<T> operation) : Wait(Until([operation] { return !operation || operation->IsDone(); })) {}

    static Wait Frame() { return {}; }
    /// Scaled time; at least one frame.
    static Wait Seconds(float seconds) { return {Kind::Seconds, seconds}; }
    static Wait RealSeconds(float seconds) { return {Kind::RealSeconds, seconds}; }
    static Wait EndOfFrame() { return {Kind::EndOfFrame, 0}; }
    static Wait FixedStep() { return {Kind::FixedStep, 0}; }
    static Wait Until(Callback<bool()> condition);

    Kind For = Kind::Frame;
    /// The seconds to wait, or the number that was yielded.
    float Number = 0;
    Callback<bool()> Condition;
    Ref<RoutineBody> Nested;

private:
    Wait(Kind kind, float number) : For(kind), Number(number) {}
};

/// The steps of a routine, whether a coroutine or a script supplies them.
class RoutineBody : public Object {
public:
    /// Runs to the next yield and sets `Current`. False at the end, and ever after an error.
    virtual bool MoveNext() = 0;

    Wait Current;
};

/// The result of a coroutine that uses `co_yield`. Nothing runs before the first `MoveNext`.
class Routine {
public:
    Routine() = default;
    explicit Routine(Ref<RoutineBody> body) : _body(std::move(body)) {}

    explicit operator bool() const { return static_cast<bool>(_body); }
    bool MoveNext() const { return _body && Ref(_body)->MoveNext(); }
    const Wait& Current() const { return _body->Current; }
    const Ref<RoutineBody>& Body() const { return _body; }

private:
    Ref<RoutineBody> _body;
};

/// A routine that a component has started.
class RunningRoutine : public Object {
public:
    RunningRoutine(Ref<Component> owner, const Routine& routine);

    bool IsDone() const { return _stack.IsEmpty(); }
    void Stop();

private:
    friend class RoutineScheduler;

    void Advance();
    void ResumeIfDue(Wait::Kind phase);
    bool IsDue(Wait::Kind phase);

    Ref<Component> _owner;
    List<Ref<RoutineBody>> _stack;
    Wait _wait;
    int _waitFrame = 0;
};

/// The frame loop's side of routines.
class RoutineScheduler {
public:
    static Ref<RunningRoutine> Start(Ref<Component> owner, const Routine& routine);
    /// `phase` is `Frame`, `FixedStep` or `EndOfFrame`.
    static void Resume(Wait::Kind phase);
    static void StopAll(const Component& owner);
    static void Reset();
};

namespace Detail {

class RoutinePromise {
public:
    template <class... Args>
    explicit RoutinePromise(Args&... args) : _owner(OwnerOf(args...)) {}

    Routine get_return_object();
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    std::suspend_always yield_value(Wait wait) {
        Yielded = std::move(wait);
        return {};
    }
    void return_void() {}
    void unhandled_exception() { Failure = std::current_exception(); }
    /// A routine waits by yielding.
    template <class T>
    void await_transform(T&&) = delete;

    Wait Yielded;
    std::exception_ptr Failure;

private:
    Handle _owner;
};

}  // namespace Detail

}  // namespace Engine

template <class... Args>
struct std::coroutine_traits<Engine::Routine, Args...>
    : Engine::Detail::CheckedCoroutine<Engine::Detail::RoutinePromise, Args...> {};
