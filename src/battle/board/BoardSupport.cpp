// Shorthands that the board's classes share.
#include "battle/board/BoardSupport.h"

#include "base/Random.h"
#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/board/Board.h"
#include "battle/board/ItemJobs.h"
#include "config/ConfigManager.h"
#include "config/indexes/HeroRefs.h"

namespace App::GamePlay::BoardSupport {

Ref<GameViewConst> ViewConst() {
    return ConfigManager::GetConfig<GameViewConst>();
}

Ref<GamePlayConst> PlayConst() {
    return ConfigManager::GetConfig<GamePlayConst>();
}

int MaxGradeOf(int heroID) {
    return ConfigManager::Instance()->HeroGradeRef()->GetMaxGrade(heroID);
}

Ref<GameObject> TakePooled(const Ref<AssetRef>& prefab) {
    return GameManager::Instance()->GameObjectPool()->Get(prefab->Load<GameObject>());
}

Ref<Pool::PooledObject> ShowEffect(const Ref<AssetRef>& prefab, Vector3 position) {
    const Ref<GameObject> effect = TakePooled(prefab);
    effect->GetTransform()->SetPosition(position);
    effect->SetActive(true);
    return effect->GetOrAddComponent<Pool::PooledObject>();
}

void RecycleAfter(const Ref<Pool::PooledObject>& effect, float seconds) {
    effect->Method = Pool::RecycleMethod::Time;
    effect->Duration = seconds;
}

void ReturnToPool(const Ref<GameObject>& view) {
    // Mends a crash: an item recycled before it was ever loaded (a restored one that is dropped) has no view.
    if (view) view->GetComponent<Pool::PooledObject>()->Recycle();
}

void Spawn(const Ref<Game>& game, const Ref<Tiles::TileItem>& item, Vector2Int index) {
    game->Board()->Item(index)->Place(item);
    game->CreateAsyncJob()->AddItem(item);
}

Action<> RecyclerOf(const Ref<Tiles::TileItem>& item) {
    // Mends a corrupted pool: an item recycled meanwhile would go back to the pool twice and serve two owners.
    return [item, life = item->Life()] {
        if (item->Life() == life) item->Recycle();
    };
}

bool Draw(float chance) {
    return chance > 0 && Random::Value() <= chance;
}

}  // namespace App::GamePlay::BoardSupport
