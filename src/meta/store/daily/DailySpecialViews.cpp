/*
 * Shows the daily offers as cells and carries a tap through to the purchase. The section takes
 * cached offers or asks DailySpecialManager for them, and rebuilds its cells whenever the fetched
 * event arrives, which is also how a redraw reaches the screen. A cell asks for an advert or a
 * confirmation first if its offer needs one, then buys and shows the offer that comes back.
 * Adverts start a cooldown whose end is kept in the preferences. Since cells can be destroyed
 * while an answer is awaited, callbacks hold either the tapped offer or a weak reference.
 */
#include "meta/store/daily/DailySpecialViews.h"

#include "base/Parse.h"
#include "config/sheets/ModeConsts.h"
#include "config/sheets/ServiceConsts.h"
#include "config/tables/HeroTables.h"
#include "config/tables/ItemTables.h"
#include "data/DB.h"
#include "data/HeroUpdateEvent.h"
#include "engine/host/Preferences.h"
#include "engine/reflect/Enums.h"
#include "foundation/extend/TweenShortcuts.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/time/TimeManager.h"
#include "foundation/time/TimeUtil.h"
#include "meta/progression/HeroManager.h"
#include "meta/progression/PlayerManager.h"
#include "meta/store/draws/DrawCardItem.h"
#include "meta/store/gifts/GiftManager.h"
#include "platform/ads/AdManager.h"
#include "platform/analytics/LogEvent.h"
#include "ui/common/messages/MessageLayers.h"
#include "ui/common/messages/MessageTip.h"
#include "ui/home/heroes/HeroRequests.h"

