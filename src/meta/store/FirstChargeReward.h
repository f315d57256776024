// The one-time reward for the first purchase.
#pragma once

#include "foundation/layers/PopupLayerContent.h"
#include "ui/common/rewards/HeroCardItems.h"
#include "ui/common/widgets/ResizeInLayoutVisible.h"

namespace App::UI {

/// The reward was claimed. Only scripts listen.
class GetFirstRechargeEvent : public EventBase<> {};

class FirstChargeRewardEntrance : public ResizeInLayoutVisible {
public:
    /// Destroys the entrance once the reward is claimed.
    void CheckStatus();
    void ClickEntrance();

protected:
    void Awake() override;
    void OnEnable() override { CheckStatus(); }
    void OnDestroy() override { _subscriber.Dispose(); }

private:
    Ref<GameObject> _redDot;
    Ref<Oxbow::UI::Button> _button;
    EventSubscriber _subscriber;
};

class FirstChargeRewardLayer : public PopupLayerContent {
public:
    /// Runs after a successful claim.
    Action<> Callback;

    static Ref<FirstChargeRewardLayer> Create();
    /// Leads to the store until the player has paid.
    void ClickReceive();

protected:
    void Start() override;

private:
    Ref<Oxbow::UI::Button> _closeButton;
    Ref<Oxbow::UI::Button> _receiveButton;
    Ref<Transform> _rewardLayout;
    Ref<CommonGiftItem> _rewardTemplate;
    Ref<Text> _receiveText;
    Ref<GameObject> _storeHint;
};

}  // namespace App::UI
