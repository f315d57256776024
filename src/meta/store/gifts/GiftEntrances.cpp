/*
 * Fills the home column with a button for each gift offer that is to be listed there, and opens
 * the gift's popup on a tap. Refresh reads the saved offers, filters and sorts them, and deals
 * them out to a pool of buttons that grows when needed. Which gifts were opened is kept in
 * GiftManager by gift id, so a red dot stays off for an opened gift whichever button shows it.
 */
#include "meta/store/gifts/GiftEntrances.h"

#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "meta/store/gifts/GiftLayers.h"
#include "meta/store/gifts/GiftManager.h"
#include "meta/store/gifts/GiftSupport.h"
#include "startup/assets/AssetRef.h"
#include "ui/home/HomeWidgets.h"

namespace App::Gifts {

using namespace Detail;

namespace {

int SecondsUntil(int64_t endTime) {
    return static_cast<int>(GiftManager::Instance()->GetGiftExpiredTime(endTime));
}

List<GiftExtendData> OffersAtHome() {
    List<GiftExtendData> offers;
    for (const auto& [giftId, offer] : DB::User->GiftShowTime.Get()) {
        const auto gift = RowOf<GiftConfigTable>(giftId);
        // An offer kept for a gift that the tables no longer hold would throw and leave the home column empty.
        if (gift && gift->ShowInHome > 0 && gift->Entrance) offers.Add({giftId, offer, gift});
    }
    // `ShowInHome` is both switch and rank: 0 keeps a gift out of the column, and 5 stands above
    // 2.
    offers.SortByDescending([](const GiftExtendData& offer) { return offer.GiftConfig->ShowInHome; });
    return offers;
}

}  // namespace

void GiftEntrance::Awake() {
    _button->AddClick(BindWeak(this, &GiftEntrance::OnClick));
}

void GiftEntrance::OnDestroy() {
    Tweens::Kill(_textTime);
}

void GiftEntrance::SetData(const Ref<GiftConfig>& giftConfig, int giftTime, int type, int64_t endTime) {
    SetShown(_nodeRedDot, !GiftManager::Instance()->GiftClickEntrance.Contains(giftConfig->Id));
    _giftConfig = giftConfig;
    _giftTime = giftTime;
    _type = type;
    // The end time is kept because `giftTime` goes stale while the button stands; OnClick works
    // out the seconds afresh.
    _endTime = endTime;
    UI::ShowInEveryLanguage(_textTime, giftConfig->Name, {FormatArg(giftConfig->Name)});
}

void GiftEntrance::SetEntranceData(const Ref<Transform>& parent, const Action<Ref<GameObject>>& callBack,
                                   const Callback<bool()>& canCreate) {
    _parent = parent;
    _callBack = callBack;
    _canCreate = canCreate;
}

void GiftEntrance::SetState(bool state) {
    SetShown(_select, state);
}

void GiftEntrance::OnClick() {
    // A refusal leaves everything as it is: no popup, no change to the dot, no callback.
    if (_canCreate && !_canCreate()) return;
    const int seconds = SecondsUntil(_endTime);
    // The parent is held weakly. If it has been destroyed, Lock gives null and the popup opens on
    // the screen layer.
    const auto parent = _parent.Lock();
    const auto popup = parent ? GiftCommonLayer::CreateGameObject(_giftConfig, seconds, _type, parent, 0)
                              : GiftCommonLayer::Create(_giftConfig, seconds, _type, 0)->GetGameObject();
    auto& tapped = GiftManager::Instance()->GiftClickEntrance;
    if (!tapped.Contains(_giftConfig->Id)) tapped.Add(_giftConfig->Id);
    SetShown(_nodeRedDot, false);
    _callBack.InvokeSafe(popup);
}

void ShowGiftEntrance::Awake() {
    // The event covers changes to the offers, and OnEnable covers the first filling and each
    // return to the column.
    _eventSubscriber.Subscribe<ShowGiftChangedEvent>(Bind(this, &ShowGiftEntrance::Refresh));
}

void ShowGiftEntrance::OnEnable() {
    Refresh();
}

void ShowGiftEntrance::OnDestroy() {
    _eventSubscriber.Dispose();
}

void ShowGiftEntrance::Refresh() {
    const auto offers = OffersAtHome();
    while (_giftEntrances.Count() < offers.Count()) _giftEntrances.Add(Instantiate(_giftEntrance, _content));
    // Runs over the pool, not the offers, so that surplus buttons are hidden: with 4 buttons and 2
    // offers the last two go.
    for (int i = 0; i < _giftEntrances.Count(); ++i) {
        SetShown(_giftEntrances[i], offers.HasIndex(i));
        if (!offers.HasIndex(i)) continue;
        const int64_t endTime = offers[i].GiftSaveData->endTime;
        _giftEntrances[i]->SetData(offers[i].GiftConfig, SecondsUntil(endTime), offers[i].GiftSaveData->type, endTime);
    }
}

int ShowGiftEntrance::GetShowCount() const {
    const auto isShown = [](const auto& part) { return part->GetGameObject()->ActiveSelf(); };
    // The entrances are children of `_content` as well and are subtracted to leave the other
    // buttons. With room for 6, 4 others and a gift limit of 3, the result is 2; with 7 others it
    // is 0, not -1.
    const int others = _content->Children().CountIf(isShown) - _giftEntrances.CountIf(isShown);
    return std::min(std::max(Constants()->RightEntranceCount - others, 0), Constants()->GiftEntranceCount);
}

}  // namespace App::Gifts
