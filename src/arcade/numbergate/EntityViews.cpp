/*
 * Shows a pooled enemy's or bottle's hit points and its answer to hits, with tweens that each sit
 * in a handle of the view. The label counts, the material flashes and, for an enemy, shakes and an
 * effect are added. Disabling the view stops the tweens, and `LoadView` or `SetInfo` puts back
 * what a stopped one may have left half done.
 */
#include "arcade/numbergate/EntityViews.h"

#include "arcade/numbergate/Support.h"
#include "engine/render/Material.h"

namespace App::Arcade::NumberGate {

namespace {

constexpr const char* FlashProperty = "_Black";
constexpr float HitSeconds = 0.2f;
constexpr float FlashSeconds = 0.16f;
constexpr Vector3 Tilt{-30, 0, 0};

void Stop(TweenRef& tween) {
    if (tween) std::exchange(tween, nullptr)->Kill();
}

void Flash(TweenRef& tween, float peak, Action<float> show) {
    Stop(tween);
    // Two yoyo loops go up to the peak and back to 0, so the flash takes twice `FlashSeconds`,
    // 0.32 seconds.
    tween = Tweens::Float(0, peak, FlashSeconds, std::move(show))->SetLoops(2, LoopType::Yoyo);
}

void ShakeUnlessShaking(TweenRef& tween, const Ref<Transform>& target, float strength) {
    // A second shake on top would start from a scale already disturbed.
    if (!tween || !tween->IsPlaying()) tween = Tweens::ShakeScale(target, HitSeconds, {strength, strength, 0});
}

/// Counts the label from what it shows to `hp`.
void CountHp(TweenRef& tween, int from, int hp, Action<int> show) {
    Stop(tween);
    tween = Tweens::Int(from, hp, HitSeconds, std::move(show))->SetEase(Ease::Linear);
}

void ShowOn(const Ref<WorldText>& label, int& shown, int hp) {
    // Stored at each step of a count, so a hit that comes at 90 on the way from 100 to 80 counts
    // on from 90.
    shown = hp;
    if (label) label->SetText(ToText(hp));
}

}  // namespace

void EnemyView::LoadView(const Ref<Transform>& parent, Vector2 position, int hp, float scale) {
    GetTransform()->SetParent(parent, false);
    GetTransform()->SetLocalScale(Vector3::One * scale);
    GetTransform()->SetLocalEulerAngles(Tilt);
    MoveTo(position);
    Lighten(Color::Clear);
    if (!_hitEffect) _hitEffect = Detail::LoadTemplate(HitEffPath);
    if (_hpText) _hpText->GetTransform()->SetLocalScale(Vector3::One);
    ShowHp(hp);
}

void EnemyView::ShowHp(int hp) {
    ShowOn(_hpText, _prevHp, hp);
}

void EnemyView::Hit(Vector2 hitPos, int hp) {
    if (_hpText) {
        // Leaves `_prevHp` alone, since the count below starts from it.
        _hpText->SetText(ToText(hp));
        ShakeUnlessShaking(_tween, _hpText->GetTransform(), 0.2f);
    }
    CountHp(_tweenHp, _prevHp, hp, BindWeak(this, &EnemyView::ShowHp));
    ShakeUnlessShaking(_tweenScale, GetTransform(), 0.3f);
    // Under the view's parent, so the effect doesn't depend on a view that may go back to the
    // pool.
    Detail::PlayEffect(_hitEffect, GetTransform()->Parent(), hitPos, 1);
    Flash(_tweenFade, 0.7f, BindWeak(this, [this](float light) { Lighten({light, light, light, 1}); }));
}

void EnemyView::Lighten(Color color) const {
    if (_skeleton && _skeleton->GetMaterial()->HasProperty(FlashProperty))
        _skeleton->GetMaterial()->SetColor(FlashProperty, color);
}

void EnemyView::OnDisable() {
    for (TweenRef* tween : {&_tween, &_tweenHp, &_tweenScale, &_tweenFade}) Stop(*tween);
}

// Pass false for a view fresh from the pool: `_prevHp` still holds the number of its last use.
void BottleView::SetHp(int hp, bool doAnimation) {
    if (!doAnimation) return ShowHp(hp);
    CountHp(_hpTween, _prevHp, hp, BindWeak(this, &BottleView::ShowHp));
}

void BottleView::ShowHp(int hp) {
    ShowOn(_hpText, _prevHp, hp);
}

void BottleView::SetInfo(const Ref<GameObject>& buffEffect, const Ref<Sprite>& sprite) {
    _buffEffect = Detail::Take(buffEffect, _buffNode);
    _buffEffect->GetTransform()->SetLocalRotation(Quaternion::Identity);
    _bottleRenderer->SetSprite(sprite);
    Whiten(0);
}

void BottleView::OnHit() {
    Flash(_fadeTween, 0.5f, BindWeak(this, &BottleView::Whiten));
}

void BottleView::Whiten(float amount) const {
    _bottleRenderer->GetMaterial()->SetColor(FlashProperty, {1, 1, 1, amount});
}

void BottleView::OnDisable() {
    Whiten(0);
    Stop(_hpTween);
    // Forgotten as it is returned, so a second disable can't give the same effect back twice.
    Detail::GiveBack(std::exchange(_buffEffect, nullptr));
    Stop(_fadeTween);
}

}  // namespace App::Arcade::NumberGate
