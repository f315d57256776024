/*
 * Offers one in-app pack for a limited time and sells it. The entrance asks the server how often
 * the pack was bought and keeps the answer in a static shared by all entrances. If the pack is
 * unbought and the chapter is reached, it stores the start of the offer in the player data and
 * shows a countdown. A tap opens the popup, which works out the time left from the same stored
 * start. When the popup sees the purchase or the end of the time, its callback hides the entrance
 * and marks the offer as ended.
 */
#include "meta/store/gifts/NovicePack.h"

#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/time/TimeUtil.h"
#include "meta/store/IAPManager.h"
#include "meta/store/gifts/GiftSupport.h"
#include "meta/tutorials/ModuleUnlockManager.h"
#include "net/http/HttpManager.h"
#include "platform/analytics/LogEvent.h"

namespace App::Gifts {

using namespace Detail;

namespace {

/// In place of the offer's start.
constexpr int64_t OfferEnded = -1;

// Outlives the single entrance, so enabling one again needs no new request once the count is
// known.
struct Purchases {
    int Count = NovicePackEntrance::NotRequested;
};
Oxbow::Static<Purchases> purchases;

struct Terms {
    int PackId;
    int Seconds;
    int Chapter;
};

/// Without all three settings there is no offer.
std::optional<Terms> NoviceTerms() {
    const List<int>& info = Constants()->NovicePackInfo;
    if (info.Count() < 3) return std::nullopt;
    // The order of the setting is fixed: in-app row, length in seconds, chapter.
    return Terms{info[0], info[1], info[2]};
}

// A start of 1000 and a length of 600 leave 400 seconds at time 1200. With `OfferEnded` as the
// start the result is far below zero, which keeps the entrance hidden.
int64_t SecondsLeft(int duration) {
    return DB::User->NovicePackActiveTime() + duration - TimeUtil::GetTimeStamp();
}

}  // namespace

int NovicePackEntrance::HaveRequestBuyTime() {
    return purchases->Count;
}

void NovicePackEntrance::SetHaveRequestBuyTime(int count) {
    purchases->Count = count;
}

void NovicePackEntrance::Awake() {
    _button->AddClick(BindWeak(this, &NovicePackEntrance::OnClick));
}

void NovicePackEntrance::OnEnable() {
    CheckOffer();
}

void NovicePackEntrance::OnApplicationPause(bool paused) {
    // Works out the time left again from the stored start after a stay in the background.
    if (!paused) Initialize();
}

void NovicePackEntrance::CheckOffer() {
    // Hidden first, so that each early return leaves it hidden, also while the request is under
    // way.
    SetShown(_root, false);
    const auto terms = NoviceTerms();
    if (!terms || DB::User->MaxChapter() < terms->Chapter) return;
    if (HaveRequestBuyTime() != NotRequested) return Initialize();

    const auto request = HttpManager::Instance()
                             ->Command("getInappCountByIds", {{"inappIds", JsonArray{terms->PackId}}})
                             ->SetMaskEnable(false)
                             ->SetReconnectEnable(false);
    // The entrance may be gone when the answer arrives, so it is held weakly. The count is stored
    // in either case.
    request->OnSucceed = [entrance = Weak<NovicePackEntrance>(this), packId = terms->PackId](const Json& data) {
        const Json* count = data.Find(ToText(packId));
        // A pack that the answer does not list counts as never bought.
        SetHaveRequestBuyTime(count ? count->AsInt() : 0);
        if (entrance.Lock()) entrance->Initialize();
    };
    HttpHolderExtends::Send(request);
}

void NovicePackEntrance::Initialize() {
    SetShown(_root, false);
    const std::optional<Terms> terms = NoviceTerms();
    if (!terms || HaveRequestBuyTime() > 0 || DB::User->MaxChapter() + 1 < terms->Chapter) return;
    // Only 0 means not yet started. `OfferEnded` is not 0, so an ended offer does not start again.
    if (DB::User->NovicePackActiveTime() == 0) DB::User->SetNovicePackActiveTime(TimeUtil::GetTimeStamp());
    const int64_t seconds = SecondsLeft(terms->Seconds);
    if (seconds < 0) return;

    CountDown(_textRemainingTime, static_cast<int>(seconds),
              BindWeak(this, [this] { GetGameObject()->SetActive(false); }));
    SetShown(_root, true);
    if (ModuleUnlockManager::Instance()->Unlock(ModuleUnlockEnum::NovicePack)) SetShown(_root, false);
}

void NovicePackEntrance::OnClick() {
    LogEvent::I()->HomeButtonClick("NoviceSpecialPack");
    const std::optional<Terms> offer = NoviceTerms();
    if (!offer) return;
    const Terms terms = *offer;
    // The callback holds the root and not the entrance, so it does not depend on the entrance
    // still being there.
    NovicePackLayer::Create(terms.PackId, terms.Seconds)->OnTimeFinish = [root = _root] {
        SetShown(root, false);
        DB::User->SetNovicePackActiveTime(OfferEnded);
    };
}

Ref<NovicePackLayer> NovicePackLayer::Create(int giftId, int giftTime) {
    const auto popup =
        LayerManager::Instance()->LoadContent<NovicePackLayer>(LayerId::Screen, "ui/gifts/NovicePackLayer");
    // Start reads both fields, so they must be set before it runs.
    popup->_giftId = giftId;
    popup->_giftTime = giftTime;
    return popup;
}

void NovicePackLayer::Start() {
    // Closing by this button skips `OnTimeFinish`, so the offer goes on.
    _buttonClose->AddClick(BindWeak(this, [this] { Close(); }));
    _buttonBuy->AddClick(BindWeak(this, &NovicePackLayer::ClickBuy));

    _config = RowOf<InappConfigTable>(_giftId);
    for (const auto& reward : RewardParse::ReplaceBox(_config->Items))
        Instantiate(_commonItem, _commonLayout)->FreshRewardUI(reward);
    SetTextKey(_textTitle, _config->Name);
    SetText(_textDiscount, _config->ShowDiscount + "%");
    SetText(_textPrice, IAPManager::Instance()->GetLocalizedPrice(_config));
    // Mends a wrong display: an offer that has run out would count down from a negative time.
    CountDown(_textRemainingTime, static_cast<int>(std::max<int64_t>(SecondsLeft(_giftTime), 0)),
              BindWeak(this, &NovicePackLayer::TimeFinish));

    _eventSubscriber.Subscribe<Store::StorePurchaseEvent>(Bind(this, &NovicePackLayer::OnPurchase))
        .Subscribe<Store::StoreVoucherPurchaseEvent>(Bind(this, &NovicePackLayer::OnVoucherPurchase));
    LogEvent::I()->GiftShow(_config->ProductID(), "Home", "Click");
}

void NovicePackLayer::OnDestroy() {
    // Ends the subscriptions made in Start, so that no later purchase event reaches a destroyed
    // popup.
    _eventSubscriber.Dispose();
    Tweens::Kill(_textRemainingTime);
    PopupLayerContent::OnDestroy();
}

void NovicePackLayer::ClickBuy() {
    // The outcome is not read here; it comes back through the purchase events.
    IAPManager::Instance()->Purchase(_config, false, false);
}

void NovicePackLayer::OnPurchase(const Store::StorePurchaseEvent& event) {
    // The event can concern another product, so the ids must match. A failed purchase leaves the
    // popup open.
    if (event.Success() && event.ProductId() == IAPManager::GetProductIdById(_config)) TimeFinish();
}

void NovicePackLayer::OnVoucherPurchase(const Store::StoreVoucherPurchaseEvent& event) {
    if (event.PurchaseID() == _config->Id) TimeFinish();
}

void NovicePackLayer::TimeFinish() {
    // Runs before closing, while the popup that holds the callback is still in place.
    OnTimeFinish.InvokeSafe();
    Close();
}

}  // namespace App::Gifts
