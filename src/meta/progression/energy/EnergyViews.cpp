/*
 * Shows the energy count with a countdown, and sells more through a popup for an advert, gems or
 * gold. The cell refreshes on being enabled, on resume, on user data or energy events and when its
 * countdown ends; enabling and the countdown's end also ask the server. In the popup, both offers
 * send their purchase through HttpBuyEnergy(), whose reply hands out the award, lets the offer
 * raise its used count and then closes the popup.
 */
#include "meta/progression/energy/EnergyViews.h"

#include "config/ConfigManager.h"
#include "config/sheets/ConstConfig.h"
#include "data/DB.h"
#include "data/models/User.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/extend/TweenShortcuts.h"
#include "foundation/language/LanguageExtend.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/time/TimeUtil.h"
#include "meta/progression/BagManager.h"
#include "meta/progression/energy/EnergyManager.h"
#include "meta/store/gifts/GiftManager.h"
#include "net/CommonResponseDataHandle.h"
#include "net/http/HttpManager.h"
#include "net/login/LoginManager.h"
#include "platform/ads/AdManager.h"
#include "startup/assets/AssetBundleManager.h"
#include "ui/common/messages/MessageLayers.h"

namespace App::Energy {

namespace {

Ref<ConstConfig> Rules() {
    return ConfigManager::GetConfig<ConstConfig>();
}

// The label and the check in ClickBuy() both read this, and the same flag picks the currency
// there, so number and currency agree.
int Price() {
    return Rules()->IsEnergyUseGold ? Rules()->EnergyRecoverCostGold : Rules()->EnergyRecoverCostDiamond;
}

}  // namespace

void EnergyCell::Awake() {
    _buttonBuy->AddClick(BindWeak(this, &EnergyCell::ClickEnergyPurchase));
    _subscriber->Subscribe<Authentication::UpdateUserDataEvent>(BindWeak(this, &EnergyCell::Refresh));
    _subscriber->Subscribe<Bag::ItemUpdatedEvent>(BindWeak(this, [this](const Bag::ItemUpdatedEvent& event) {
        // Other items raise this event too, and only energy changes the label.
        if (event.Id() == IdOf(Bag::Item::Energy)) Refresh();
    }));
}

void EnergyCell::OnApplicationPause(bool paused) {
    if (!paused) Refresh();
}

void EnergyCell::OnDestroy() {
    _subscriber->Dispose();
    // The counter writes into this text and must not go on after the cell has gone.
    Tweens::Kill(_textEnergyRecoverTime);
}

void EnergyCell::ClickEnergyPurchase() {
    AudioManager::Instance()->PlaySound("Main_Click");
    EnergyPurchaseLayer::Create();
}

void EnergyCell::FetchAndRefresh() {
    // A complete reply raises ItemUpdatedEvent, which refreshes again; the call below shows the
    // local count meanwhile.
    EnergyManager::Instance()->HttpGetEnergy();
    Refresh();
}

void EnergyCell::Refresh() {
    const auto energy = EnergyManager::Instance();
    // Energy() must come first: it adds the recovered points and moves the period start, on which
    // IsFull() and ElapsedTime() below depend.
    _textEnergyValue->SetText(Format("{0}/{1}", energy->Energy(), Rules()->EnergyRecoverMax));
    // With a period of 600 seconds and 250 gone, 350 remain; a full count has no countdown, and
    // the text is hidden.
    const int remaining = energy->IsFull() ? 0 : Rules()->EnergyRecoverDuration - energy->ElapsedTime();
    _textEnergyRecoverTime->GetGameObject()->SetActive(remaining > 0);
    if (remaining <= 0) return;

    // Refresh() can run in the middle of a countdown, and two counters would write to the same
    // text.
    Tweens::Kill(_textEnergyRecoverTime);
    // The start value and the duration are equal, so the text counts down in real time.
    TweenShortcuts::Counter(_textEnergyRecoverTime, remaining, 0, remaining, &TimeFormat::FormatSecToDay)
        ->OnComplete(BindWeak(this, &EnergyCell::FetchAndRefresh));
}

Ref<EnergyPurchaseLayer> EnergyPurchaseLayer::Create() {
    return LayerManager::Instance()->LoadContent<EnergyPurchaseLayer>(LayerId::Screen, "ui/energy/EnergyPurchaseLayer");
}

void EnergyPurchaseLayer::HttpBuyEnergy(int type, Action<const Json&> onSuccess) {
    const auto request = HttpManager::Instance()->Command("buyEnergy", {{"type", type}})->SetMaskEnable(true);
    request->OnSucceed = [popup = Weak<EnergyPurchaseLayer>(this), onSuccess](const Json& data) {
        CommonResponseDataHandle::ReceiveAward(data);
        onSuccess.InvokeSafe(data);
        // Mends a failing handler: a popup closed while its purchase was on the way has nothing left to close.
        if (popup) popup->Close();
    };
    HttpHolderExtends::Send(request);
}

void EnergyOffer::ShowRemaining(int allowed, int used) const {
    // With 3 allowed and 1 used this shows 2; a used count above the allowed one shows 0 and not a
    // negative number.
    LanguageExtendText::SetLangBy(_textRemaining, std::max(0, allowed - used));
    _buttonBuy->SetInteractable(used < allowed);
}

void AdsPurchaseItem::Start() {
    _buttonBuy->AddClick(BindWeak(this, &AdsPurchaseItem::ClickBuy));
    _textGet->SetText(ToText(Rules()->EnergyRecoverAd));
    UpdateView();
}

void AdsPurchaseItem::UpdateView() const {
    ShowRemaining(Rules()->EnergyRecoverAdTime, DB::User->AdEnergyRecoverCount());
}

void AdsPurchaseItem::ClickBuy() {
    AudioManager::Instance()->PlaySound("Main_Click");
    const auto count = [offer = Weak<AdsPurchaseItem>(this)](const Json&) {
        // Raised on the reply and not on the click, so a request that fails uses up no try. The
        // count belongs to the user, and changes even when the popup has gone.
        DB::User->SetAdEnergyRecoverCount(DB::User->AdEnergyRecoverCount() + 1);
        // Mends a failing handler: an option whose popup has gone has no labels left to update.
        if (offer) offer->UpdateView();
    };
    // Held, not bound: the advert pays for its energy also when the popup has gone while it played.
    const auto buy = [controller = _controller, count] {
        controller->HttpBuyEnergy(EnergyPurchaseLayer::ByAdvert, count);
    };
    AdManager::Instance()->ShowRewardedVideo(Action<>(buy), REWARD_PLACE::AdPower);
}

void GemsPurchaseItem::Start() {
    _buttonBuy->AddClick(BindWeak(this, &GemsPurchaseItem::ClickBuy));
    _textGet->SetText(ToText(Rules()->EnergyRecoverPurchase));
    _textPrice->SetText("x" + ToText(Price()));
    if (Rules()->IsEnergyUseGold)
        _imageCost->SetSprite(AssetBundleManager::Instance()->LoadAsset<Sprite>("ui/common", "gold"));
    UpdateView();
}

void GemsPurchaseItem::UpdateView() const {
    ShowRemaining(Rules()->EnergyRecoverPurchaseTime, DB::User->PurchaseEnergyRecoverCount());
}

void GemsPurchaseItem::ClickBuy() {
    AudioManager::Instance()->PlaySound("Main_Click");
    const bool byGold = Rules()->IsEnergyUseGold;
    const int currency = IdOf(byGold ? Bag::Item::Money : Bag::Item::Diamond);
    if (!BagManager::Instance()->CheckItemEnough(currency, Price())) {
        // When a gift is triggered for this currency, the message about the lack is left out.
        if (GiftManager::Instance()->CheckGetItemTriggerGift(currency)) return;
        MessageLackLayer::Create(currency, BindWeak(this, [this] { _controller->Close(); }));
        return;
    }
    _controller->HttpBuyEnergy(byGold ? EnergyPurchaseLayer::ByGold : EnergyPurchaseLayer::ByGems,
                               [offer = Weak<GemsPurchaseItem>(this)](const Json&) {
                                   DB::User->SetPurchaseEnergyRecoverCount(DB::User->PurchaseEnergyRecoverCount() + 1);
                                   // Mends a failing handler: an option whose popup has gone has no labels.
                                   if (offer) offer->UpdateView();
                               });
}

}  // namespace App::Energy
