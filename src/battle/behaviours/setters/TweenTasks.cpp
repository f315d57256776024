// Tasks that move, turn and scale scene objects over time.
#include "battle/behaviours/setters/TweenTasks.h"

namespace App::GamePlay::Behaviors {

namespace {

// Builds tweens from a type and an end value and ties their lives to the tree in two ways.
// `TweenAnimationBase` lists the tweens added at the start, and `Play` configures them and hooks
// up callbacks that move the two counters which `OnUpdate` compares. `BackgroundTweenTask` holds
// one handle, which the next start replaces and the end of the tree kills. Subclasses must add
// their tweens before they call `Play`, because it takes the total from the list.
Vector3 PresentValue(TweenAnimationType type, const Transform& transform) {
    switch (type) {
        case TweenAnimationType::Move: return transform.Position();
        case TweenAnimationType::LocalMove: return transform.LocalPosition();
        case TweenAnimationType::Rotate: return transform.EulerAngles();
        case TweenAnimationType::LocalRotate: return transform.LocalEulerAngles();
        case TweenAnimationType::Scale: return transform.LocalScale();
        default: return {};
    }
}

// Must match `PresentValue` case by case: `TweenTransformGroup` fills the axes that stay fixed
// from there, so both have to use the same space, world or local. `None` gives an empty handle,
// which callers have to expect.
TweenRef MakeTween(TweenAnimationType type, const Ref<Transform>& transform, Vector3 end, float seconds,
                   RotateMode mode) {
    switch (type) {
        case TweenAnimationType::Move: return Tweens::Move(transform, end, seconds);
        case TweenAnimationType::LocalMove: return Tweens::LocalMove(transform, end, seconds);
        case TweenAnimationType::Rotate: return Tweens::Rotate(transform, end, seconds, mode);
        case TweenAnimationType::LocalRotate: return Tweens::LocalRotate(transform, end, seconds, mode);
        case TweenAnimationType::Scale: return Tweens::Scale(transform, end, seconds);
        default: return nullptr;
    }
}

void SetPaused(const TweenRef& tween, bool paused) {
    paused ? tween->Pause() : tween->Play();
}

}  // namespace

// With one tween, 0 < 1 keeps the task running, and its completion makes that 1 < 1 and ends the
// wait. A kill before completion ends it too, since the total drops to 0. With no tween listed the
// task succeeds at once.
TreeStatus TweenAnimationBase::OnUpdate() {
    return ReturnUntilFound && _completedTweens < _totalTweens ? TreeStatus::Running : TreeStatus::Success;
}

void TweenAnimationBase::OnEnd() {
    if (ReturnUntilFound) return ClearTweens();
    // Only the handles are dropped, so the tweens play on, out of reach of `OnPause` and
    // `ClearTweens`.
    _tweens.Clear();
    _completedTweens = _totalTweens = 0;
}

void TweenAnimationBase::OnPause(bool paused) {
    for (const TweenRef& tween : _tweens) SetPaused(tween, paused);
}

void TweenAnimationBase::AddTween(const TweenRef& tween) {
    if (tween) _tweens.Add(tween);
}

void TweenAnimationBase::RemoveTween(const Tween* tween) {
    const int index = _tweens.FindIndex([tween](const TweenRef& listed) { return listed.Get() == tween; });
    // Reached when a tween is killed after the list was emptied; the total then no longer includes
    // it and must stay as it is.
    if (index < 0) return;
    _tweens.RemoveAt(index);
    --_totalTweens;
}

void TweenAnimationBase::Play() {
    _completedTweens = 0;
    _totalTweens = _tweens.Count();
    // Loops over a copy, because a kill callback takes its tween out of `_tweens`.
    for (const TweenRef& tween : List(_tweens)) {
        isFrom ? tween->From(isRelative) : tween->SetRelative(isRelative);
        tween->SetDelay(delay)->SetLoops(loops, loopType)->SetAutoKill(autoKill);
        // The weak binding keeps a tween that outlives the task from calling into it. The raw
        // pointer is only compared, never followed, and capturing it does not make the tween own
        // itself.
        tween->OnKill(BindWeak(this, [this, killed = tween.Get()] { RemoveTween(killed); }));
        tween->SetSpeedBased(isSpeedBased);
        easeType == Ease::Custom ? tween->SetEaseCurve(customEase) : tween->SetEase(easeType);
        tween->SetUnscaled(isIndependentUpdate);
        tween->OnComplete(BindWeak(this, &TweenAnimationBase::OnTweenComplete));
        tween->Play();
    }
}

void TweenAnimationBase::ClearTweens() {
    // The list is emptied before the first kill. Each kill calls back into `RemoveTween`, which
    // then finds nothing and leaves both the loop and the counters alone.
    for (const TweenRef& tween : std::exchange(_tweens, {})) {
        if (tween->IsActive()) tween->Kill();
    }
    _completedTweens = _totalTweens = 0;
}

void TweenTransform::OnStart() {
    const Ref<Transform> transform = GetDefaultGameObject(target)->GetTransform();
    AddTween(MakeTween(animationType, transform, endValueV3, duration, optionalRotationMode));
    Play();
}

void BackgroundTweenTask::OnPause(bool paused) {
    if (_tween) SetPaused(_tween, paused);
}

void BackgroundTweenTask::Replace(TweenRef tween) {
    if (_tween) _tween->Kill();
    _tween = std::move(tween);
}

void TweenTransformGroup::OnStart() {
    if (!targets || targets->IsEmpty()) {
        CreateTween(target);
        return;
    }
    const SequenceRef sequence = Tweens::Sequence()->AppendInterval(0);
    for (const Ref<GameObject>& object : *targets) sequence->Join(CreateTween(object));
    Replace(sequence);
}

TweenRef TweenTransformGroup::CreateTween(const Ref<GameObject>& object) const {
    // An object that is active itself but sits under an inactive parent is left out as well.
    if (!object || !object->ActiveInHierarchy()) return nullptr;
    const Vector3 end = EndValue(PresentValue(animationType, *object->GetTransform()));
    const TweenRef tween = MakeTween(animationType, object->GetTransform(), end, duration, optionalRotationMode);
    return tween ? tween->SetTarget(object) : nullptr;
}

// Axes not named by `ChangeType` keep their value from the start of the tween. For a present value
// of (1, 2, 3) and an end of (9, 8, 7), `XZ` gives (9, 2, 7).
Vector3 TweenTransformGroup::EndValue(Vector3 present) const {
    const Vector3 end = endValueV3;
    switch (ChangeType) {
        case ValueChangeType::XYZ: return end;
        case ValueChangeType::XY: return {end.x, end.y, present.z};
        case ValueChangeType::XZ: return {end.x, present.y, end.z};
        case ValueChangeType::YZ: return {present.x, end.y, end.z};
        case ValueChangeType::X: return {end.x, present.y, present.z};
        case ValueChangeType::Y: return {present.x, end.y, present.z};
        case ValueChangeType::Z: return {present.x, present.y, end.z};
    }
    // Reached only with a number outside the enum; the end then equals the present value.
    return present;
}

void TweenPath::OnStart() {
    // The points are read once, so later changes to the shared variables do not bend a path under
    // way.
    const List<Vector3> points = path.Select([](const SharedVector3& point) { return point.Value(); });
    Replace(Tweens::Path(target->GetTransform(), points, duration, pathType));
}

}  // namespace App::GamePlay::Behaviors
