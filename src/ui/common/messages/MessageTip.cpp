/*
 * Puts a prefab text under the root canvas, starts it transparent, and lets the frame updates fade
 * it in and then destroy it.
 */
#include "ui/common/messages/MessageTip.h"

#include "engine/ui/Canvas.h"
#include "foundation/layers/LayerManager.h"
#include "startup/assets/AssetBundleManager.h"
#include "ui/common/WidgetParts.h"

namespace App::UI::Common {

void MessageTip::Create(const std::string& message) {
    const auto tip = AssetBundleManager::Instance()->LoadAsset<GameObject>("ui/message", "MessageTip");
    if (tip)
        Instantiate(tip, LayerManager::Instance()->RootCanvas()->GetTransform())
            ->GetComponent<MessageTip>()
            ->Initialize(message);
}

void MessageTip::Initialize(const std::string& message) {
    SetTextKey(messageTxt, message);
    SetAlpha(0);
    _startAnim = true;
}

void MessageTip::Update() {
    if (!_startAnim) return;
    if (_timer > _animTime) return Destroy(GetGameObject());
    _timer += Time::DeltaTime();
    // Full alpha comes at half of _animTime: with 1 second, a timer of 0.25 gives 0.5 and a timer
    // of 0.5 gives 1. The rest is reading time.
    SetAlpha(2 * _timer / _animTime);
}

void MessageTip::SetAlpha(float alpha) {
    backgroundIcon->SetAlpha(alpha);
    messageTxt->SetAlpha(alpha);
}

}  // namespace App::UI::Common
