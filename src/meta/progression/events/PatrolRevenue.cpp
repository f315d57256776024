/*
 * Shows and claims the rewards that build up over time, and sells fast patrols. The home entrance
 * asks for the record quietly to set its red dot; a click opens PatrolRevenueLayer, which asks
 * again and passes the reply to the reward list and the details. From there a claim closes the
 * layer and clears the dot, while FastPatrolLayer works on the record's "fast" part, called the
 * offer here. Each fast patrol's reply brings a new offer, which goes back to the details view and
 * redraws the popup.
 */
#include "meta/progression/events/PatrolRevenue.h"

#include "config/ConfigManager.h"
#include "config/ItemType.h"
#include "config/sheets/ConstConfig.h"
#include "config/tables/ItemTables.h"
#include "data/DB.h"
#include "engine/reflect/JsonMapping.h"
#include "foundation/extend/DictionaryExtend.h"
#include "foundation/extend/TweenShortcuts.h"
#include "foundation/language/LanguageExtend.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/time/TimeUtil.h"
#include "meta/progression/BagManager.h"
#include "meta/store/gifts/GiftManager.h"
#include "meta/tutorials/ModuleUnlockManager.h"
#include "meta/tutorials/TutorialsManager.h"
#include "net/CommonResponseDataHandle.h"
#include "net/http/HttpManager.h"
#include "platform/ads/AdManager.h"
#include "platform/analytics/LogEvent.h"
#include "ui/common/messages/MessageLayers.h"
#include "ui/home/HomeWidgets.h"

