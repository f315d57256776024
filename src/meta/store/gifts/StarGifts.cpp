// The gift manager's star slots, each of which holds one randomly drawn trigger.
#include "base/Parse.h"
#include "base/Random.h"
#include "base/Text.h"
#include "meta/progression/HeroManager.h"
#include "meta/store/gifts/GiftManager.h"
#include "meta/store/gifts/GiftSupport.h"

namespace App::Gifts {

using namespace Detail;

namespace {

int StarGroupOf(const GiftTriggerConfig& trigger) {
    // A trigger row without a group would throw inside the loading sequence; it belongs to no slot.
    return trigger.Group.IsEmpty() ? 0 : trigger.Group[0];
}

Ref<GiftTriggerConfig> HeldTrigger(int triggerId) {
    // A slot whose trigger has no row would throw in the loading sequence's gift check; it counts as empty.
    return triggerId > 0 ? RowOf<GiftTriggerConfigTable>(triggerId) : nullptr;
}

}  // namespace

// Position ties the lists together: the slot stored under key i + 1 draws from the group at index
// i and opens at the chapter at index i. The order of the trigger rows thus decides which slot a
// group feeds.
void GiftManager::InitStarGiftGroup() {
    _starGiftSlotGroup.Clear();
    _starGiftGroupMap.Clear();
    for (const auto& trigger : TriggersOfType(StarGiftType)) {
        const int group = StarGroupOf(*trigger);
        // Compares with the last group alone, so the rows of one group must stand together: groups
        // 1, 1, 2, 2 give the list 1, 2, but 1, 2, 1 would list group 1 twice.
        if (group != 0 && (_starGiftSlotGroup.IsEmpty() || group != _starGiftSlotGroup.Last()))
            _starGiftSlotGroup.Add(group);
    }

    // A slot for which the table has no group would throw at every star check; it stays shut.
    _starGiftSlotUnlockChapter = Constants()->PeriodGiftGroupLimit;
    while (_starGiftSlotUnlockChapter.Count() > _starGiftSlotGroup.Count()) _starGiftSlotUnlockChapter.TakeLast();
    for (int i = 0; i < _starGiftSlotUnlockChapter.Count(); ++i)
        _starGiftGroupMap.Set(_starGiftSlotGroup[i], LoadStarGiftGroup(_starGiftSlotGroup[i]));
}

GiftManager::Triggers GiftManager::LoadStarGiftGroup(int group) {
    return TriggersOfType(StarGiftType).Where([=](const auto& trigger) { return StarGroupOf(*trigger) == group; });
}

// Gives 0 for a gift in the chain of a trigger that a slot holds, and otherwise the id unchanged.
int GiftManager::CheckGift(int giftID) {
    for (const int triggerId : DB::User->StarGiftSlot.Values()) {
        if (const auto trigger = HeldTrigger(triggerId); trigger && trigger->GiftChain.Contains(giftID)) return 0;
    }
    return giftID;
}

void GiftManager::CheckStarTriggerGift() {
    for (int i = 0; i < _starGiftSlotUnlockChapter.Count(); ++i) {
        if (DB::User->MaxChapter() >= _starGiftSlotUnlockChapter[i])
            CheckTriggerStarGift(i, GetTriggerPool(_starGiftSlotGroup[i], 0));
    }
}

// A held trigger with a running gift is left alone; one whose gift has run out is replaced by a
// draw; one with nothing on offer is kept and offered again.
void GiftManager::CheckTriggerStarGift(int index, const Triggers& triggers) {
    const int slot = index + 1;
    int triggerId = DB::User->StarGiftSlot.GetOrDefault(slot);
    PrintLog("Check", Format("{0}|{1}", triggerId, slot));

    auto trigger = HeldTrigger(triggerId);
    if (const int shown = trigger ? trigger->GiftChain.Find(IsOnOffer) : 0) {
        if (Now() < DB::User->GiftShowTime.Item(shown)->endTime) return;
        RemoveShowGift(shown);
        trigger = nullptr;
    }
    if (!trigger) {
        // An empty pool draws 0, which is stored below as an empty slot, so a later check tries
        // again.
        triggerId = GetRandomStarGiftTriggerID(triggers);
        trigger = HeldTrigger(triggerId);
    }
    DB::User->StarGiftSlot.Set(slot, triggerId);
    if (trigger) OfferByTrigger(RowOf<GiftConfigTable>(GetTriggerFirstGift(trigger)), trigger);
}

void GiftManager::AddNextGift(int giftID, int triggerID) {
    const auto gift = RowOf<GiftConfigTable>(giftID);
    const auto next = gift ? GetNextGiftConfig(gift) : nullptr;
    RemoveShowGift(giftID);
    // Nothing here empties the slot at the end of a chain, so a trigger still held is offered
    // again, from the gift that GetTriggerFirstGift picks.
    if (!next) return CheckStarTriggerGift();
    if (const auto trigger = RowOf<GiftTriggerConfigTable>(triggerID)) OfferByTrigger(next, trigger);
}

void GiftManager::StarGiftEnd(int giftID, int triggerID) {
    constexpr int NoSlot = -1;
    auto& slots = DB::User->StarGiftSlot;
    const int place = slots.Values().IndexOf(triggerID);
    const int slot = place < 0 ? NoSlot : slots.Keys()[place];
    PrintLog("DeleteSlot", Format("{0}|{1}", triggerID, slot));
    if (slot > 0) {
        // Emptied before the check, which would otherwise find the old trigger still held and
        // offer it again. Slot 2, for instance, is set to 0 and then drawn from the group at index
        // 1.
        slots.Set(slot, 0);
        // A stored slot beyond the table's groups would throw in the middle of ending the gift.
        if (_starGiftSlotGroup.HasIndex(slot - 1))
            CheckTriggerStarGift(slot - 1, GetTriggerPool(_starGiftSlotGroup[slot - 1], triggerID));
    }
    CheckStarTriggerGift();
}

GiftManager::Triggers GiftManager::GetTriggerPool(int group, int currentTriggerID) const {
    Triggers pool = _starGiftGroupMap.GetOrDefault(group).Where([](const auto& trigger) {
        return DB::User->MaxChapter() >= trigger->TriggerValue && CheckStarGiftParam(trigger->TriggerParam);
    });
    // The trigger that just ended is left out if there is another choice: 7 and 9 with 7 ended
    // leave 9, while 7 alone stays and can be drawn again.
    if (pool.Count() > 1) pool.RemoveAll([=](const auto& trigger) { return trigger->Id == currentTriggerID; });
    return pool;
}

// Reads hero, lowest and highest level, both ends included: "12:3:5" passes while hero 12 is at
// level 3, 4 or 5. An empty text sets no condition; fewer than three parts, or one of these that
// is no number, refuses the trigger.
bool GiftManager::CheckStarGiftParam(const std::string& param) {
    if (param.empty()) return true;
    const auto parts = Strings::Split(param, ':');
    if (parts.Count() < 3) return false;
    const auto heroId = TryParseInt(parts[0]);
    const auto lowest = TryParseInt(parts[1]);
    const auto highest = TryParseInt(parts[2]);
    if (!heroId || !lowest || !highest) return false;
    const int level = App::Hero::HeroManager::Instance()->GetHeroLevel(*heroId);
    return *lowest <= level && level <= *highest;
}

int GiftManager::GetRandomStarGiftTriggerID(const Triggers& triggers) {
    const int drawn = RandomGenerator().Next(triggers.Count());
    PrintLog("Random", Format("{0}/{1}", drawn, triggers.Count()));
    return triggers.IsEmpty() ? 0 : triggers[drawn]->Id;
}

// Takes the first chain gift that has no purchase count or can still be bought. If 5 is used up
// and 6 has no count, the chain 5, 6, 7 gives 6; if none qualifies, it starts over at 5. The chain
// must not be empty.
int GiftManager::GetTriggerFirstGift(const Ref<GiftTriggerConfig>& triggerConfig) {
    for (const int giftId : triggerConfig->GiftChain) {
        if (!DB::User->GiftPurchaseCount.ContainsKey(giftId)) return giftId;
        // A chain gift without a row would throw before the slot's offer is made; it is passed over.
        if (const auto gift = RowOf<GiftConfigTable>(giftId); gift && CanBuy(*gift)) return giftId;
    }
    return triggerConfig->GiftChain[0];
}

void GiftManager::PrintLog(const std::string& title, const std::string& value) {
    Log::Info("StarGift-{0}:{1}", title, value);
}

}  // namespace App::Gifts
