#include "foundation/layers/PopupLayerContent.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/extend/EngineExtend.h"

namespace Oxbow::UI::Layer {

namespace {

constexpr float MaskInSeconds = 0.15f;
constexpr float BodyInSeconds = 0.18f;
constexpr float MaskOutSeconds = 0.08f;
constexpr float BodyOutSeconds = 0.1f;

}  // namespace

void PopupLayerContent::OnShown() {
    // Mends a crash and lost sound settings: before the audio step the player models may not exist to wake it with.
    if (IsServiceLive<AudioManager>()) AudioManager::Instance()->PlaySound("UI_Open");
    // Mends a mask left faint for good: a fade cut short has not reached the alpha that the mask is meant to have.
    const bool wasFading = _sequence && _sequence->IsPlaying();
    KillSequence();
    const SequenceRef opening = _sequence = Tweens::Sequence();
    GetGameObject()->SetActive(true);

    if (_imageMask) {
        if (!wasFading) _maskAlpha = _imageMask->GetColor().a;
        EngineExtend::SetAlpha(_imageMask, 0.0f);
        opening->Append(Tweens::Fade(_imageMask, _maskAlpha, MaskInSeconds));
    }
    if (_rootTrans) {
        Tweens::Kill(_rootTrans);
        EngineExtend::SetScale(_rootTrans, 0);
        opening->Join(Tweens::Scale(_rootTrans, 1.0f, BodyInSeconds)->SetEase(Ease::OutBack));
    }
}

void PopupLayerContent::OnClose() {
    KillSequence();
    _sequence = Tweens::Sequence();
    if (_imageMask) {
        _sequence->Append(Tweens::Fade(_imageMask, 0, MaskOutSeconds));
        _imageMask->SetRaycastTarget(false);
    }
    if (_rootTrans) {
        Tweens::Kill(_rootTrans);
        _sequence->Join(Tweens::Scale(_rootTrans, 0.0f, BodyOutSeconds)->SetEase(Ease::InBack));
    }
    // Mends a popup left on screen for good when its tweens are killed meanwhile: no controller holds it any more.
    const Action<> destroy = BindWeak(this, [this] { Destroy(GetGameObject()); });
    _sequence->AppendCallback(destroy)->OnKill(destroy);
}

void PopupLayerContent::OnDestroy() {
    KillSequence();
}

void PopupLayerContent::KillSequence() {
    if (const SequenceRef running = std::exchange(_sequence, nullptr)) running->OnKill({})->Kill();
}

}  // namespace Oxbow::UI::Layer