namespace App::UI::PatrolRevenue {

namespace {

constexpr int SecondsPerHour = 3600;

// The order fixes the numbers sent to the server, 0 and 1.
enum FastType { ByAdvert, Paid };

int IntOf(const Json& value) {
    return value.IsNull() ? 0 : value.AsInt();
}

/// A missing key is reported, and read as nothing.
Json ScalarOf(const Json& record, const std::string& key) {
    // Searched when the record is not an object, such as an offer not yet received, so that any
    // key counts as missing.
    static const JsonObject none;
    return DictionaryExtend::Get(record.IsObject() ? record.AsObject() : none, key);
}

int IntOf(const Json& record, const std::string& key) {
    return IntOf(ScalarOf(record, key));
}

bool HasReward(const Json& data) {
    const Json value = ScalarOf(data, "hasReward");
    return !value.IsNull() && value.AsBool();
}

/// The server may send a nested record as text.
Json RecordOf(const Json& value) {
    // A text value is parsed once; any other value, null included, comes back as it is.
    return value.IsString() ? Json::Parse(value.AsString()) : value;
}

Map<int, int> ItemsOf(const Json& value) {
    const Json items = RecordOf(value);
    // Anything but an object gives an empty map, so a record without items shows none. The keys
    // are item ids, which JSON holds as text.
    return items.IsObject() ? FromJson<Map<int, int>>(items) : Map<int, int>();
}

void Receive(const std::string& command, const JsonObject& body, PatrolHttpRequest::Handler onSucceed) {
    const auto request = HttpManager::Instance()->Command(command, body)->SetMaskEnable(true);
    request->OnSucceed = [onSucceed](const Json& data) {
        CommonResponseDataHandle::ReceiveAward(data);
        onSucceed.Invoke(data);
    };
    HttpHolderExtends::Send(request);
}

void ShowTimesLeft(const Ref<Oxbow::UI::Button>& button, const Ref<Text>& badge, int left) {
    button->SetInteractable(left > 0);
    SetText(badge, Format("{0}", left));
    // The parent goes too, so no empty badge is left when the tries run out.
    SetShown(badge->GetTransform()->Parent(), left > 0);
}

}  // namespace

Ref<HttpLibrary::HttpHolder> PatrolHttpRequest::GetOffLineAward(Handler onSucceed, bool mask) {
    // One flag steers both settings: the entrance asks without mask or reconnect, the layer with
    // both.
    const auto request =
        HttpManager::Instance()->Command("getOfflineAward")->SetMaskEnable(mask)->SetReconnectEnable(mask);
    request->OnSucceed = std::move(onSucceed);
    HttpHolderExtends::Send(request);
    // Handed back so that the caller can abort it.
    return request;
}

void PatrolHttpRequest::ReceiveOfflineAward(Handler onSucceed) {
    Receive("receiveOfflineAward", {}, std::move(onSucceed));
}

void PatrolHttpRequest::FastReceiveOfflineRevenue(int type, Handler onSucceed) {
    Receive("receiveFastOfflineAward", {{"type", type}}, std::move(onSucceed));
}

void PatrolRewardView::ResetOfflineItems(const Json& record) {
    // The fast patrol popup fills its list again after each patrol, and the items would pile up
    // without this.
    ClearItems();
    for (const auto& [id, count] : ItemsOf(record["items"])) AddItem(id, count);
}

void PatrolRewardView::ClearItems() {
    DestroyChildren(_content);
}

void PatrolRewardView::AddItem(int id, int count) {
    const auto item = BagManager::Instance()->GetItemInfo(id);
    const auto icon = AddShown(_commonItem, _content);
    // An item that this client's table lacks would fail the reply's handler, and leave the screen empty.
    item&& static_cast<ItemType>(item->Type) == ItemType::Card ? icon->FreshHeroUI(id, count)
                                                               : icon->FreshRewardUI(RewardType::Item, id, count);
}

void PatrolTimeView::Initialize(int patrolTimeMaxSec, int patrolTime) {
    // At the limit there is no time left to count, so no counter starts.
    if (patrolTime >= patrolTimeMaxSec) return SetExplored();
    _text->SetColor(_exploringColor);
    const auto clock = [prefix = LanguageManager::Instance()->GetLanguage(_languageExploring)](int total) {
        int hours, minutes, seconds;
        TimeUtil::SecondsToDetailTime(total, hours, minutes, seconds);
        // 3725 seconds become 01:02:05 after the prefix.
        return Format("{0}{1:00}:{2:00}:{3:00}", prefix, hours, minutes, seconds);
    };
    // With a limit of 28800 and 3600 seconds patrolled, the counter goes from 3600 to 28800 in
    // 25200 seconds, so it keeps pace with the clock.
    TweenShortcuts::Counter(_text, patrolTime, patrolTimeMaxSec, patrolTimeMaxSec - patrolTime, clock)
        ->OnComplete(BindWeak(this, &PatrolTimeView::SetExplored));
}

void PatrolTimeView::OnDestroy() {
    Tweens::Kill(_text);
}

void PatrolTimeView::SetExplored() {
    _text->SetColor(_exploredColor);
    SetTextKey(_text, _languageExplored);
}

void PatrolDetailsView::Awake() {
    _buttonFastPatrol->AddClick(BindWeak(this, &PatrolDetailsView::ClickFastPatrol));
    _buttonClaim->AddClick(BindWeak(this, &PatrolDetailsView::ClickClaim));
}

void PatrolDetailsView::OnDestroy() {
    Tweens::Kill(this);
}

void PatrolDetailsView::Initialize(const Json& data) {
    const Map<int, int> hourly = ItemsOf(data["hourItems"]);
    LanguageExtendRichText::SetLang(_textCoinRevenue, "Hang_Up_Num_Per_Hour",
                                    hourly.GetOrDefault(IdOf(Bag::Item::Money)));
    LanguageExtendRichText::SetLang(_textExpRevenue, "Hang_Up_Num_Per_Hour", hourly.GetOrDefault(IdOf(Bag::Item::Exp)));
    // The button depends on the items in the record, but the red dot on the server's own flag.
    const bool claimable = !ItemsOf(data["items"]).IsEmpty();
    SetAvailable(_buttonClaim, _imageClaim, claimable);
    SetShown(_objRedDot, HasReward(data));
    UpdateFastPatrol(RecordOf(data["fast"]));
    _patrolTime->Initialize(IntOf(data, "maxTime"), IntOf(data, "time"));
    // 28800 seconds show as 8 hours; a part of an hour is dropped.
    LanguageExtendRichText::SetLang(_textPatrolRevenueHint, "Hang_Up_Limit_Time",
                                    IntOf(data, "maxTime") / SecondsPerHour);
    // The claim tutorial starts only with something to claim, and not while the unlock manager is
    // playing.
    if (claimable && !ModuleUnlockManager::Instance()->Playing())
        TutorialsManager::Instance()->Load("PatrolRevenueClaim", true)->Play();
}

void PatrolDetailsView::UpdateFastPatrol(const Json& fastRecord) {
    _fastPatrolAward = fastRecord;
    UpdateFastPatrol();
}

void PatrolDetailsView::UpdateFastPatrol() {
    const Json& offer = _fastPatrolAward;
    // Paid and advert tries both enable the button, but only advert tries light the dot.
    SetAvailable(_buttonFastPatrol, _imageFastPatrol, IntOf(offer, "fastTimes") + IntOf(offer, "adFastTimes") > 0);
    SetShown(_objRedDotFast, IntOf(offer, "adFastTimes") > 0);
}

void PatrolDetailsView::ClickFastPatrol() {
    const auto popup = FastPatrolLayer::Create();
    popup->Initialize(_fastPatrolAward);
    // Despite its name this runs after each fast patrol while the popup is open, so the button
    // behind it and the next popup get the new counts.
    popup->OnCloseCallback = BindWeak(this, [this](const Json& offer) { UpdateFastPatrol(offer); });
}

void PatrolDetailsView::ClickClaim() {
    // CloseSelf() and not Close(), as only it runs the callback that clears the entrance's dot.
    PatrolHttpRequest::ReceiveOfflineAward(BindWeak(this, [this](const Json&) { _controller->CloseSelf(); }));
}

Ref<PatrolRevenueLayer> PatrolRevenueLayer::Create() {
    return LayerManager::Instance()->LoadContent<PatrolRevenueLayer>(LayerId::Screen,
                                                                     "ui/patrolrevenue/PatrolRevenueLayer");
}

void PatrolRevenueLayer::Awake() {
    // Both stay hidden until the reply comes, so no blank lists are seen.
    SetShown(_details, false);
    SetShown(_rewards, false);
    const auto show = [this](const Json& data) {
        _rewards->ResetOfflineItems(data);
        SetShown(_rewards, true);
        SetShown(_details, true);
        // Comes after the details are shown, as it uses the colour that PatrolTimeView saves in
        // Awake().
        _details->Initialize(data);
    };
    PatrolHttpRequest::GetOffLineAward(BindWeak(this, show), true);
}

void PatrolRevenueLayer::CloseSelf() {
    OnCloseCallback.InvokeSafe();
    Close();
}

Ref<FastPatrolLayer> FastPatrolLayer::Create() {
    return LayerManager::Instance()->LoadContent<FastPatrolLayer>(LayerId::Screen, "ui/patrolrevenue/FastPatrolLayer");
}

void FastPatrolLayer::Awake() {
    _buttonAds->AddClick(BindWeak(this, &FastPatrolLayer::ClickButtonAds));
    _buttonBuy->AddClick(BindWeak(this, &FastPatrolLayer::ClickButtonEnergy));
    LogEvent::I()->Track("OfflineQuickEarnings_Open")->AddMaxChapter()->IsNew()->Send();
}

void FastPatrolLayer::Initialize(const Json& record) {
    _fastPatrolAward = record;
    LanguageExtendRichText::SetLangBy(_textRevenueHint, IntOf(record, "time") / SecondsPerHour);
    _reward->ResetOfflineItems(record);
    ShowTimesLeft(_buttonAds, _textAdsNumber, IntOf(record, "adFastTimes"));
    ShowTimesLeft(_buttonBuy, _textBuyNumber, IntOf(record, "fastTimes"));
    // Cleared first, so that an earlier offer's price does not outlive its paid tries.
    _buyId = -1;
    if (IntOf(record, "fastTimes") < 1) return;

    const Json cost = RecordOf(record["lastFastCost"]);
    _buyId = IntOf(cost["id"]);
    _buyCount = IntOf(cost["count"]);
    SetText(_textBuyCount, Format("x{0}", _buyCount));
    ShowItemIcon(_imageBuyIcon, _buyId);
}

void FastPatrolLayer::ClickButtonAds() {
    // Held, not bound: the advert pays for its fast patrol also when the popup has gone while it played.
    AdManager::Instance()->ShowRewardedVideo(
        Action<>([popup = Ref<FastPatrolLayer>(this)] { popup->Patrol(ByAdvert); }),
        REWARD_PLACE::AdOfflineQuickEarnings);
}

void FastPatrolLayer::ClickButtonEnergy() {
    // With no price the request goes out without a check of the bag.
    if (_buyId < 0 || BagManager::Instance()->CheckItemEnough(_buyId, _buyCount)) return Patrol(Paid);
    if (GiftManager::Instance()->CheckGetItemTriggerGift(IdOf(Bag::Item::Diamond))) return;
    // Both patrol popups sit on the Screen layer, so this closes them together.
    MessageLackLayer::Create(_buyId, [] { CloseLayerContents({LayerId::Screen}); });
}

void FastPatrolLayer::Patrol(int type) {
    // Mends a failing handler: a popup closed while its fast patrol was on the way has nothing left to redraw.
    PatrolHttpRequest::FastReceiveOfflineRevenue(type, BindWeak(this, [this](const Json& data) {
                                                     const Json offer = RecordOf(data["Expand"]);
                                                     // Tells the details view before redrawing, and both
                                                     // keep the same offer.
                                                     OnCloseCallback.InvokeSafe(offer);
                                                     Initialize(offer);
                                                 }));
}

void PatrolRevenueEntrance::Awake() {
    _button->AddClick(BindWeak(this, &PatrolRevenueEntrance::ClickEntrance));
}

void PatrolRevenueEntrance::OnEnable() {
    // The player must be past the chapter: with a condition of 3, chapter 3 hides the entrance and
    // chapter 4 goes on.
    if (DB::User->MaxChapter() <= ConfigManager::GetConfig<ConstConfig>()->PatrolRevenueUnlockedCondition)
        return SetShown(_root, false);
    // A true result from Unlock() hides the entrance, but the request below is sent all the same.
    SetShown(_root, !ModuleUnlockManager::Instance()->Unlock(ModuleUnlockEnum::PatrolRevenue));
    _getOffLineAwardHolder = PatrolHttpRequest::GetOffLineAward(
        BindWeak(this, [this](const Json& data) { SetShown(_redDot, HasReward(data)); }), false);
}

void PatrolRevenueEntrance::OnDestroy() {
    // Empty when the entrance never got past the chapter check in OnEnable().
    if (_getOffLineAwardHolder) HttpHolderExtends::ForceAbort(_getOffLineAwardHolder);
}

void PatrolRevenueEntrance::ClickEntrance() {
    LogEvent::I()->HomeButtonClick("OfflineEarnings");
    PatrolRevenueLayer::Create()->OnCloseCallback = [dot = _redDot] { SetShown(dot, false); };
}

}  // namespace App::UI::PatrolRevenue
