// Projectiles, and the factory that keeps track of those of one battle.
#include "battle/units/projectiles/FireOut.h"

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/units/heroes/Hero.h"
#include "startup/pools/GameObjectPool.h"

namespace App::GamePlay {

void FireOut::Init(const Ref<FightElement>& caster) {
    _caster = caster;
    // Mends a shot launched by a tree of no unit throwing here: it belongs to no battle until its launcher gives one.
    SetGame(caster ? caster->Game() : nullptr);
}

Ref<Pool::GameObjectPool> FireOutFactory::ObjectPool() const {
    return GameManager::Instance()->GameObjectPool();
}

Ref<FireOut> FireOutFactory::Create(const Ref<GameObject>& original, Vector3 startPosition) {
    const Ref<GameObject> object = ObjectPool()->Get(original);
    const Ref<FireOut> fireOut = object->GetOrAddComponent<FireOut>();
    object->GetTransform()->SetParent(_game->Root(), false);
    object->GetTransform()->SetPosition(startPosition);
    object->SetLayer(_game->HeroLayer());
    _pooledObjects.Add(object->GetComponent<Pool::PooledObject>());
    return fireOut;
}

Ref<FireOut> FireOutFactory::InFlight(const Ref<Pool::PooledObject>& pooled) const {
    if (!pooled || !pooled->GetGameObject()->ActiveSelf()) return nullptr;
    const Ref<FireOut> fireOut = pooled->GetComponent<FireOut>();
    // Mends a shot that the shared pool handed on to the other board being listed, paused or recycled by this one.
    return _game == fireOut->Game() ? fireOut : nullptr;
}

List<Ref<FireOut>> FireOutFactory::GetActiveFireOuts() const {
    List<Ref<FireOut>> active;
    for (const Ref<Pool::PooledObject>& pooled : _pooledObjects) {
        if (Ref<FireOut> fireOut = InFlight(pooled)) active.Add(std::move(fireOut));
    }
    return active;
}

void FireOutFactory::GamePause() {
    for (const Ref<FireOut>& fireOut : GetActiveFireOuts()) {
        for (const Ref<IGameStatus>& part : fireOut->GetComponents<IGameStatus>()) part->OnGamePause();
    }
}

void FireOutFactory::GameResume() {
    for (const Ref<FireOut>& fireOut : GetActiveFireOuts()) {
        for (const Ref<IGameStatus>& part : fireOut->GetComponents<IGameStatus>()) part->OnGameResume();
    }
}

void FireOutFactory::RecycleAll() {
    List<Ref<Pool::PooledObject>> listed = _pooledObjects.ToList();
    listed.Reverse();
    for (const Ref<Pool::PooledObject>& pooled : listed) {
        if (InFlight(pooled)) pooled->Recycle();
    }
    _pooledObjects.Clear();
}

int FireOutLooks::GetHeroLevel() const {
    const Ref<FireOut> fireOut = GetComponent<FireOut>();
    const Ref<Hero> hero = fireOut ? As<Hero>(fireOut->Caster()) : nullptr;
    return hero ? hero->Grade() : 0;
}

void FireOutLooks::OnEnable() {
    const int level = GetHeroLevel();
    Ref<GameObject> chosen;
    for (const LooksData& look : ListLooks) {
        if (look.HeroGameLevel <= level) chosen = look.ShowObject;
    }
    if (chosen) chosen->SetActive(true);
}

void FireOutLooks::HideAll() {
    for (const LooksData& look : ListLooks) {
        // Mends a throw at an entry without a look, which left the later looks shown.
        if (look.ShowObject) look.ShowObject->SetActive(false);
    }
}

}  // namespace App::GamePlay
