// Values that change over time, and sequences of them. `Tweens.h` makes them.
#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Curve.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"

namespace Engine {

class Tween;
class TweenSequence;

using TweenRef = Ref<Tween>;
using SequenceRef = Ref<TweenSequence>;

enum class LoopType { Restart, Yoyo, Incremental };

/// Plays from the next tween update on, so it can be set up after it is made, and never completes on creation.
/// It runs on inactive objects, and is killed quietly once its target or the thing it changes is destroyed.
/// The start value is read when it begins to move, after its delay.
class Tween : public Object {
public:
    static constexpr int Endless = -1;

    /// A tween's default is `OutQuad`, a sequence's `Linear`.
    TweenRef SetEase(Ease ease);
    TweenRef SetEaseCurve(Curve curve);
    TweenRef SetDelay(float seconds);
    /// `count` may be `Endless`, except inside a sequence, where that counts as 1.
    TweenRef SetLoops(int count, LoopType type = LoopType::Restart);
    /// The object by which `Tweens::Kill`, `Pause` and the others find this tween.
    TweenRef SetTarget(Ref<Object> target);
    TweenRef SetId(std::string id);
    /// Runs on real time.
    TweenRef SetUnscaled(bool unscaled = true);
    /// Without it a completed tween stays active until it is killed.
    TweenRef SetAutoKill(bool autoKill = true);
    /// Takes the end value as an offset from the start value.
    TweenRef SetRelative(bool relative = true);
    /// Takes the duration as a speed, in units a second.
    TweenRef SetSpeedBased(bool speedBased = true);
    /// Jumps to the end value at once and runs back to the present one; `relative` takes it as an offset.
    TweenRef From(bool relative = false);

    // Each replaces the callback set before.
    TweenRef OnStart(Action<> callback);
    TweenRef OnUpdate(Action<> callback);
    TweenRef OnComplete(Action<> callback);
    TweenRef OnKill(Action<> callback);

    void Play() { _paused = false; }
    void Pause() { _paused = true; }
    /// Stops where it is, without the completion callback.
    void Kill();
    /// Jumps to the end and runs the completion callback; `withCallbacks` also runs those inside a sequence.
    /// Does nothing to an endless tween.
    void Complete(bool withCallbacks = false);

    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return !_killed && !_paused && !_completed; }
    bool IsComplete() const { return _completed; }
    /// Of one loop.
    float Duration() const { return _duration; }

    /// Ends when the tween completes or is killed. Cancelling `token` kills it and ends the wait with cancellation.
    /// `co_await tween` is the same without a token.
    Task<> Wait(CancellationToken token = {});

protected:
    Tween(float duration, Ease ease);

    /// Reads the start value. Called once, before the first `Apply`.
    virtual void Begin() {}
    /// `progress` is eased, and past 1 in the later loops of an incremental tween.
    virtual void Apply(float progress) = 0;
    /// Called between two loops that run the same way, and when a sequence around it starts over.
    virtual void Rewind() {}
    virtual void MakeFrom() {}
    virtual bool CanIncrement() const { return true; }
    /// How far the value travels; known after `Begin`.
    virtual float Distance() const { return 0; }
    /// Lets go of everything that could hold a cycle.
    virtual void Release() {}

    float _duration;
    bool _relative = false;

private:
    friend class TweenSequence;
    friend class Tweens;

    struct Waiter {
        TaskSource<> Source;
        CancellationToken Token;
    };

    bool IsOrphaned() const;
    double TotalDuration() const { return static_cast<double>(_duration) * std::max(_loops, 1); }
    void Advance(float seconds);
    void Seek(double time);
    void ApplyLoop(int loop, float progress);
    void Finish();
    void EndWaits();

    double _elapsed = 0;
    float _delay = 0;
    int _loops = 1;
    int _loop = 0;
    LoopType _loopType = LoopType::Restart;
    Ease _ease;
    std::optional<Curve> _curve;
    std::string _id;
    std::optional<Weak<Object>> _target;
    std::optional<Weak<Object>> _subject;
    Action<> _onStart, _onUpdate, _onComplete, _onKill;
    List<Waiter> _waiters;
    bool _unscaled = false, _autoKill = true, _speedBased = false;
    bool _begun = false, _paused = false, _completed = false, _killed = false, _nested = false;
};

/// Tweens and callbacks on one time line. A tween that is added belongs to the sequence from then on: set it up
/// first; killing or pausing by its target no longer reaches it. An empty tween handle is ignored.
class TweenSequence final : public Tween {
public:
    TweenSequence();

    SequenceRef Append(TweenRef tween);
    /// Starts together with the tween appended last, or after the interval or callback if one came since.
    SequenceRef Join(TweenRef tween);
    SequenceRef Insert(float time, TweenRef tween);
    SequenceRef AppendInterval(float seconds);
    SequenceRef AppendCallback(Action<> callback);
    SequenceRef InsertCallback(float time, Action<> callback);

    // The settings that usually come before the steps, so that a chain of calls stays a sequence.
    SequenceRef SetTarget(Ref<Object> target);
    SequenceRef SetId(std::string id);
    SequenceRef SetUnscaled(bool unscaled = true);

private:
    friend class Tween;

    static constexpr float BeforeStart = -1;

    struct Step {
        float Time;
        TweenRef Child;
        Action<> Call;
    };

    void Apply(float progress) override;
    void Rewind() override;
    bool CanIncrement() const override { return false; }
    void Release() override;
    void DropCallbacks();
    void AddStep(Step step);
    void MoveForward(float from, float to);
    void MoveBack(float from, float to);

    List<Step> _steps;
    float _joinTime = 0;
    float _cursor = BeforeStart;
};

inline Detail::TaskAwaiter<void> operator co_await(const TweenRef & tween) {
    return {tween->Wait()};
}

inline Detail::TaskAwaiter<void> operator co_await(const SequenceRef & sequence) {
    return {sequence->Wait()};
}

}  // namespace Engine
