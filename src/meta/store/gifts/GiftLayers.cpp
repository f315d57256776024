/*
 * Runs a gift popup from its creation to its purchase, closing or time-out. Both factories
 * instantiate the gift's own prefab and call SetData, which fills it, starts the countdown and
 * schedules the placing of the random-gift arrow. A purchase event that matches the gift leads to
 * UpdateUI, which lets GiftManager move the offer on after a short delay, in a way that depends on
 * the offer's type. The revival variant can turn into a banner on that screen, and the store page
 * variant hides itself where the popup would close.
 */
#include "meta/store/gifts/GiftLayers.h"

#include "config/ItemType.h"
#include "config/tables/ItemTables.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/time/TimeManager.h"
#include "meta/store/IAPManager.h"
#include "meta/store/gifts/GiftManager.h"
#include "meta/store/gifts/GiftSupport.h"
#include "script/LuaBehaviour.h"
#include "startup/assets/AssetRef.h"
#include "ui/battle/GameResurrectionLayer.h"
#include "ui/common/rewards/RewardDialogs.h"

namespace App::Gifts {

using namespace Detail;

namespace {

/// Lets the purchase event reach all its listeners before any of them is taken away.
constexpr float AfterPurchaseDelay = 0.01f;
// The banner is made when this time is up, not at a signal from the animation, so the two lengths
// have to be changed together.
constexpr float ShrinkSeconds = 0.6f;
constexpr float ArrowHeight = 4;

// The prefab must carry a GiftCommonLayer or a class derived from it, since the callers use the
// result unchecked.
Ref<GiftCommonLayer> MakePopup(const GiftConfig& gift, const Ref<Transform>& parent) {
    return Instantiate(gift.Prefab->Load<GameObject>(), parent)->GetComponent<GiftCommonLayer>();
}

// An id that the item table does not hold counts as not random.
bool IsRandomGift(const Ref<RewardItem>& reward) {
    const auto item = RowOf<ItemConfigTable>(reward->Id);
    return item && item->Type == static_cast<int>(ItemType::RandomGift);
}

Action<> OfferFollowUp(const Ref<GiftConfig>& bought, int type) {
    // The follow-up is looked up when the action is made, not when the dialog closes, because the
    // bought gift may have been removed by then. The event is sent even if there is no follow-up.
    return [next = GiftManager::Instance()->GetNextGiftConfig(bought), type] {
        if (next) GiftManager::Instance()->AddNewShowGiftLayer(next, type, nullptr, false, false);
        GiftManager::Instance()->DispatchEvent<GiftUpdatedEvent>();
    };
}

}  // namespace

Ref<GiftCommonLayer> GiftCommonLayer::Create(const Ref<GiftConfig>& giftConfig, int giftTime, int type, int triggerID) {
    const auto layers = LayerManager::Instance();
    const auto popup = MakePopup(*giftConfig, layers->GetLayer(LayerId::Screen)->Root);
    layers->LoadContent(LayerId::Screen, popup);
    popup->SetData(giftConfig, giftTime, type, triggerID);
    return popup;
}

Ref<GameObject> GiftCommonLayer::CreateGameObject(const Ref<GiftConfig>& giftConfig, int giftTime, int type,
                                                  const Ref<Transform>& parent, int triggerID) {
    // Unlike Create, this does not load the popup into a layer; it is merely a child of `parent`,
    // and the caller receives the object.
    const auto popup = MakePopup(*giftConfig, parent);
    popup->SetData(giftConfig, giftTime, type, triggerID);
    return popup->GetGameObject();
}

void GiftCommonLayer::Awake() {
    if (_buttonClose) _buttonClose->AddClick(BindWeak(this, [this] { Close(); }));
    _buttonBuy->AddClick(BindWeak(this, &GiftCommonLayer::ClickBuy));
}

void GiftCommonLayer::OnEnable() {
    // Tied to being enabled, so a hidden popup ignores purchases. OnDisable disposes of the
    // subscriptions, or each new showing would add a second set and handle a purchase twice.
    _eventSubscriber.Subscribe<Store::StorePurchaseEvent>(Bind(this, &GiftCommonLayer::OnPurchase))
        .Subscribe<Store::StoreVoucherPurchaseEvent>(Bind(this, &GiftCommonLayer::OnVoucherPurchase));
}

void GiftCommonLayer::OnDisable() {
    _eventSubscriber.Dispose();
}

void GiftCommonLayer::OnDestroy() {
    _eventSubscriber.Dispose();
    Tweens::Kill(_textRemainingTime);
    PopupLayerContent::OnDestroy();
}

void GiftCommonLayer::SetData(int giftId, int giftTime, int type) {
    SetData(RowOf<GiftConfigTable>(giftId), giftTime, type, 0);
}

void GiftCommonLayer::SetData(const Ref<GiftConfig>& giftConfig, int giftTime, int type, int triggerID) {
    _giftConfig = giftConfig;
    _giftId = giftConfig->Id;
    _giftTime = giftTime;
    _type = type;
    _triggerID = triggerID;
    _inAppConfig = RowOf<InappConfigTable>(giftConfig->PurchaseId);

    ShowRewards(_commonLayout, _commonGiftItem, giftConfig->ShowItems);
    // A gift without an art row leaves the head picture as it is.
    if (const auto art = ConfigManager::GetConfig<GiftResourseConfigTable>()->Rows().GetOrDefault(_giftId))
        ReplacePicture(_headImage, art->Head);
    SetTextKey(_textTitle, giftConfig->Name);
    SetText(_textDiscount, Format("{0}%", giftConfig->Discount));
    SetText(_textPrice, IAPManager::Instance()->GetLocalizedPrice(_inAppConfig));

    // SetData can run again on the same popup, so the old countdown must go first or it would time
    // out the new gift. At a `giftTime` of 0 the time is hidden and no countdown starts.
    Tweens::Kill(_textRemainingTime);
    SetShown(_nodeTime, giftTime > 0);
    if (giftTime > 0) CountDown(_textRemainingTime, giftTime, BindWeak(this, &GiftCommonLayer::TimeFinish));

    // The cells have their places only after the next layout pass.
    if (_timerID != 0) TimeManager::CancelInvoke(_timerID);
    // The id is kept so that another SetData before the call replaces it instead of adding a
    // second one.
    _timerID = TimeManager::SetupInvoke(Time::DeltaTime(), BindWeak(this, &GiftCommonLayer::LoadRandomGiftData));

    FreshLayerUI();
    DispatchEvent<StarGiftUpdateRedDotEvent>(_giftId, false, false);
}

void GiftCommonLayer::LoadRandomGiftData() {
    // The timer has fired, so its id must not be cancelled by a later SetData.
    _timerID = 0;
    if (!_randomGiftItemNode) return;
    // The cells show only the entries that hold a reward.
    const auto shown = _giftConfig->ShowItems.Where([](const Ref<RewardItem>& entry) { return entry != nullptr; });
    // An index among the visible cells, not in `ShowItems`: for the entries null, A, random it is
    // 1, which is also the cell's index.
    const int index = shown.FindIndex(IsRandomGift);
    // Mends a throw that skips the script's call: a gift without rewards has no cell for the arrow to point at.
    if (_commonLayout->ChildCount() > 0) {
        const auto arrow = Cast<RectTransform>(_randomGiftItemNode->GetTransform()->Find("arrow"));
        // Without a random gift the index is -1 and the arrow goes to the first cell. The world
        // position brings it over the cell; the next step keeps that x and replaces the height.
        arrow->SetPosition(_commonLayout->GetChild(std::max(index, 0))->Position());
        arrow->SetAnchoredPosition({arrow->AnchoredPosition().x, ArrowHeight});
    }
    const int itemId = index < 0 ? 0 : shown[index]->Id;
    _randomGiftItemNode->GetComponent<LuaBehaviour>()->CallFunctionInt("SetData", itemId);
}

void GiftCommonLayer::TimeFinish() {
    // Both values are read before Finish, after which this object may be closed or hold another
    // gift.
    const int giftId = _giftId;
    const bool ends = _type != StarGiftType;
    // Mends a hidden gift: removed first, the offer would let the store's page give this entry the next gift to hide.
    Finish();
    // Offers of `StarGiftType` are not removed when their time ends here.
    if (ends) GiftManager::Instance()->RemoveShowGift(giftId);
}

void GiftCommonLayer::ClickBuy() {
    IAPManager::Instance()->Purchase(_inAppConfig, _giftId, false);
}

void GiftCommonLayer::OnPurchase(const Store::StorePurchaseEvent& event) {
    // Success is tested first, so the response data is read only for a completed purchase. The
    // gift id is compared as well, since a product id alone would not tell apart two gifts sold as
    // the same product.
    if (!event.Success() || event.ProductId() != IAPManager::GetProductIdById(_inAppConfig)) return;
    if (event.IAPResponseData()->GiftId == _giftId) UpdateUI(event.Dialog());
}

void GiftCommonLayer::OnVoucherPurchase(const Store::StoreVoucherPurchaseEvent& event) {
    if (event.GiftID() == _giftId) UpdateUI(event.Dialog());
}

void GiftCommonLayer::UpdateUI(const Ref<LayerContent>& dialog) {
    PurchaseCallback.InvokeSafe();
    if (_type == StarGiftType) {
        // The delayed action captures the ids by value and not the popup, so it still runs if the
        // popup is destroyed during the delay.
        TimeManager::SetupInvoke(AfterPurchaseDelay, [giftId = _giftId, triggerId = _triggerID] {
            GiftManager::Instance()->AddNextGift(giftId, triggerId);
            GiftManager::Instance()->DispatchEvent<GiftUpdatedEvent>();
        });
        return;
    }
    if (const auto rewards = As<App::UI::Common::RewardDialogBase>(dialog)) {
        // The follow-up replaces the dialog's callback and the popup's own one is appended, so the
        // next gift is offered before the popup's callback runs. Without a follow-up the dialog
        // keeps its callback.
        if (!_giftConfig->NextPurchaseId.IsEmpty()) rewards->CloseCallback = OfferFollowUp(_giftConfig, _type);
        rewards->CloseCallback += CloseCallback;
    }
    TimeManager::SetupInvoke(AfterPurchaseDelay,
                             [giftId = _giftId] { GiftManager::Instance()->RemoveShowGift(giftId); });
}

Ref<GiftReviveLayer::ReviveScreen> GiftReviveLayer::GameResurrectionLayer() const {
    return _gameResurrectionLayer.Lock();
}

void GiftReviveLayer::SetGameResurrectionLayer(const Ref<ReviveScreen>& screen) {
    // Held weakly, so this popup does not keep the revival screen alive. Once the screen is gone,
    // closing takes the ordinary path.
    _gameResurrectionLayer = screen;
}

void GiftReviveLayer::ClickCloseButton() {
    if (!GameResurrectionLayer()) return Close();
    // Mends a doubled banner: a second tap during the shrink would make a second banner and resume the screen twice.
    if (std::exchange(_leaving, true)) return;
    // Enabling the animator sets off the shrink, and BecomeBanner follows 0.6 seconds later.
    _animator->SetEnabled(true);
    TimeManager::SetupInvoke(ShrinkSeconds, BindWeak(this, &GiftReviveLayer::BecomeBanner));
}

void GiftReviveLayer::BecomeBanner() {
    // Copied before Close, which may take the popup and its callback away. It runs last, when the
    // banner already stands.
    const Action<> onClosed = CloseCallback;
    GameResurrectionLayer()->CreateGiftBanner(_giftId, _giftTime, _type);
    Close();
    onClosed.InvokeSafe();
}

void GiftReviveLayer::OnClose() {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): over the revival screen it closes without the popup's fade.
    GameResurrectionLayer() ? LayerContent::OnClose() : PopupLayerContent::OnClose();
}

void GiftStorePageItem::FreshLayerUI() {
    if (_giftConfig) ReplacePicture(_imageBackground, _giftConfig->Icon);
}

void GiftStorePageItem::Finish() {
    // Hidden, not closed, so the store's page can fill this entry again. Deactivating it also ends
    // its purchase subscriptions through OnDisable.
    GetGameObject()->SetActive(false);
}

}  // namespace App::Gifts
