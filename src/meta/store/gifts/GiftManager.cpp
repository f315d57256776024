// The triggers, offers and cool-downs of gift packs.
#include "meta/store/gifts/GiftManager.h"

#include "base/Parse.h"
#include "base/Random.h"
#include "base/Text.h"
#include "config/indexes/HeroRefs.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/time/TimeManager.h"
#include "foundation/time/TimeUtil.h"
#include "meta/progression/HeroManager.h"
#include "meta/store/gifts/GiftLayers.h"
#include "meta/store/gifts/GiftSupport.h"
#include "platform/analytics/LogEvent.h"
#include "script/LuaBehaviour.h"

namespace App::Gifts {

using namespace Detail;

namespace {

// GetEndTime falls back on this for a time limit that it cannot read.
constexpr int64_t DefaultHours = 12;
// Zero further days after today, so GetEndTime turns it into the coming midnight.
constexpr const char* EndOfToday = "D:0";

/// The rows of a type whose value passes the test.
template <class Test>
GiftManager::Triggers Matching(GiftTriggerType type, Test test) {
    return TriggersOfType(static_cast<int>(type)).Where([&](const auto& row) { return test(row->TriggerValue); });
}

void CancelTimer(Map<int, int>& timers, int key) {
    if (!timers.ContainsKey(key)) return;
    TimeManager::CancelInvoke(timers[key]);
    timers.Remove(key);
}

/// Replaces a remembered call in the map without cancelling it.
void RememberTimer(Map<int, int>& timers, int key, int64_t endTime, const Action<>& onEnd) {
    // The delay is the time still left: an end of 5000 at time 4400 gives a call after 600
    // seconds.
    timers.Set(key, TimeManager::SetupInvoke(static_cast<float>(endTime - GiftManager::Now()), onEnd));
}

// Cancels first, or the earlier call for the same key would end the renewed entry too soon.
void SetTimer(Map<int, int>& timers, int key, int64_t endTime, const Action<>& onEnd) {
    CancelTimer(timers, key);
    RememberTimer(timers, key, endTime, onEnd);
}

/// None once the chain reaches a gift that the store lists for good.
/// A new entry keeps the kind it is made with; its end is set by whoever makes it.
Ref<GiftSaveData> MakeEntry(int type) {
    const auto entry = New<GiftSaveData>();
    entry->type = type;
    return entry;
}

// Walks the chain in order and takes the first gift that can still be bought. A missing row is
// logged and passed over, but a gift in GiftPermanent stops the walk. With the chain 1, 2, 3 and
// gift 1 used up, the result is 2; if 2 is in GiftPermanent, it is null, even if 3 could be
// bought.
Ref<GiftConfig> NextInChain(const GiftTriggerConfig& trigger) {
    for (const int giftId : trigger.GiftChain) {
        if (DB::User->GiftPermanent.Contains(giftId)) break;
        const auto gift = RowOf<GiftConfigTable>(giftId);
        if (!gift) Log::Error("GiftConfig: {0} not found", giftId);
        if (gift && CanBuy(*gift)) return gift;
    }
    return nullptr;
}

}  // namespace

int64_t GiftManager::Now() {
    return TimeUtil::TotalSeconds(DateTime::Now());
}

// Reads a letter and a number. "T:3" ends 3 hours from now and "M:30" 30 minutes from now, while
// "D" counts whole calendar days. Any other letter, a wrong number of parts or an unreadable
// number gives 12 hours from now.
int64_t GiftManager::GetEndTime(const std::string& timeLimit) {
    const auto parts = Strings::Split(timeLimit, ':');
    if (const auto count = parts.Count() == 2 ? TryParseInt64(parts[1]) : std::nullopt) {
        // Today is the midnight that began this day, hence the added day: "D:0" ends at the next
        // midnight, "D:1" one day later.
        if (parts[0] == "D") return TimeUtil::TotalSeconds(DateTime::Today()) + (*count + 1) * TimeUtil::SecondsPerDay;
        if (parts[0] == "T") return Now() + *count * TimeUtil::SecondsPerHour;
        if (parts[0] == "M") return Now() + *count * TimeUtil::SecondsPerMinute;
    }
    return Now() + DefaultHours * TimeUtil::SecondsPerHour;
}

void GiftManager::InitData() {
    InitStarGiftGroup();
    CheckTimer();
}

void GiftManager::CheckTimer() {
    const int64_t now = Now();
    auto& offers = DB::User->GiftShowTime;
    for (const int giftId : offers.Keys()) {
        // An offer whose end equals the current second already counts as ended. An ended gift for
        // which CheckGift gives 0 stays stored, because a star slot looks after it.
        if (const int64_t end = offers.Item(giftId)->endTime; now < end) {
            RememberTimer(_giftTimers, giftId, end, BindWeak(this, [=, this] { ExpireStoredGift(giftId); }));
        } else if (CheckGift(giftId) != 0) {
            offers.AsDict().Remove(giftId);
        }
    }
    offers.Save();

    auto& coolDowns = DB::User->GiftGroupCd;
    for (const int groupId : coolDowns.Keys()) {
        // Cool-downs have no such exception: each one that has ended is dropped.
        if (const int64_t end = coolDowns.Item(groupId)->endTime; now < end) {
            RememberTimer(_giftGroupTimers, groupId, end, BindWeak(this, [=, this] { EndGroupCd(groupId); }));
        } else {
            coolDowns.AsDict().Remove(groupId);
        }
    }
    coolDowns.Save();
}

// Ends an offer whose timer CheckTimer restarted. The star slot test is made again when the time
// is up, so such a gift stays on offer. The timer has just fired, so it is only forgotten, not
// cancelled.
void GiftManager::ExpireStoredGift(int giftId) {
    if (CheckGift(giftId) == 0) return;
    DB::User->GiftShowTime.AsDict().Remove(giftId);
    DB::User->GiftShowTime.Save();
    _giftTimers.Remove(giftId);
}

void GiftManager::CheckHomeChapterTriggerGift() {
    // A row passes at its chapter and beyond: with a highest chapter of 5, rows for 3 and 5 pass
    // and a row for 6 does not.
    const auto isReached = [](int chapter) { return DB::User->MaxChapter() >= chapter; };
    CheckTriggerAndShowGift(Matching(GiftTriggerType::HomeChapter, isReached));
}

void GiftManager::CheckFailedTriggerGift() {
    const auto isReached = [](int defeats) { return DB::User->ConsecutiveFailedTimes() >= defeats; };
    CheckTriggerAndShowGift(Matching(GiftTriggerType::Failed, isReached));
}

void GiftManager::CheckReviveTriggerGift() {
    // Takes the rows of this type whatever their value, and has their groups cool down until
    // midnight.
    CheckTriggerAndShowGift(TriggersOfType(static_cast<int>(GiftTriggerType::Revive)), true);
}

void GiftManager::CheckGetHeroesTriggerGift() {
    const auto isNew = [](int heroId) { return DB::User->GiftGetHeroes.Contains(heroId); };
    CheckTriggerAndShowGift(Matching(GiftTriggerType::SeniorHero, isNew));
    // Cleared whether or not a gift was offered, so a new hero counts for one check only.
    DB::User->GiftGetHeroes.Clear();
}

bool GiftManager::CheckHeroesTriggerGift(int heroId, GiftTriggerType type) {
    return CheckTriggerAndShowGift(Matching(type, [=](int value) { return value == heroId; }));
}

bool GiftManager::CheckGetItemTriggerGift(int triggerValue) {
    return CheckTriggerAndShowGift(Matching(GiftTriggerType::BuyItem, [=](int item) { return item == triggerValue; }));
}

void GiftManager::ReCheckHeroesTriggerGift(GiftTriggerType type) {
    // Level 0 or less is left out as not owned, and the top level because nothing is left to sell
    // for it.
    Triggers rows = Matching(type, [](int heroId) {
        const int level = App::Hero::HeroManager::Instance()->GetHeroLevel(heroId);
        return level > 0 && level < ConfigManager::Instance()->HeroLevelRef()->GetHeroMaxLevel(heroId);
    });
    RandomGenerator order;
    while (!rows.IsEmpty()) {
        // TakeAt also removes the row, which is what ends the loop. The order matters because an
        // offer made for one hero can start a cool-down that blocks the heroes drawn later.
        const auto row = rows.TakeAt(order.Next(rows.Count()));
        if (!row->GiftChain.Any(IsOnOffer)) CheckHeroesTriggerGift(row->TriggerValue, type);
    }
}

bool GiftManager::CheckTriggerAndShowGift(const Triggers& triggers, bool endOfDay) {
    const auto isCooling = [](int group) { return DB::User->GiftGroupCd.ContainsKey(group); };
    bool offered = false;
    for (const auto& trigger : triggers) {
        // Tested afresh for each row, since an offer made earlier in this loop may have started a
        // cool-down for a group of this row. One cooling group, or one gift of the chain on offer,
        // is enough to skip it.
        if (trigger->Group.Any(isCooling) || trigger->GiftChain.Any(IsOnOffer)) continue;
        if (const auto gift = NextInChain(*trigger)) {
            OfferByTrigger(gift, trigger, endOfDay);
            offered = true;
        }
    }
    return offered;
}

void GiftManager::OfferByTrigger(const Ref<GiftConfig>& gift, const Ref<GiftTriggerConfig>& trigger, bool endOfDay) {
    AddNewShowGiftLayer(gift, trigger->TriggerType, trigger, endOfDay, true);
    // Sent after the offer is stored, so that a listener who looks it up finds it.
    DispatchEvent<StarGiftUpdatedEvent>(trigger->TriggerType);
}

void GiftManager::AddNewShowGiftLayer(const Ref<GiftConfig>& giftConfig, int type,
                                      const Ref<GiftTriggerConfig>& giftTriggerConfig, bool endOfDay, bool show) {
    const int giftId = giftConfig->Id;
    const int64_t endTime = GetEndTime(giftConfig->TimeLimit);
    // A gift already on offer keeps its entry and the type it was first offered with; only the end
    // is renewed.
    Ref<GiftSaveData> offer = IsOnOffer(giftId) ? DB::User->GiftShowTime.Item(giftId) : MakeEntry(type);
    offer->endTime = endTime;
    SetShowGift(giftId, offer, giftTriggerConfig);
    DispatchEvent<StarGiftUpdateRedDotEvent>(giftId, true, false);

    // Done for star gifts too, although they get no new timer below: a timer left from an earlier
    // offer must not remove the renewed one.
    CancelTimer(_giftTimers, giftId);
    if (type != StarGiftType)
        SetTimer(_giftTimers, giftId, endTime, BindWeak(this, [=, this] { RemoveShowGift(giftId); }));
    if (show && giftConfig->AutoShow > 0 && giftConfig->Prefab) {
        // This branch reads the trigger's id, so a caller that passes the revive type and `show`
        // must also pass a trigger.
        if (type == static_cast<int>(GiftTriggerType::Revive)) {
            GiftCommonLayer::Create(giftConfig, static_cast<int>(endTime - Now()), type, giftTriggerConfig->Id);
        } else {
            OpenEntryScreen(giftId);
        }
    }
    if (!giftTriggerConfig) return;

    // The end of the day replaces the `CdGroup` times and does not add to them.
    if (endOfDay) {
        for (const int group : giftTriggerConfig->Group) SetGroupCdTime(group, GetEndTime(EndOfToday), type);
        return;
    }
    // Widened to 64 bits before multiplying. An entry of 90 minutes cools its group for 5400
    // seconds.
    for (const auto& [group, minutes] : giftTriggerConfig->CdGroup)
        SetGroupCdTime(group, Now() + int64_t{minutes} * TimeUtil::SecondsPerMinute, type);
}

void GiftManager::SetShowGift(int giftId, const Ref<GiftSaveData>& offer, const Ref<GiftTriggerConfig>& trigger) {
    DB::User->GiftShowTime.Set(giftId, offer);
    // Remembered in the player data, where NextInChain stops at it and RemoveShowGift may take it
    // out again.
    if (Constants()->GiftPermanent.Contains(giftId)) DB::User->GiftPermanent.AddUnique(giftId);
    NotifyShowGiftChanged(true);
    // Reports the type held by the entry, which for a renewed offer can differ from that of the
    // current trigger.
    LogEvent::I()->ShoppingGiftShow(giftId, offer->type, trigger);
}

void GiftManager::OpenEntryScreen(int giftId) const {
    const auto screen =
        LayerManager::Instance()->LoadContent(LayerId::Home, RowOf<EntryStorageConfigTable>(_mergeID)->Layer);
    // The screen is set up by its Lua script, which receives the entry row and the gift through
    // `CSInitialize`.
    screen->GetComponent<LuaBehaviour>()->Get<Action<int, int, int>>("CSInitialize").InvokeSafe(0, _mergeID, giftId);
}

void GiftManager::SetGroupCdTime(int groupId, int64_t endTime, int type) {
    auto& coolDowns = DB::User->GiftGroupCd;
    Ref<GiftSaveData> running = coolDowns.ContainsKey(groupId) ? coolDowns.Item(groupId) : nullptr;
    // A cool-down can be lengthened but not shortened. If it runs until 5000, a new end of 4000
    // changes nothing, while 6000 replaces the end and restarts the timer.
    if (running && running->endTime > endTime) return;
    if (!running) running = MakeEntry(type);
    running->endTime = endTime;
    coolDowns.Set(groupId, running);
    SetTimer(_giftGroupTimers, groupId, endTime, BindWeak(this, [=, this] { EndGroupCd(groupId); }));
}

// Runs as the timer's own call, so the id is dropped from the map without cancelling.
void GiftManager::EndGroupCd(int groupId) {
    DB::User->GiftGroupCd.AsDict().Remove(groupId);
    DB::User->GiftGroupCd.Save();
    _giftGroupTimers.Remove(groupId);
}

// May be called before the time is up, so the timer is cancelled here and not just forgotten.
void GiftManager::RemoveShowGift(int giftId) {
    DB::User->GiftShowTime.AsDict().Remove(giftId);
    DB::User->GiftShowTime.Save();
    CancelTimer(_giftTimers, giftId);
    DispatchEvent<StarGiftUpdateRedDotEvent>(giftId, false, true);

    if (DB::User->GiftPermanent.Contains(giftId)) {
        const auto gift = RowOf<GiftConfigTable>(giftId);
        // A gift with a limit of 1 that was bought once leaves the list, as does one without a
        // row. A limit of 0 or less keeps it there.
        if (!gift || (gift->PurchaseLimitCount > 0 && !CanBuy(*gift))) DB::User->GiftPermanent.Remove(giftId);
    }
    NotifyShowGiftChanged(false);
}

Ref<GiftConfig> GiftManager::GetNextGiftConfig(const Ref<GiftConfig>& giftConfig) const {
    List<Ref<GiftConfig>> candidates;
    for (const int giftId : giftConfig->NextPurchaseId) {
        if (const auto gift = RowOf<GiftConfigTable>(giftId); gift && CanBuy(*gift)) candidates.Add(gift);
    }
    // Pick is reached only with at least one candidate.
    return candidates.IsEmpty() ? nullptr : Random::Pick(candidates);
}

void GiftManager::NotifyShowGiftChanged(bool showInShop) {
    DispatchEvent<ShowGiftChangedEvent>(showInShop);
}

}  // namespace App::Gifts
