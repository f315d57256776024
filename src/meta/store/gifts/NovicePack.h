// The pack that a new player is offered once, for a limited time.
#pragma once

#include "foundation/Events.h"
#include "foundation/layers/PopupLayerContent.h"
#include "foundation/widgets/Button.h"
#include "meta/store/StorePurchaseEvents.h"
#include "ui/common/rewards/CommonItem.h"

class InappConfig;

namespace App::Gifts {

class NovicePackEntrance : public Component {
public:
    static constexpr int NotRequested = -1;

    /// How often the server says that the pack was bought. Every loading sets it back to `NotRequested`.
    static int HaveRequestBuyTime();
    static void SetHaveRequestBuyTime(int count);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;

private:
    void CheckOffer();
    void Initialize();
    void OnClick();

    Ref<Oxbow::UI::Button> _button;
    Ref<Text> _textRemainingTime;
    Ref<GameObject> _root;
};

class NovicePackLayer : public PopupLayerContent {
public:
    /// Runs when the offer ends, by purchase or by time.
    Action<> OnTimeFinish;

    /// `giftId` is an in-app row, and `giftTime` the whole length of the offer in seconds.
    static Ref<NovicePackLayer> Create(int giftId, int giftTime);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ClickBuy();
    void OnPurchase(const Store::StorePurchaseEvent& event);
    void OnVoucherPurchase(const Store::StoreVoucherPurchaseEvent& event);
    void TimeFinish();

    Ref<Oxbow::UI::Button> _buttonClose;
    Ref<Oxbow::UI::Button> _buttonBuy;
    Ref<Transform> _commonLayout;
    Ref<CommonItem> _commonItem;
    Ref<Text> _textPrice;
    Ref<Text> _textDiscount;
    Ref<Text> _textTitle;
    Ref<Text> _textRemainingTime;

    int _giftId = 0;
    int _giftTime = 0;
    Ref<InappConfig> _config;
    EventSubscriber _eventSubscriber;
};

}  // namespace App::Gifts
