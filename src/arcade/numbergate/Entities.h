// What the heroes shoot at.
#pragma once

#include "arcade/numbergate/NumberGateFwd.h"
#include "base/Marks.h"
#include "engine/physics/Collider2D.h"

namespace App::Arcade::NumberGate {

class Entity : public Object {
public:
    Entity(const Ref<NumberGateGame>& game, int id, int hp);

    Ref<NumberGateGame> Game() const;
    /// Of its row.
    int Id() const { return _id; }
    int HP() const { return _hp; }
    int MaxHP() const { return _maxHp; }
    bool IsDead() const { return _hp < 1; }

    /// Empty once it has died.
    virtual Ref<Collider2D> Collider() const = 0;
    virtual void Update(float dt) {}
    void Hit(int damage, Vector2 position);

protected:
    friend class EntityManager;

    /// Gives the view back to the pool, when it still has one. For the manager, whose removal of an entity made without
    /// hit points would otherwise leave its view in the field.
    NO_SCRIPT virtual void ReleaseView() = 0;
    virtual void OnHit(Vector2 position) {}
    virtual void OnDeath() = 0;

private:
    Weak<NumberGateGame> _game;
    int _id;
    int _hp;
    int _maxHp;
};

/// Walks down to the gate. Killed on the way, one of type 0 or 1 splits into two of the next type.
class Enemy : public Entity {
public:
    /// The gate line.
    static const float TowerY;

    Enemy(const Ref<NumberGateGame>& game, int id, int type, int hp, float hpRatio, Vector2 position, bool summoned,
          float speed = 1);

    int Type;
    float Scale;
    float HpRatio;
    float Speed;
    Vector2 Position;
    /// It came of another's death.
    bool Summoned;

    Ref<Collider2D> Collider() const override;
    void Update(float dt) override;
    /// Replaces the push that it has.
    void AddPushForce(Vector2 force) { _pushForce = force; }

protected:
    NO_SCRIPT void ReleaseView() override;
    void OnHit(Vector2 position) override;
    void OnDeath() override;

private:
    void SummonLowEnemies() const;

    Vector2 _pushForce;
    Ref<EnemyView> _view;
};

/// Falls down the last lane; hits keep it in the air. Broken, it boosts the heroes.
class Bottle : public Entity {
public:
    enum class BuffType { None, ChangeHero, AtkSpeed, BulletCount, HeroUpgrade };

    static constexpr const char* HitEffPath = "bneffect/prefabs/sg_ng_bottle_hit_eff*";

    Bottle(const Ref<NumberGateGame>& game, int id, int hp, Vector2 startPosition);
    Ref<Collider2D> Collider() const override;

protected:
    NO_SCRIPT void ReleaseView() override;
    void OnHit(Vector2 position) override;
    void OnDeath() override;

private:
    /// Gives the tiles that gain from it.
    List<Ref<TileHero>> ApplyBuff() const;
    List<Ref<TileHero>> Promote(int newHeroId) const;

    Ref<BottleView> _view;
    Ref<GameObject> _hitEffect;
};

}  // namespace App::Arcade::NumberGate
