/*
 * Reads and writes item counts in the stored bag and announces changes. Counts set on the device
 * go through SetItemCount, which stores and then dispatches; server changes go through
 * NotifyConsumableChanged to SendUpdateEvent, which stores nothing and only informs listeners and
 * analytics. The utilities below find the cards of new heroes and open an item's source.
 */
#include "meta/progression/BagManager.h"

#include "base/Errors.h"
#include "base/Parse.h"
#include "config/ConfigManager.h"
#include "config/tables/HeroTables.h"
#include "config/tables/ItemTables.h"
#include "data/DB.h"
#include "meta/progression/HeroManager.h"
#include "meta/store/StoreManager.h"
#include "platform/analytics/EventText.h"
#include "platform/analytics/LogEvent.h"
#include "ui/common/messages/MessageTip.h"

namespace App::Bag {

namespace {

void ReportKeys() {
    Map<int, int> keys;
    // KeyLength is an exclusive bound: the loop covers ids 81, 82 and 83. All three counts go into
    // one property, so a change to one key reports them all.
    for (int id = IdOf(Item::Key1); id < IdOf(Item::KeyLength); ++id) keys.Add(id, DB::Bag->Contents.Get(id));
    LogEvent::I()->Track()->Add("KeyNum", Analytics::JoinEntries(keys))->UserSet();
}

}  // namespace

int BagManager::GetItemCount(int id) const {
    return DB::Bag->Contents.GetOrDefault(id);
}

bool BagManager::CheckItemEnough(int id, int count) const {
    return GetItemCount(id) >= count;
}

Map<int, int> BagManager::GetAllItems() const {
    return DB::Bag->Contents.AsDict();
}

Ref<ItemConfig> BagManager::GetItemInfo(int id) const {
    return ConfigManager::GetConfig<ItemConfigTable>()->GetRowData(id);
}

void BagManager::AddItemCount(int id, int amount, bool save) {
    // A negative amount takes items away: 3 with -5 stores -2, so a caller that spends should ask
    // CheckItemEnough first.
    SetItemCount(id, GetItemCount(id) + amount, save);
}

void BagManager::SetItemCount(int id, int count, bool save) {
    DB::Bag->Contents.Set(id, count, save);
    // Sent after storing, so a listener that reads the bag sees the new count. It is sent even if
    // the count did not change.
    DispatchEvent<BagItemUpdatedEvent>(id, count);
}

void BagManager::SendUpdateEvent(int id, int old, int now) {
    if (old == now) return;
    DispatchEvent<ItemUpdatedEvent>(id, old, now);
    switch (const Item item = static_cast<Item>(id)) {
        case Item::Money:
        case Item::Diamond:
        case Item::Energy:
        case Item::GuildExchangeCoin: return LogEvent::I()->Track()->Add(EnumName(item), now)->UserSet();
        case Item::Key1:
        case Item::Key2:
        case Item::Key3: return ReportKeys();
        default:
            // Id 101 passes this test and 100 does not. GuildExchangeCoin, 230, has its own case
            // above and never gets here.
            if (item > Item::HeroCardStart) AnnounceHeroCards(id);
    }
}

namespace {

/// The hero table gives each card to one hero at most; a second hero of the card is an error of the table.
Ref<HeroConfig> OnlyHeroOfCard(int itemId) {
    Ref<HeroConfig> found;
    for (const auto& hero : ConfigManager::GetConfig<HeroConfigTable>()->Rows().Values()) {
        if (hero->LevelUpItemId != itemId) continue;
        // The scan goes on after the first hit, because only a full pass can reveal a second hero.
        // No hit gives null.
        if (found)
            throw InvalidOperationError(Format("Heroes {0} and {1} share the card {2}", found->Id, hero->Id, itemId));
        found = hero;
    }
    return found;
}

}  // namespace

void BagManager::AnnounceHeroCards(int itemId) {
    // An item that no hero uses sends no event, but the card count attribute is still refreshed.
    if (const auto hero = OnlyHeroOfCard(itemId)) {
        const int level = DB::Hero->Contents.GetOrDefault(hero->Id);
        // The level is passed twice because only the cards changed, not the level.
        DispatchEvent<UserData::HeroUpdateEvent>(hero->Id, level, level);
    }
    LogEvent::I()->SetHeroCardsCountAttribute();
}

void BagManager::NotifyConsumableChanged(const List<ItemModel>& models) {
    for (const ItemModel& item : models) SendUpdateEvent(item.id, item.oldCount, item.count);
}

List<int> RewardUtility::GetNewHeroItems(const Ref<UpdateDataResponseData>& update) {
    // A null reply gives an empty list.
    return update ? GetNewHeroItems(*update->hero) : List<int>();
}

List<int> RewardUtility::GetNewHeroItems(const List<HeroModel>& heroes) {
    List<int> cards;
    for (const HeroModel& hero : heroes) {
        // Heroes that are not new, or that have no row in the table, add no card.
        const auto row = hero.isNew ? ConfigManager::GetConfig<HeroConfigTable>()->GetRowData(hero.id) : nullptr;
        if (row) cards.Add(row->LevelUpItemId);
    }
    return cards;
}

void ItemLinkUtility::JumpLink(int id, const Action<>& onSuccess) {
    const Ref<ItemConfig> item = BagManager::Instance()->GetItemInfo(id);
    // An unknown id and any link other than DrawCard both end in the tip. LinkParam is parsed as a
    // number only for DrawCard.
    if (item && static_cast<LinkType>(item->LinkType) == LinkType::DrawCard) {
        if (StoreManager::Instance()->ShowDrawCardDetail(ParseInt(item->LinkParam), onSuccess)) onSuccess.InvokeSafe();
    } else {
        MessageTip::Create("No_Source");
    }
}

}  // namespace App::Bag
