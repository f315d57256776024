// The mask that blocks touches while the game waits, and the panel that offers a retry.
#pragma once

#include "foundation/layers/LayerContent.h"

namespace Engine {
class Image;
}

namespace Oxbow::UI {
class Button;
}

namespace HttpLibrary::UI {

/// There is one for the whole game, and any caller's `Close` ends it for all, also a mask that another caller opened
/// to close by itself later and the reconnect panel, whose callbacks it drops. `Open` always starts the waiting again.
class HttpWaitingTip : public LayerContent {
public:
    static constexpr float Never = -1;

    /// Blocks touches at once, shows the waiting sign after `showDelay`, and closes `destroyDelay` after that.
    static Ref<HttpWaitingTip> Open(float showDelay, float destroyDelay);
    static void Close();
    /// The panel carries the callbacks of its latest caller only.
    static void Reconnect(const Action<>& reconnectCallback, const Action<>& closeCallback);
    /// Replaces the panel's callbacks.
    static void SetReconnectCallback(Action<> reconnectCallback, Action<> closeCallback);

    /// When above 0, stops the running sequence and shows the panel again this long from now; each retry starts it
    /// anew.
    void SetReconnectWaitingTime(float seconds);

protected:
    void Awake() override;
    void OnDestroy() override { StopAnimations(); }

private:
    static Ref<HttpWaitingTip> Shared();

    void Initialize(float showDelay, float destroyDelay);
    void InitReconnect();
    void Hide();
    void Dim();
    void StopAnimations();
    void ClickReconnect();
    void ClickClose();

    Ref<Image> _maskImg;
    Ref<GameObject> _waitObj;
    Ref<GameObject> _reconnectObj;
    Ref<Oxbow::UI::Button> _reconnectBtn;
    Ref<Oxbow::UI::Button> _closeBtn;

    float _fMaskAlpha = 0;
    Action<> _onReconnect;
    Action<> _onClose;
    float _showDelay = 0;
    float _destroyDelay = Never;
    float _reconnectDelay = 0;
};

}  // namespace HttpLibrary::UI

using HttpLibrary::UI::HttpWaitingTip;
