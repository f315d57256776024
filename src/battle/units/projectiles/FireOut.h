// Projectiles, and the factory that keeps track of those of one battle.
#pragma once

#include "battle/units/FightElement.h"

namespace App::Pool {
class GameObjectPool;
class PooledObject;
}  // namespace App::Pool

namespace App::GamePlay {

/// The movers and trees on its template fly it and hit with it.
class FireOut : public FightElement {
public:
    /// Call between `FireOutFactory::Create` and activating the object. Without a caster the projectile belongs to no
    /// battle until it is given one.
    void Init(const Ref<FightElement>& caster);

    /// May be none.
    const Ref<FightElement>& Caster() const { return _caster; }
    // Mends a shot of no caster throwing wherever its id is read: it answers 0.
    int ID() const override { return _caster ? _caster->ID() : 0; }
    int HashID() const override { return _caster ? _caster->HashID() : 0; }
    bool Dead() const override { return false; }

private:
    Ref<FightElement> _caster;
};

class FireOutFactory : public Object {
public:
    Ref<GamePlay::Game> Game() const { return _game.Lock(); }
    void SetGame(const Ref<GamePlay::Game>& game) { _game = game; }
    /// Shared by both battles.
    Ref<Pool::GameObjectPool> ObjectPool() const;

    /// An inactive projectile, for the caller to `Init` and activate.
    Ref<FireOut> Create(const Ref<GameObject>& original, Vector3 startPosition);
    List<Ref<FireOut>> GetActiveFireOuts() const;
    void GamePause();
    void GameResume();
    void RecycleAll();

private:
    /// Empty when the object waits in the pool or flies for the other battle.
    Ref<FireOut> InFlight(const Ref<Pool::PooledObject>& pooled) const;

    Weak<GamePlay::Game> _game;
    /// Everything handed out since the last `RecycleAll`, in order.
    Set<Ref<Pool::PooledObject>> _pooledObjects;
};

/// Shows the one child that fits the grade of the caster.
class FireOutLooks : public Engine::Component {
public:
    struct LooksData {
        /// The grade from which it applies; casters that are no heroes count as 0.
        int HeroGameLevel = 0;
        Ref<GameObject> ShowObject;
    };

    int GetHeroLevel() const;

    /// The last entry that applies is shown.
    List<LooksData> ListLooks;

protected:
    void Awake() override { HideAll(); }
    void OnEnable() override;
    void OnDisable() override { HideAll(); }

private:
    void HideAll();
};

}  // namespace App::GamePlay
