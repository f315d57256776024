/*
 * Answers presses with scale tweens and a click sound. The button animations listen to a button's
 * pointer lists and pair each ClickDown with a later ClickUp through `_tweenPlay`, while ClickZoom
 * takes pointer events directly and keeps its own flag.
 */
#include "foundation/widgets/PressFeedback.h"

#include "engine/tween/Tweens.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/widgets/Button.h"

namespace Oxbow::UI::TweenAni {

void ButtonClickAnimationBase::ClickDownBase() {
    if (!Answers()) return;
    _tweenPlay = true;
    ClickDown();
}

void ButtonClickAnimationBase::ClickUpBase() {
    // A release without an answered press does nothing, so ClickUp never runs twice for one press.
    if (!_tweenPlay || !Answers()) return;
    _tweenPlay = false;
    ClickUp();
}

void ButtonClickAnimationBase::Awake() {
    _initScale = GetTransform()->LocalScale();
    if (!_button) _button = GetComponent<Button>();
    _button->AddPointerDown(BindWeak(this, &ButtonClickAnimationBase::ClickDownBase));
    _button->AddPointerUp(BindWeak(this, &ButtonClickAnimationBase::ClickUpBase));
}

void ButtonClickAnimationBase::OnDisable() {
    // A widget disabled while pressed may get no release, so the press is ended here, without
    // asking Answers.
    if (std::exchange(_tweenPlay, false)) ClickUp();
}

void ButtonClickAnimationBase::OnDestroy() {
    Tweens::Kill(GetTransform());
}

bool ButtonClickAnimationBase::Answers() const {
    return _button->Interactable() || _button->HasRegisterUnClick();
}

void ButtonClickBlendableScale::ClickDown() {
    // Each press starts from the resting scale, even if an earlier tween is unfinished. A resting
    // scale of 1 shrinks to 1 - 0.1 = 0.9 on each axis.
    GetTransform()->SetLocalScale(_initScale);
    Tweens::Scale(GetTransform(), _initScale + Vector3::One * _scale, _delay)->SetId("ButtonClickBlendableScale_Down");
}

void ButtonClickBlendableScale::ClickUp() {
    Tweens::Scale(GetTransform(), _initScale, _delay)->SetId("ButtonClickBlendableScale_Up");
}

}  // namespace Oxbow::UI::TweenAni

void ClickZoom::Zoom() {
    if (std::exchange(_zoomed, true)) return;
    Tweens::Kill(GetTransform());
    Tweens::ScaleBy(GetTransform(), Vector3::One * _zoomScale, _duration);
}

void ClickZoom::Reset() {
    // A release and a pointer exit both lead here; whichever comes second finds the flag cleared
    // and starts no second tween.
    if (!std::exchange(_zoomed, false)) return;
    Tweens::Kill(GetTransform());
    Tweens::Scale(GetTransform(), Vector3::One, _duration);
}

void ButtonClickPlayAudio::Awake() {
    if (!_button) _button = GetComponent<Oxbow::UI::Button>();
    _button->AddClick(BindWeak(this, &ButtonClickPlayAudio::Play));
}

void ButtonClickPlayAudio::Play() {
    // Mends a crash and lost sound settings: before the audio step the player models may not exist to wake it with.
    if (!IsServiceLive<AudioManager>()) return;
    AudioManager::Instance()->PlaySound(_audioName);
}
