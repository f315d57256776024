/*
 * Takes a server reply, brings the stores under `DB` up to date and returns a record of what
 * changed, for the reward dialogs. `UpdateDataResponse` merges the reply part by part; a merge
 * that reports what is new compares with the stored values before it overwrites them. The order
 * matters: the bag is stored first, a level gain then changes only the record's counts, and
 * listeners hear of the bag after that. Subscribers to the "User" part are called before its
 * fields are stored, those to the "UpdateData" part after all merges.
 */
#include "net/CommonResponseDataHandle.h"

#include "config/ItemType.h"
#include "config/tables/ItemTables.h"
#include "data/DB.h"
#include "engine/reflect/JsonMapping.h"
#include "foundation/Static.h"
#include "meta/progression/BagManager.h"
#include "meta/progression/PlayerManager.h"
#include "platform/analytics/LogEvent.h"
#include "ui/common/rewards/RewardDialogs.h"
#include "ui/home/BattlePowerManager.h"

namespace HttpLibrary::Response {

using App::Bag::Item;
using Oxbow::DataCenter::DBDictionary;

namespace {

Oxbow::Static<CommonResponseDataHandle::Handler> UserHandlers;
Oxbow::Static<CommonResponseDataHandle::Handler> UpdateDataHandlers;

/// An item that the table lacks counts as an ordinary one.
ItemType TypeOfItem(int id) {
    const auto row = BagManager::Instance()->GetItemInfo(id);
    return row ? static_cast<ItemType>(row->Type) : ItemType::Common;
}

/// The others are counted by the events that they belong to.
bool IsKeptInBag(ItemType type) {
    using enum ItemType;
    // Items of these types are left out of the stored bag only; they stay in the record that the
    // dialogs get.
    return type != ActivityItem && type != PVPItem && type != GuildScoreItem && type != SkinScoreItem &&
           type != ActivityFundItem;
}

void MergeBag(List<ItemModel>& bag) {
    for (ItemModel& item : bag) {
        // Read before the store is overwritten. With 5 stored and 8 received, the item ends with
        // `oldCount` 5 and `count` 8, a gain of 3. An id that is not stored keeps the `oldCount`
        // it came with.
        item.oldCount = DB::Bag->Contents.AsDict().GetOrDefault(item.id, item.oldCount);
        if (IsKeptInBag(TypeOfItem(item.id))) DB::Bag->Contents.Set(item.id, item.count, false);
    }
    if (!bag.IsEmpty()) DB::Bag->Contents.Save();
}

void MergeHeroes(const List<HeroModel>& heroes) {
    for (const HeroModel& hero : heroes) {
        // Taken before `Set` replaces it, since the listeners get both levels; 0 for a hero not
        // stored yet.
        const int oldLevel = DB::Hero->Contents.GetOrDefault(hero.id);
        DB::Hero->Contents.Set(hero.id, hero.level);
        DB::Hero->NotifyUpdateHero(hero.id, hero.level, oldLevel);
        if (hero.isNew) DB::User->GiftGetHeroes.AddUnique(hero.id);
    }
}

void MergeCounts(DBDictionary<int, int>& stored, const Json& received) {
    // A part that the reply leaves out changes nothing, and ids that it does not list keep their
    // counts.
    if (received.IsNull()) return;
    for (const auto& [id, count] : FromJson<Map<int, int>>(received)) stored.Set(id, count, false);
    stored.Save();
}

void MergeChapters(const Json& chapters) {
    if (chapters.IsNull()) return;
    const int before = DB::User->MaxChapter();
    for (const auto& [id, count] : FromJson<Map<int, int>>(chapters)) DB::User->Chapters.Set(id, count, false);
    // Compared after the whole loop, so a reply that opens several chapters is logged and
    // announced once, with the last one.
    if (DB::User->MaxChapter() != before) {
        LogEvent::I()->Level_Unlock(DB::User->MaxChapter());
        DB::User->NotifyUpdateChapter();
    }
    DB::User->Chapters.Save();
}

// The level-up dialogs show the awards, so the record is made to look as if no level had been gained.
void MergePlayerLevel(int level, List<ItemModel>& bag) {
    const auto player = PlayerManager::Instance();
    const int oldLevel = DB::User->PlayerLv();
    if (level > oldLevel) player->SetLevelUpNumber(level - oldLevel);
    player->DBUpdatePlayerLv(level);
    // Only this reply's levels: a count still pending from an earlier reply was taken from that reply's items.
    const Map<int, int> awards = player->GetLvUpRewards(level, oldLevel);
    for (ItemModel& item : bag) {
        // The stored bag already has the true counts, so only the record changes. If an item went
        // from 100 to 250 and 50 of that is the level award, the record says 200, a gain of 100.
        item.count -= awards.GetOrDefault(item.id);
        // Levels use up experience, so their cost is added back: 80 plus 40 earned, less a cost of
        // 100, leaves 20, and the record says 120, a gain of 40.
        if (item.id == IdOf(Item::Exp)) item.count += player->GetLvUpCost(level, oldLevel);
    }
}

void MergeUser(const Json& user, List<ItemModel>& bag) {
    UserHandlers->InvokeSafe(user);
    if (const Json& time = user["lastEnergyRecoverTime"]; !time.IsNull())
        DB::User->SetLastEnergyRecoverTime(time.AsInt64());
    if (const Json& time = user["createAt"]; !time.IsNull()) DB::User->SetCreateAt(time.AsInt64());
    MergeChapters(user["chapters"]);
    MergeCounts(DB::User->ChapterBoxes, user["chapterBoxes"]);
    if (const Json& counts = user["giftPurchaseCount"]; !counts.IsNull()) {
        for (const auto& [id, count] : FromJson<Map<int, int>>(counts)) DB::User->GiftPurchaseCount.Set(id, count);
    }
    if (const Json& level = user["playerLv"]; !level.IsNull()) MergePlayerLevel(level.AsInt(), bag);
}

void NoteNewEquips(LordsModel& lords) {
    lords.newEquips.emplace();
    for (const auto& [guid, equip] : lords.equips) {
        // Compares with the stored lords, so it must run before `UpdateInfo` takes in the reply.
        // An equip is new if its guid is unknown or now stands for another `confId`.
        const auto stored = DB::Lords->GetEquipByGuid(guid);
        if (!stored || stored->ConfigId() != equip.confId) lords.newEquips->Add(equip.confId);
    }
}

void MergeBonusBoxes(BonusBoxModel& boxes) {
    boxes.newBonus.Clear();
    for (const auto& [id, count] : boxes.bonus) {
        const int* stored = DB::BonusBox->Bonus.AsDict().Find(id);
        // With 3 stored and 5 received, 2 are new; a lower count adds nothing here but is stored
        // all the same. `stored` points into the map, so it is used before `UpdateBonus` changes
        // that map.
        if (!stored || *stored < count) boxes.newBonus.Add(id, count - (stored ? *stored : 0));
        DB::BonusBox->UpdateBonus(id, count);
    }
}

/// Leaves in `received` only what was new or changed.
void MergeProfileItems(DBDictionary<int, int64_t>& stored, std::optional<Map<int, int64_t>>& received) {
    if (!received) return;
    // Moves the entries out and leaves the map empty, so the loop can put the changed ones back
    // without altering what it walks over.
    for (const auto& [id, value] : std::exchange(*received, {})) {
        if (stored.ContainsKey(id) && stored[id] == value) continue;
        stored.Set(id, value);
        received->Add(id, value);
    }
    if (!received->IsEmpty()) stored.Save();
}

void MergeProfile(UserInfoModel& profile) {
    MergeProfileItems(DB::UserInfo->Avatars, profile.avatars);
    MergeProfileItems(DB::UserInfo->Frames, profile.frames);
    MergeProfileItems(DB::UserInfo->Bubbles, profile.bubbles);
    if (!profile.bubbles) return;
    // The merge has already cut the map down, so a bubble that the player had before, unchanged,
    // is not logged again.
    for (const int id : profile.bubbles->Keys())
        LogEvent::I()->Track("Avatar_ChatBubble_Release")->Add("chatbubble_id", id)->Send();
}

void MergeDailyCounters(const DailyResetModel& daily) {
    DB::DailyReset->SetMopFreeCount(daily.mopFreeCount);
    DB::DailyReset->SetMopAdCount(daily.mopAdCount);
    DB::DailyReset->SetMopGemCount(daily.mopGemCount);
    DB::DailyReset->SetLastRefreshTime(daily.lastRefreshTime);
    DB::DailyReset->SetBattlePassAdCount(daily.battlePassAdCount);
    DB::DailyReset->SetChattingShoutADCount(daily.chattingShoutADCount);
    DB::DailyReset->SetChattingShoutGemCount(daily.chattingShoutGemCount);
    for (const auto& [mode, count] : daily.oneClickFormation) DB::DailyReset->SetAutoMergeData(mode, count);
    DB::DailyReset->OneClickFormation.Save();
}

void MergeSkins(SkinModel& skins) {
    skins.newSkinList.emplace();
    for (const int id : skins.bought) {
        // Skins already owned are passed over, so `newSkinList` holds only those gained by this
        // reply.
        if (DB::Skin->HeroSkinBought(id)) continue;
        skins.newSkinList->Add(id);
        DB::Skin->Bought.Add(id);
    }
    for (const auto& [heroId, skinId] : skins.used) DB::Skin->Used.Set(heroId, skinId);
    // Comes last, so that listeners find both the bought and the used skins up to date.
    DB::Skin->NotifyUpdateSkin();
}

}  // namespace

Ref<UpdateDataResponseData> CommonResponseDataHandle::UpdateDataResponse(const Json& data) {
    const Json& update = data["UpdateData"];
    // Without "UpdateData" the "User" part is not merged either, and the caller gets null.
    if (update.IsNull()) return nullptr;
    const auto record = FromJson<Ref<UpdateDataResponseData>>(update);
    // Mends a crash: a reply whose "bag" or "hero" is null holds empty lists, as one without them does.
    if (!record->bag) record->bag = NewList<ItemModel>();
    if (!record->hero) record->hero = NewList<HeroModel>();

    MergeBag(*record->bag);
    MergeHeroes(*record->hero);
    if (const Json& user = data["User"]; !user.IsNull()) MergeUser(user, *record->bag);
    if (auto& lords = record->lords) NoteNewEquips(*lords);
    if (const Json& lords = update["Lords"]; !lords.IsNull()) DB::Lords->UpdateInfo(lords);
    if (auto& boxes = record->bonusBox) MergeBonusBoxes(*boxes);
    if (!record->bag->IsEmpty()) BagManager::Instance()->NotifyConsumableChanged(*record->bag);
    if (const Json& power = update["Power"]; !power.IsNull()) BattlePowerManager::Instance()->UpdateData(power);
    if (auto& profile = record->UserInfo) MergeProfile(*profile);
    if (auto& counters = record->dailyReset) MergeDailyCounters(*counters);
    if (auto& skins = record->skin) MergeSkins(*skins);
    // Passes the reply's own JSON, not the record whose counts were adjusted for a level gain.
    UpdateDataHandlers->InvokeSafe(update);
    return record;
}

void CommonResponseDataHandle::ReceiveAward(const Json& data) {
    ReceiveAwardWithDialog(data);
}

Ref<RewardDialog> CommonResponseDataHandle::ReceiveAwardWithDialog(const Json& data) {
    const auto record = UpdateDataResponse(data);
    const auto dialog = RewardDialog::Create();
    dialog->Initialize(record);
    return dialog;
}

// Takes a record that is already merged. Merging the same reply again would find the new counts in
// the stored bag, so `oldCount` would equal `count` there and the gains would vanish.
Ref<RewardDialog> CommonResponseDataHandle::ShowReceiveAward(const Ref<UpdateDataResponseData>& record) {
    return RewardDialog::TryCreate(record);
}

// A bag entry counts here even if its count fell; `GetRewards` is the one that keeps only the
// `IsGain` items.
bool CommonResponseDataHandle::CheckHasReward(const Ref<UpdateDataResponseData>& record) {
    if (!record) return false;
    const auto& profile = record->UserInfo;
    return (profile && (profile->avatars || profile->frames || profile->bubbles)) || !record->bag->IsEmpty() ||
           (record->skin && record->skin->newSkinList) || (record->lords && record->lords->newEquips) ||
           record->hero->Any([](const HeroModel& hero) { return hero.isNew; });
}

List<ItemModel> CommonResponseDataHandle::GetRewards(const Ref<UpdateDataResponseData>& record) {
    if (!record) return {};
    return record->bag->Where([](const ItemModel& item) { return item.IsGain(); });
}

Ref<UpdateDataResponseData> CommonResponseDataHandle::CreateNormalRewardResponseData(
    const Ref<UpdateDataResponseData>& record) {
    // A fresh record, so the original keeps its cards; heroes, skins and equips are not carried
    // over.
    const auto normal = New<UpdateDataResponseData>();
    *normal->bag = record->bag->Where([](const ItemModel& item) { return TypeOfItem(item.id) != ItemType::Card; });
    return normal;
}

void CommonResponseDataHandle::SubscribeUser(const Handler& handler) {
    *UserHandlers += handler;
}

void CommonResponseDataHandle::SubscribeUpdateData(const Handler& handler) {
    *UpdateDataHandlers += handler;
}

void CommonResponseDataHandle::Unsubscribe(const Handler& handler) {
    *UserHandlers -= handler;
    *UpdateDataHandlers -= handler;
}

}  // namespace HttpLibrary::Response
