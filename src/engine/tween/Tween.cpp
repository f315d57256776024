// The clock of a tween, the time line of a sequence, and the list of all that run.
#include "engine/tween/Tween.h"

#include "engine/host/Guard.h"
#include "engine/host/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace Engine {

namespace {

/// Frame times are floats, so their sum may fall just short of a duration that is a whole number of frames.
constexpr double TimeTolerance = 1e-6;

List<TweenRef>& Running() {
    static List<TweenRef> tweens;
    return tweens;
}

/// A callback that throws must not keep a tween from ending, nor its waiters from waking.
void Notify(Action<> callback) {
    Guard([&] { callback.InvokeSafe(); });
}

void Forget() {
    Tweens::KillAll();
    Running().Clear();
}

const bool updatedEachFrame =
    World::AddStep(FramePhase::Tweens, [] { Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
const bool resetWithTheWorld = World::AddStep(FramePhase::Reset, Forget);

}  // namespace

Tween::Tween(float duration, Ease ease) : _duration(duration > 0 ? duration : 0), _ease(ease) {}

TweenRef Tween::SetEase(Ease ease) {
    _ease = ease;
    _curve.reset();
    return this;
}

TweenRef Tween::SetEaseCurve(Curve curve) {
    _curve = std::move(curve);
    return this;
}

TweenRef Tween::SetDelay(float seconds) {
    _delay = seconds > 0 ? seconds : 0;
    return this;
}

TweenRef Tween::SetLoops(int count, LoopType type) {
    _loops = count < 0 ? Endless : std::max(count, 1);
    _loopType = type;
    return this;
}

TweenRef Tween::SetTarget(Ref<Object> target) {
    _target.reset();
    if (target.Root()) _target = Weak<Object>(target);
    return this;
}

TweenRef Tween::SetId(std::string id) {
    _id = std::move(id);
    return this;
}

TweenRef Tween::SetUnscaled(bool unscaled) {
    _unscaled = unscaled;
    return this;
}

TweenRef Tween::SetAutoKill(bool autoKill) {
    _autoKill = autoKill;
    return this;
}

TweenRef Tween::SetRelative(bool relative) {
    _relative = relative;
    return this;
}

TweenRef Tween::SetSpeedBased(bool speedBased) {
    _speedBased = speedBased;
    return this;
}

TweenRef Tween::From(bool relative) {
    _relative = relative;
    if (!_killed && !_begun) MakeFrom();
    return this;
}

TweenRef Tween::OnStart(Action<> callback) {
    _onStart = std::move(callback);
    return this;
}

TweenRef Tween::OnUpdate(Action<> callback) {
    _onUpdate = std::move(callback);
    return this;
}

TweenRef Tween::OnComplete(Action<> callback) {
    _onComplete = std::move(callback);
    return this;
}

TweenRef Tween::OnKill(Action<> callback) {
    _onKill = std::move(callback);
    return this;
}

void Tween::Kill() {
    if (_killed) return;
    const TweenRef keep(this);
    _killed = true;
    _onStart = _onUpdate = _onComplete = nullptr;
    Release();
    Notify(std::exchange(_onKill, nullptr));
    EndWaits();
}

void Tween::Complete(bool withCallbacks) {
    if (_killed || _completed || _loops == Endless) return;
    const TweenRef keep(this);
    if (IsOrphaned()) return Kill();
    auto* sequence = dynamic_cast<TweenSequence*>(this);
    if (sequence && !withCallbacks) sequence->DropCallbacks();
    Seek(std::numeric_limits<double>::max());
}

Task<> Tween::Wait(CancellationToken token) {
    const Waiter waiter{{}, token};
    _waiters.Add(waiter);
    if (_killed || _completed) EndWaits();
    return waiter.Source.GetTask();
}

void Tween::EndWaits() {
    for (Waiter& waiter : std::exchange(_waiters, {})) {
        if (waiter.Token.IsCancellationRequested()) {
            waiter.Source.SetCancelled();
        } else {
            waiter.Source.SetResult();
        }
    }
}

bool Tween::IsOrphaned() const {
    return (_target && !*_target) || (_subject && !*_subject);
}

void Tween::Advance(float seconds) {
    const auto cancelled = [](const Waiter& waiter) { return waiter.Token.IsCancellationRequested(); };
    if (IsOrphaned() || _waiters.Any(cancelled)) return Kill();
    if (_paused || _completed) return;
    _elapsed += seconds;
    if (_elapsed + TimeTolerance >= _delay) Seek(_elapsed - _delay);
}

void Tween::Seek(double time) {
    if (!_begun) {
        _begun = true;
        Begin();
        if (_speedBased) _duration = _duration > 0 ? Distance() / _duration : 0;
        if (_onStart) Notify(_onStart);
    }
    const bool endless = _loops == Endless && !_nested;
    const bool atEnd = !endless && time + TimeTolerance >= TotalDuration();
    int loop = atEnd ? std::max(_loops, 1) - 1 : _loop;
    float progress = 1;
    if (!atEnd && _duration > 0) {
        const double passes = std::max(time, 0.0) / _duration;
        loop = static_cast<int>(std::min<double>(passes, Math::IntMax));
        progress = static_cast<float>(passes - loop);
    }
    if (loop > _loop) ApplyLoop(_loop, 1);
    if (loop > _loop && _loopType != LoopType::Yoyo && !_killed) Rewind();
    _loop = loop;
    ApplyLoop(loop, progress);
    if (_onUpdate) Notify(_onUpdate);
    if (!atEnd) _completed = false;
    if (atEnd && !_completed && !_killed) Finish();
}

void Tween::ApplyLoop(int loop, float progress) {
    if (_killed) return;
    if (_loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
    const float eased = _curve ? _curve->Evaluate(progress * _curve->Duration()) : Eased(_ease, progress);
    Apply(_loopType == LoopType::Incremental && CanIncrement() ? eased + static_cast<float>(loop) : eased);
}

void Tween::Finish() {
    _completed = true;
    Notify(_onComplete);
    if (_autoKill && !_nested) {
        Kill();
    } else {
        EndWaits();
    }
}

TweenSequence::TweenSequence() : Tween(0, Ease::Linear) {}

SequenceRef TweenSequence::Append(TweenRef tween) {
    _joinTime = _duration;
    return Join(std::move(tween));
}

SequenceRef TweenSequence::Join(TweenRef tween) {
    return Insert(_joinTime, std::move(tween));
}

SequenceRef TweenSequence::Insert(float time, TweenRef tween) {
    if (!tween || tween->_killed) return this;
    if (tween->_nested || tween == this) throw InvalidOperationError("the tween is in a sequence already");
    tween->_nested = true;
    const float start = time + tween->_delay;
    _duration = std::max(_duration, start + static_cast<float>(tween->TotalDuration()));
    AddStep({start, std::move(tween), {}});
    return this;
}

SequenceRef TweenSequence::AppendInterval(float seconds) {
    _duration += seconds > 0 ? seconds : 0;
    _joinTime = _duration;
    return this;
}

SequenceRef TweenSequence::AppendCallback(Action<> callback) {
    _joinTime = _duration;
    return InsertCallback(_duration, std::move(callback));
}

SequenceRef TweenSequence::InsertCallback(float time, Action<> callback) {
    _duration = std::max(_duration, time);
    AddStep({time, {}, std::move(callback)});
    return this;
}

SequenceRef TweenSequence::SetTarget(Ref<Object> target) {
    Tween::SetTarget(std::move(target));
    return this;
}

SequenceRef TweenSequence::SetId(std::string id) {
    Tween::SetId(std::move(id));
    return this;
}

SequenceRef TweenSequence::SetUnscaled(bool unscaled) {
    Tween::SetUnscaled(unscaled);
    return this;
}

void TweenSequence::AddStep(Step step) {
    int index = _steps.Count();
    while (index > 0 && _steps[index - 1].Time > step.Time) --index;
    _steps.Insert(index, std::move(step));
}

void TweenSequence::Apply(float progress) {
    const float to = Math::Clamp01(progress) * _duration;
    const float from = std::exchange(_cursor, to);
    if (to >= from) {
        MoveForward(from, to);
    } else {
        MoveBack(from, to);
    }
}

void TweenSequence::MoveForward(float from, float to) {
    // A step may kill the sequence, which empties the list.
    for (int i = 0; i < _steps.Count() && _steps[i].Time <= to; ++i) {
        const float start = _steps[i].Time;
        const TweenRef child = _steps[i].Child;
        if (!child) {
            if (start > from) Notify(_steps[i].Call);
        } else if (child->IsOrphaned()) {
            child->Kill();
        } else if (!child->_killed && !child->_completed) {
            child->Seek(to >= start + static_cast<float>(child->TotalDuration()) ? child->TotalDuration() : to - start);
        }
    }
}

void TweenSequence::MoveBack(float from, float to) {
    for (int i = _steps.Count() - 1; _steps.HasIndex(i); --i) {
        const float start = _steps[i].Time;
        const TweenRef child = _steps[i].Child;
        if (!child || !child->_begun || child->_killed || child->IsOrphaned() || start > from) continue;
        if (to >= start + child->TotalDuration()) continue;
        if (child->_duration > 0) child->Seek(std::max(to - start, 0.0f));
        if (to < start) {
            child->Rewind();
            child->_completed = false;
        }
    }
}

void TweenSequence::Rewind() {
    MoveBack(std::exchange(_cursor, BeforeStart), BeforeStart);
}

void TweenSequence::DropCallbacks() {
    for (Step& step : _steps) {
        step.Call = nullptr;
        if (!step.Child) continue;
        step.Child->_onComplete = nullptr;
        if (const SequenceRef inner = As<TweenSequence>(step.Child)) inner->DropCallbacks();
    }
}

void TweenSequence::Release() {
    for (const Step& step : std::exchange(_steps, {})) {
        if (step.Child) step.Child->Kill();
    }
}

TweenRef Tweens::Start(TweenRef tween, const Ref<Object>& subject) {
    if (subject.Root()) tween->_target = tween->_subject = Weak<Object>(subject);
    Running().Add(tween);
    return tween;
}

List<TweenRef> Tweens::BoundTo(const Ref<Object>& target) {
    if (!target.Root()) return {};
    return Running().Where([&](const TweenRef& tween) {
        return !tween->_killed && !tween->_nested && tween->_target && *tween->_target == target;
    });
}

void Tweens::Kill(const Ref<Object>& target, bool complete) {
    for (const TweenRef& tween : BoundTo(target)) {
        if (complete) tween->Complete();
        tween->Kill();
    }
}

void Tweens::Complete(const Ref<Object>& target, bool withCallbacks) {
    for (const TweenRef& tween : BoundTo(target)) tween->Complete(withCallbacks);
}

void Tweens::Pause(const Ref<Object>& target) {
    for (const TweenRef& tween : BoundTo(target)) tween->Pause();
}

void Tweens::Play(const Ref<Object>& target) {
    for (const TweenRef& tween : BoundTo(target)) tween->Play();
}

bool Tweens::IsTweening(const Ref<Object>& target) {
    return BoundTo(target).Any([](const TweenRef& tween) { return !tween->_completed; });
}

void Tweens::KillById(const std::string& id) {
    if (id.empty()) return;
    const auto matches = [&](const TweenRef& tween) { return !tween->_nested && tween->_id == id; };
    for (const TweenRef& tween : Running().Where(matches)) tween->Kill();
}

void Tweens::KillAll() {
    for (const TweenRef& tween : List<TweenRef>(Running())) tween->Kill();
}

int Tweens::ActiveCount() {
    return Running().CountIf([](const TweenRef& tween) { return !tween->_killed && !tween->_nested; });
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    List<TweenRef>& tweens = Running();
    // Tweens made during the update wait for the next one.
    for (int i = 0, count = tweens.Count(); i < count; ++i) {
        const TweenRef tween = tweens[i];
        if (tween->_killed || tween->_nested) continue;
        if (!Guard([&] { tween->Advance(tween->_unscaled ? unscaledDeltaTime : deltaTime); })) tween->Kill();
    }
    tweens.RemoveAll([](const TweenRef& tween) { return tween->_killed || tween->_nested; });
}

}  // namespace Engine
