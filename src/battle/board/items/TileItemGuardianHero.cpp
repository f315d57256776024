// A hero beside the board, which fights and never merges.
#include "battle/board/items/TileItemGuardianHero.h"

#include "config/ConfigManager.h"
#include "config/indexes/HeroRefs.h"

namespace App::GamePlay::Tiles::Module {

// Runs the shared fighter code for a hero fixed at grade 2, and needs Init before LoadView and
// StartFight, which read the rows it looks up.
void TileItemGuardianHero::Init(int heroID, int level) {
    LookUpRows(heroID, Grade, level);
}

Ref<GameObject> TileItemGuardianHero::LoadView(const Ref<TileItem>&, const Ref<Pool::GameObjectPool>& pool) {
    const auto& grades = ConfigManager::Instance()->HeroGradeRef();
    return TakeView(pool, grades->GetHeroSpriteByLevel(_heroConfig->Id, _levelConfig->Level));
}

void TileItemGuardianHero::StartFight(const Ref<FightGround>& ground) {
    CreateHero(ground);
}

bool TileItemGuardianHero::CreateHero(const Ref<FightGround>& ground) {
    // The unit's template comes from the hero row, whereas TileItemHero takes it from the grade
    // row.
    return CreateUnit(ground, _heroConfig->GuardianPrefab, _heroConfig, _gradeConfig, _levelConfig);
}

}  // namespace App::GamePlay::Tiles::Module
