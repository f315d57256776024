/*
 * Answers questions about heroes by joining three sources: hero rows from the config, levels from
 * the database and card counts from the bag. It keeps no state of its own, so each answer reflects
 * the data at the time of the call.
 */
#include "meta/progression/HeroManager.h"

#include "config/ConfigManager.h"
#include "config/tables/HeroTables.h"
#include "data/DB.h"
#include "meta/progression/BagManager.h"

namespace App::Hero {

Ref<UserData::Hero> HeroManager::HeroData() const {
    return DB::Hero;
}

Ref<HeroConfig> HeroManager::FindHeroOfCard(int itemId) {
    const auto heroes = ConfigManager::GetConfig<HeroConfigTable>()->Rows().Values();
    return heroes.Find([itemId](const Ref<HeroConfig>& hero) { return hero->LevelUpItemId == itemId; });
}

int HeroManager::GetHeroLevel(int heroId) const {
    return DB::Hero->Contents.GetOrDefault(heroId);
}

bool HeroManager::IsHeroLocked(const Ref<HeroConfig>& hero) const {
    if (GetHeroLevel(hero->Id) >= 1 || BagManager::Instance()->CheckItemEnough(hero->LevelUpItemId, 1)) return false;
    const int* chapter = hero->UnlockConditions.Find(static_cast<int>(HeroUnlockCondition::PassChapter));
    // The comparison is strict: a hero asking for chapter 5 stays locked at MaxChapter 5 and opens
    // at 6. Without a chapter condition, only owning it or a card opens it.
    return !chapter || *chapter >= DB::User->MaxChapter();
}

bool HeroManager::IsHeroLocked(int heroId) const {
    return IsHeroLocked(ConfigManager::GetConfig<HeroConfigTable>()->GetRowData(heroId));
}

bool HeroManager::ReachComposeItemNumber(const Ref<HeroConfig>& hero) const {
    return BagManager::Instance()->CheckItemEnough(hero->LevelUpItemId, hero->UnlockCount);
}

}  // namespace App::Hero
