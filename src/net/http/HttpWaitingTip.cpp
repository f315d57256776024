/*
 * Shows one shared tip in two states, a waiting mask and a reconnect panel. `Open` starts a timed
 * sequence that brings up the sign and later closes the tip. `Reconnect` stops it and shows the
 * panel, whose buttons either start the waiting again and call the retry, or call the close
 * callback and hide everything. Sequences and fades carry one tween id, so each change of state
 * first kills what the last one left running.
 */
#include "net/http/HttpWaitingTip.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/widgets/Button.h"

namespace HttpLibrary::UI {

namespace {

constexpr const char* WaitingTipAniName = "HttpWaitingTip_ShowClose";
constexpr float FadeSeconds = 0.3f;

// Weak, so this does not keep the tip alive; once it is destroyed, `Shared` loads another.
Weak<HttpWaitingTip> _instance;

}  // namespace

Ref<HttpWaitingTip> HttpWaitingTip::Shared() {
    if (!_instance)
        _instance =
            LayerManager::Instance()->LoadContent<HttpWaitingTip>(LayerId::Waiting, "ui/network/HttpWaitingTip");
    return _instance;
}

Ref<HttpWaitingTip> HttpWaitingTip::Open(float showDelay, float destroyDelay) {
    const auto tip = Shared();
    tip->Initialize(showDelay, destroyDelay);
    return tip;
}

void HttpWaitingTip::Close() {
    if (_instance) _instance->Hide();
}

void HttpWaitingTip::Reconnect(const Action<>& reconnectCallback, const Action<>& closeCallback) {
    const auto tip = Shared();
    tip->_onReconnect = reconnectCallback;
    tip->_onClose = closeCallback;
    tip->InitReconnect();
}

void HttpWaitingTip::SetReconnectCallback(Action<> reconnectCallback, Action<> closeCallback) {
    if (!_instance) return;
    _instance->_onReconnect = std::move(reconnectCallback);
    _instance->_onClose = std::move(closeCallback);
}

void HttpWaitingTip::SetReconnectWaitingTime(float seconds) {
    _reconnectDelay = seconds;
    // A wait of 0 or less is only stored and leaves the running sequence alone.
    if (seconds <= 0) return;
    StopAnimations();
    Tweens::Sequence()
        ->AppendInterval(seconds)
        ->AppendCallback(BindWeak(this, &HttpWaitingTip::InitReconnect))
        ->SetId(WaitingTipAniName);
}

void HttpWaitingTip::Awake() {
    // The loaded alpha is the fade's target, so it must be read before `Initialize` sets the mask
    // to 0.
    _fMaskAlpha = _maskImg->Alpha();
    _reconnectBtn->AddClick(BindWeak(this, &HttpWaitingTip::ClickReconnect));
    _closeBtn->AddClick(BindWeak(this, &HttpWaitingTip::ClickClose));
}

void HttpWaitingTip::Initialize(float showDelay, float destroyDelay) {
    _showDelay = showDelay;
    _destroyDelay = destroyDelay;
    StopAnimations();
    _maskImg->SetAlpha(0);
    GetGameObject()->SetActive(true);
    _waitObj->SetActive(false);
    _reconnectObj->SetActive(false);

    const auto sequence = Tweens::Sequence();
    sequence->SetId(WaitingTipAniName);
    if (showDelay >= 0) {
        sequence->AppendInterval(showDelay)->AppendCallback(BindWeak(this, [this] {
            _waitObj->SetActive(true);
            Dim();
        }));
    }
    // The delays add up: 2 and 30 show the sign at 2 seconds and close at 32. With a negative
    // `showDelay` the close counts from the start, and with a negative `destroyDelay` the mask
    // stays until something closes it.
    if (destroyDelay >= 0) sequence->AppendInterval(destroyDelay)->AppendCallback(&HttpWaitingTip::Close);
}

void HttpWaitingTip::InitReconnect() {
    StopAnimations();
    GetGameObject()->SetActive(true);
    _waitObj->SetActive(false);
    _reconnectObj->SetActive(true);
    Dim();
}

void HttpWaitingTip::Hide() {
    StopAnimations();
    GetGameObject()->SetActive(false);
    _onReconnect = _onClose = nullptr;
}

void HttpWaitingTip::Dim() {
    Tweens::Fade(_maskImg, _fMaskAlpha, FadeSeconds)->SetId(WaitingTipAniName);
}

void HttpWaitingTip::StopAnimations() {
    Tweens::KillById(WaitingTipAniName);
}

void HttpWaitingTip::ClickReconnect() {
    // Mends a crash and lost sound settings: before the audio step the player models may not exist to wake it with.
    if (IsServiceLive<AudioManager>()) AudioManager::Instance()->PlaySound("Main_Click");
    // The waiting starts before the callback, so a `Close` or `Open` made by the callback has the
    // last word.
    Initialize(_showDelay, _destroyDelay);
    if (_reconnectDelay >= 0) SetReconnectWaitingTime(_reconnectDelay);
    // A copy, since the callback may call `Close`, and `Hide` would empty the member while it
    // runs.
    const Action<> onReconnect = _onReconnect;
    onReconnect.InvokeSafe();
}

void HttpWaitingTip::ClickClose() {
    // Mends a crash and lost sound settings: before the audio step the player models may not exist to wake it with.
    if (IsServiceLive<AudioManager>()) AudioManager::Instance()->PlaySound("Main_Click");
    const Action<> onClose = _onClose;
    onClose.InvokeSafe();
    Close();
}

}  // namespace HttpLibrary::UI
