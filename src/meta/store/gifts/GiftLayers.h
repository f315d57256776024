// The screens that show one gift pack and sell it.
#pragma once

#include "foundation/Events.h"
#include "foundation/layers/PopupLayerContent.h"
#include "foundation/widgets/Button.h"
#include "meta/store/StorePurchaseEvents.h"
#include "ui/common/rewards/HeroCardItems.h"

class GiftConfig;
class InappConfig;

namespace Engine {
class Animator;
}
namespace App::GamePlay::UI {
class GameResurrectionLayer;
}

namespace App::Gifts {

/// `giftTime` is the seconds left, with no countdown unless it is above 0; `type` is a `GiftTriggerType`.
class GiftCommonLayer : public PopupLayerContent, public GlobalEventSender {
public:
    /// Runs when this gift has been bought.
    Action<> PurchaseCallback;
    /// Runs when the reward dialog of that purchase closes.
    Action<> CloseCallback;

    static Ref<GiftCommonLayer> Create(const Ref<GiftConfig>& giftConfig, int giftTime, int type, int triggerID);
    /// Makes the popup below `parent`, on no layer.
    static Ref<GameObject> CreateGameObject(const Ref<GiftConfig>& giftConfig, int giftTime, int type,
                                            const Ref<Transform>& parent, int triggerID);

    void SetData(int giftId, int giftTime, int type);
    void SetData(const Ref<GiftConfig>& giftConfig, int giftTime, int type, int triggerID);

protected:
    virtual void FreshLayerUI() {}
    /// The countdown has ended.
    virtual void Finish() { Close(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    int _giftId = 0;
    int _giftTime = 0;
    int _type = 0;
    Ref<GiftConfig> _giftConfig;

private:
    void LoadRandomGiftData();
    void TimeFinish();
    void ClickBuy();
    void OnPurchase(const Store::StorePurchaseEvent& event);
    void OnVoucherPurchase(const Store::StoreVoucherPurchaseEvent& event);
    void UpdateUI(const Ref<LayerContent>& dialog);

    Ref<Oxbow::UI::Button> _buttonClose;
    Ref<Oxbow::UI::Button> _buttonBuy;
    Ref<Transform> _commonLayout;
    Ref<CommonGiftItem> _commonGiftItem;
    Ref<Text> _textPrice;
    Ref<Text> _textDiscount;
    Ref<Text> _textTitle;
    Ref<Text> _textRemainingTime;
    Ref<GameObject> _nodeTime;
    Ref<GameObject> _randomGiftItemNode;
    Ref<Image> _headImage;

    Ref<InappConfig> _inAppConfig;
    int _triggerID = 0;
    int _timerID = 0;
    EventSubscriber _eventSubscriber;
};

/// Over the revive screen. When it is closed, it shrinks into a banner there.
class GiftReviveLayer : public GiftCommonLayer {
public:
    using ReviveScreen = GamePlay::UI::GameResurrectionLayer;

    Ref<ReviveScreen> GameResurrectionLayer() const;
    void SetGameResurrectionLayer(const Ref<ReviveScreen>& screen);

    void ClickCloseButton();
    void OnClose() override;

private:
    void BecomeBanner();

    Ref<Animator> _animator;
    Weak<ReviveScreen> _gameResurrectionLayer;
    bool _leaving = false;
};

/// An entry of the store's gift page.
class GiftStorePageItem : public GiftCommonLayer {
protected:
    void FreshLayerUI() override;
    void Finish() override;

private:
    Ref<Image> _imageBackground;
};

}  // namespace App::Gifts