namespace App::UI {

namespace {

constexpr int Gold = IdOf(Bag::Item::Money), Gems = IdOf(Bag::Item::Diamond);
constexpr int GoldLackGroup = 11;
constexpr float CardScale = 0.84f;

// Leaves out the hours when there are none: 65 seconds read "01:05", and 3725 read "01:02:05".
std::string ClockText(int total) {
    int days, hours, minutes, seconds;
    TimeUtil::SecondsToDetailTime(total, days, hours, minutes, seconds);
    return (hours > 0 ? Format("{0:00}:", hours) : "") + Format("{0:00}:{1:00}", minutes, seconds);
}

int CooldownSeconds() {
    return DailySpecialManager::Instance()->Config()->DailySpecialRefreshCd;
}

}  // namespace

std::string AdButtonWithCooldown::Key() const {
    return "AdButtonWithCooldown_" + EnumName(_adType);
}

void AdButtonWithCooldown::Awake() {
    // A missing or unreadable end counts as 0, which lies in the past, so the button is enabled.
    const int64_t left = TryParseInt64(Preferences::GetString(Key())).value_or(0) - TimeManager::ServerTimeUTC();
    left > 0 ? Cooldown(_timeText, static_cast<int>(left), 0, static_cast<float>(left)) : TimeEnd();
}

void AdButtonWithCooldown::SetCooldown(int seconds) {
    // Stores the end rather than the time left, so time spent away counts. 300 seconds set at 1000
    // store 1300, and a button that wakes at 1100 counts down the remaining 200.
    Preferences::SetString(Key(), ToText(TimeManager::ServerTimeUTC() + seconds));
    // Mends a throw: a button destroyed while its advert played keeps no parts to count down; its end is stored.
    if (_button) Cooldown(_timeText, seconds, 0, static_cast<float>(seconds));
}

void AdButtonWithCooldown::Cooldown(const Ref<Text>& text, int start, int end, float duration) {
    // An earlier counter on the same text would otherwise go on writing to it and enable the
    // button at its own, earlier end.
    Tweens::Kill(text);
    _button->SetInteractable(false);
    _cooldownObject->SetActive(true);
    text->SetText(ClockText(start));
    // Runs on unscaled time to keep step with the stored end, which is a server time.
    TweenShortcuts::Counter(text, start, end, duration, TweenShortcuts::IntFormat(&ClockText))
        ->SetUnscaled(true)
        ->OnComplete(BindWeak(this, &AdButtonWithCooldown::TimeEnd));
}

void AdButtonWithCooldown::TimeEnd() {
    Tweens::Kill(_timeText);
    _button->SetInteractable(true);
    _cooldownObject->SetActive(false);
    Preferences::DeleteKey(Key());
}

void DailySpecialItem::Awake() {
    _buyButton->AddClick(BindWeak(this, &DailySpecialItem::BuyPre));
    // Both handlers redraw the offer that the cell already holds. After a purchase the new offer
    // comes through Init, from the callback in Buy.
    _subscriber.Subscribe<UserData::HeroUpdateEvent>(Bind(this, &DailySpecialItem::Refresh))
        .Subscribe<DailySpecialItemReplacedEvent>(Bind(this, [this](const DailySpecialItemReplacedEvent& event) {
            if (event.ReplacedItemIndex() == _offer->index) Refresh();
        }));
}

void DailySpecialItem::Init(const Ref<DailySpecialDataItem>& offer) {
    _offer = offer;
    // Looked up before Refresh, which takes the name from the hero if there is one.
    _hero = HeroManager::FindHeroOfCard(offer->itemId);
    Refresh();
}

void DailySpecialItem::Refresh() {
    using Type = DailySpecialBuyType;
    ShowCard();
    ShowInEveryLanguage(_nameText, _hero ? _hero->Name : Format("consunableName_{0}", _offer->itemId));

    // Everything is switched off first, so that a repeated refresh leaves just one state on.
    for (const auto& state : {_redDot, _adState, _freeState, _buyState, _soldOutState}) state->SetActive(false);
    if (_offer->IsSoldOut()) {
        _soldOutState->SetActive(true);
        // A sold-out cell takes no taps, so the payment kept from an earlier refresh is not used.
        _buyButton->SetInteractable(false);
        return;
    }
    _buyButton->SetInteractable(true);
    _buyType = _offer->Payment();
    if (_buyType != Type::Gold && _buyType != Type::Gem) {
        (_buyType == Type::Free ? _freeState : _adState)->SetActive(true);
        // Only offers that cost neither gold nor gems get the dot.
        _redDot->SetActive(true);
        return;
    }
    _buyState->SetActive(true);
    _costItem = CostItemOf(*_offer);
    _price = _offer->price;
    _costItemConfig = BagManager::Instance()->GetItemInfo(_costItem);
    _priceText->SetText(ToText(_price));
    if (_costItemConfig) SetPicture(_priceIcon, _costItemConfig->Icon);
}

void DailySpecialItem::ShowCard() {
    // Refresh runs again on events, and without this each run would add another card to the node.
    if (_card) Destroy(_card->GetGameObject());
    _card = DrawCardItem::Create(_cardNode, _offer->itemId, _offer->count, RewardType::Item);
    if (Bag::IsHeroCard(_offer->itemId)) _card->GetTransform()->SetLocalScale({CardScale, CardScale, 1});
    _card->SetGetCountPos(false);
}

int DailySpecialItem::CostItemOf(const DailySpecialDataItem& offer) {
    // Free and advert offers would come out as gold here; Refresh returns before it asks for them.
    return offer.Payment() == DailySpecialBuyType::Gem ? Gems : Gold;
}

void DailySpecialItem::BuyPre() {
    // Used for free and advert claims only; paid purchases are logged as "Card".
    const std::string label = _offer->itemId == Gold ? "Coins" : "Gems";
    if (_buyType == DailySpecialBuyType::Free) return Buy(label);
    // Held, not bound, and with the offer tapped: a fetch may rebuild the cells before the answer, which still buys.
    if (_buyType != DailySpecialBuyType::Ad) {
        ConfirmLayer::ShowConfirmLayer(
            _offer->itemId, _offer->count, _costItem, _price,
            [cell = Ref<DailySpecialItem>(this), offer = _offer, costItem = _costItem,
             price = _price](std::string answer) { cell->OnConfirmed(offer, costItem, price, std::move(answer)); });
        return;
    }
    // The cooldown is captured on its own, because a cell destroyed during the advert may no
    // longer lead to it, and the end must still be stored.
    const Action<> watched = [cell = Ref<DailySpecialItem>(this), offer = _offer, cooldown = _adCooldown, label] {
        cell->Buy(offer, label);
        cooldown->SetCooldown(CooldownSeconds());
    };
    AdManager::Instance()->ShowRewardedVideo(watched, REWARD_PLACE::ADDailySpecial);
}

void DailySpecialItem::OnConfirmed(const Ref<DailySpecialDataItem>& offer, int costItem, int price,
                                   std::string answer) {
    if (answer != "ok") return;
    // The balance is checked when the answer comes, not at the tap, but against the price the
    // player was shown.
    if (BagManager::Instance()->CheckItemEnough(costItem, price)) return Buy(offer, "Card");
    if (costItem == Gold) GlobalEventSender().DispatchEvent<Hero::HeroLevelUpLackEvent>(GoldLackGroup);
    // A gift pack offered for the lacking item takes the place of the tip.
    if (GiftManager::Instance()->CheckGetItemTriggerGift(costItem)) return;
    MessageTip::Create(costItem == Gems ? "tipText_05" : "tipText_04");
}

void DailySpecialItem::Buy(const std::string& label) {
    Buy(_offer, label);
}

void DailySpecialItem::Buy(const Ref<DailySpecialDataItem>& offer, const std::string& label) {
    // The purchase does not depend on the cell: with the cell gone, the reply is still logged and
    // only the redraw is dropped.
    DailySpecialManager::Instance()->Buy(
        offer->index, [cell = Weak<DailySpecialItem>(this), label](Ref<DailySpecialDataItem> bought) {
            LogEvent::I()->Daily_Special_Click(bought->itemId, bought->count, label);
            // Mends a stray card: a cell destroyed meanwhile has no card node, so its new card would land at the root.
            if (cell) cell->Init(bought);
        });
}

void DailySpecialContent::Awake() {
    // Reaching a level or a chapter can open the feature, so both events check it again.
    const Action<> refresh = Bind(this, [this] { Refresh(false, false); });
    _subscriber.Subscribe<Player::PlayerLevelUpdatedEvent>(refresh)
        .Subscribe<UserData::ChapterUpdateEvent>(refresh)
        .Subscribe<DailySpecialDataFetchedEvent>(Bind(this, [this](const DailySpecialDataFetchedEvent& event) {
            // This handler fills the section for first fetches and redraws alike, so neither
            // passes a success callback that draws.
            if (!event.Data()) return;
            SetLoading(false);
            RefreshUI(event.Data());
        }));
    _detailButton->AddClick([] { DailySpecialDetailLayer::Show(); });
    _adRedrawButton->AddClick(BindWeak(this, &DailySpecialContent::ClickAdRedraw));
    _gemRedrawButton->AddClick(BindWeak(this, &DailySpecialContent::ClickGemRedraw));
}

void DailySpecialContent::Refresh(bool force, bool isSelfRefresh) {
    const auto manager = DailySpecialManager::Instance();
    // The subscriptions last until OnDestroy, so a section hidden here still hears the event that
    // opens it.
    GetGameObject()->SetActive(manager->CheckOpen());
    if (!manager->CheckOpen()) return;
    SetLoading(!manager->Data());
    // Cached offers are shown without asking the server, so both arguments matter only while
    // nothing is cached. Redraws go through Redraw instead.
    if (manager->Data()) return RefreshUI(manager->Data());
    // Bound weakly: a section destroyed meanwhile keeps none of its parts to leave its loading state with.
    manager->GetData(force, isSelfRefresh, {}, BindWeak(this, [this] {
                         SetLoading(false);
                         MessageTip::Create("Net_Error_1");
                     }));
}

void DailySpecialContent::SetLoading(bool isLoading) {
    _offers->SetActive(!isLoading);
    _redrawArea->SetActive(!isLoading);
    _loading->SetActive(isLoading);
}

void DailySpecialContent::RefreshUI(const Ref<DailySpecialData>& data) {
    SetTime(data->expireAt);
    for (const auto& child : List(_offers->GetTransform()->Children())) {
        // The template lives among the cells and must survive, since the new cells are made from
        // it.
        if (child == _itemTemplate->GetTransform()) continue;
        // Hidden first, so that an old cell is out of sight beside the new ones even if its
        // destruction comes later.
        SetShown(child, false);
        Destroy(child->GetGameObject());
    }
    for (const auto& offer : data->list) AddShown(_itemTemplate, _offers->GetTransform())->Init(offer);

    int adCount = 0;
    // A price of 0 stands for a redraw by advert, so exactly one of the two buttons is shown. The
    // price is kept for the check in ClickGemRedraw.
    _redrawPrice = DailySpecialManager::Instance()->GetRefreshCost(adCount);
    SetShown(_gemRedrawButton, _redrawPrice != 0);
    SetShown(_adRedrawButton, _redrawPrice == 0);
    _gemPriceText->SetText(ToText(_redrawPrice));
    _adCountText->SetText(ToText(adCount));
}

void DailySpecialContent::ClickAdRedraw() {
    // Held, not bound: the watched advert redraws even when the section is gone meanwhile.
    const Action<> watched = [section = Ref<DailySpecialContent>(this), cooldown = _adCooldown] {
        section->Redraw();
        cooldown->SetCooldown(CooldownSeconds());
    };
    AdManager::Instance()->ShowRewardedVideo(watched, REWARD_PLACE::ADDailySpecialRefresh);
}

void DailySpecialContent::ClickGemRedraw() {
    // Mends a double charge: a second tap before the reply would pay the gems for a second redraw.
    if (_redrawing) return;
    BagManager::Instance()->CheckItemEnough(Gems, _redrawPrice) ? Redraw() : MessageTip::Create("tipText_05");
}

void DailySpecialContent::Redraw() {
    // Set for advert redraws as well, so a tap on the gem button is ignored while either kind is
    // under way. Success and failure both clear it.
    _redrawing = true;
    DailySpecialManager::Instance()->GetData(true, true,
                                             BindWeak(this, [this](Ref<DailySpecialData>) { _redrawing = false; }),
                                             BindWeak(this, [this] { _redrawing = false; }));
}

Ref<DailySpecialDetailLayer> DailySpecialDetailLayer::Show() {
    return LayerManager::Instance()->LoadContent<DailySpecialDetailLayer>(LayerId::Dialog,
                                                                          "ui/dailyspecial/DailySpecialDetailLayer");
}

void DailySpecialDetailLayer::Awake() {
    // Both buttons only close the layer; Callback hears nothing from them.
    for (const auto& button : {_closeButton, _okButton})
        button->AddClick(BindWeak(this, &DailySpecialDetailLayer::Close));
}

void DailySpecialDetailLayer::Answer(const std::string& answer) {
    // The answer is given while the layer is still open.
    Callback.InvokeSafe(answer);
    Close();
}

}  // namespace App::UI
