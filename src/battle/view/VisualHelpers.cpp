// Small components of effect and unit templates.
#include "battle/view/VisualHelpers.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/extend/EngineExtend.h"

namespace App::GamePlay {

// Shows and hides effect objects by a fill value, a timer or a level. The bar stores no value: the
// x scale of its transform is the state, and a check in each frame reads it back to decide whether
// the sprites show. The timed group waits for a call to play, then runs its delay and duration on
// one timer.
void ProgressBar::SetValue(float value) {
    EngineExtend::SetScaleX(ProgressExcutator, value / (MaxValue - MinValue) * MaxScale);
}

// With the default `MaxScale` of 1.5, a value of 0.5 is stored as a scale of 0.75 and comes back
// here as 0.5.
float ProgressBar::GetPercent() const {
    return ProgressExcutator->LocalScale().x / MaxScale;
}

void ProgressBar::Awake() {
    if (StartVisibleFalse) Show(false);
}

void ProgressBar::Update() {
    const float percent = GetPercent();
    Show(percent > 0 && percent < 1);
}

void ProgressBar::Show(bool shown) {
    SrBackGround->SetEnabled(shown);
    SrProgress->SetEnabled(shown);
}

void BoomVFXController::Play() {
    _timer = 0;
    _startTimer = true;
    _hasShow = false;
}

void BoomVFXController::Update() {
    if (!_startTimer) return;
    _timer += Time::DeltaTime();
    if (_timer >= _delayTime && !_hasShow) Show(true);
    // With a delay of 0.5 and a duration of 1, the group appears at 0.5 and goes at 1.5, both
    // counted from `Play`.
    if (_timer < _duration + _delayTime) return;
    _startTimer = false;
    _timer = 0;
    Show(false);
}

void BoomVFXController::Show(bool shown) {
    _hasShow = shown;
    for (const Ref<GameObject>& effect : _vfxList) effect->SetActive(shown);
}

void VFXController::Awake() {
    for (const VFXData& entry : _vfxList) entry.ShowObject->SetActive(false);
}

void VFXController::SetValue(int level) {
    bool found = false;
    // Runs backwards so that the last match wins: for levels 1, 3, 5 and a `level` of 4, the entry
    // of 3 shows alone. This gives the highest one only if the list ascends.
    for (int i = _vfxList.Count() - 1; i >= 0; --i) {
        const bool shown = !found && _vfxList[i].Level <= level;
        _vfxList[i].ShowObject->SetActive(shown);
        found |= shown;
    }
}

void VFXController::SetProgress(int level) {
    for (const VFXData& entry : _vfxList) entry.ShowObject->SetActive(level >= entry.Level);
}

void PlaySkeletonAnimOnEnabled::OnEnable() {
    if (!_skeletonAnimation)
        _skeletonAnimation = skeletonAnimation ? skeletonAnimation : GetComponent<SkeletonAnimation>();
    if (_skeletonAnimation) _skeletonAnimation->State()->SetAnimation(0, animationName, loop);
}

}  // namespace App::GamePlay
