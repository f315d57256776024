// The tasks with which a tree hurts enemies, heroes and towers, and mends a tower.
#pragma once

#include "battle/behaviours/ActionSupport.h"
#include "battle/units/AttackContext.h"

namespace App::GamePlay::Behaviors {

/// Builds one attack record for each target. Without an attacker nothing is hit.
class DamageTask : public ElementAction {
public:
    /// Rounded up.
    SharedFloat AttackDamage;
    SharedFloat DamageCoefficient = 1.0f;
    GamePlay::DamageShowType DamageShowType = GamePlay::DamageShowType::Normal;
    SharedFloat CriticalChance = 0.0f;
    SharedFloat CriticalExtraRate = 0.0f;

protected:
    /// From the parameters alone.
    AttackContext PlainHit(const Ref<IAttacker>& attacker) const;
    /// With the buffs of an attacking hero. `enemy` is empty when the target is a hero.
    AttackContext BuffedHit(const Ref<IAttacker>& attacker, const Ref<GamePlay::Enemy>& enemy) const;
};

/// Hits `Target`, then each of `Targets`; an enemy named in both is hit twice.
class EnemyDamageTask : public DamageTask {
public:
    SharedEnemyList Targets;
    SharedEnemy Target;
    SharedFloat PushForce = 0.0f;

    TreeStatus OnUpdate() override;
    virtual Ref<IAttacker> AttackerInitiator() const = 0;
    virtual void AttackTarget(const Ref<GamePlay::Enemy>& enemy) = 0;
};

/// Never reaches an enemy of another battle.
class DamageEnemies : public EnemyDamageTask {
public:
    /// `InputHero` attacks in place of the tree's unit.
    bool IsUseInputHero = false;
    SharedHero InputHero;
    /// Has no effect: the attacker's element colours the number.
    SharedColor Color = Base::Color::White;

    Ref<IAttacker> AttackerInitiator() const override;
    Ref<IGameProvider> AttackerHero() const;
    void AttackTarget(const Ref<GamePlay::Enemy>& enemy) override;
};

/// Adds the lord's own critical attributes.
class LordDamageEnemies : public EnemyDamageTask {
public:
    Ref<IAttacker> AttackerInitiator() const override;
    void AttackTarget(const Ref<GamePlay::Enemy>& enemy) override;
};

/// Hits `Target`, then each of `Targets`, on either board.
class HeroDamageTask : public DamageTask {
public:
    SharedHeroList Targets;
    SharedHero Target;

    TreeStatus OnUpdate() override;
    virtual void AttackTarget(const Ref<IDamageable>& target) = 0;

protected:
    /// In whose name the heroes are hit; nobody is hit without one.
    virtual Ref<IAttacker> Hitter() const = 0;
};

class DamageHeroes : public HeroDamageTask {
public:
    virtual Ref<IAttacker> AttackerInitiator() const;
    void AttackTarget(const Ref<IDamageable>& target) override;

protected:
    Ref<IAttacker> Hitter() const override { return AttackerInitiator(); }
};

/// Leaves out the attacker's buffs. Hits in the name of the tree's own unit, never of a projectile's caster, so on
/// a projectile's tree it hits nobody.
class DamageHeroesPure : public HeroDamageTask {
public:
    void AttackTarget(const Ref<IDamageable>& target) override;

protected:
    /// A projectile is no attacker.
    Ref<IAttacker> Hitter() const override;
};

/// Fails when there is no such battle.
class DamageTower : public ElementAction {
public:
    SharedInt Damage;
    GameFlag TargetGame = GameFlag::Self;

    TreeStatus OnUpdate() override;
};

class TowerHeal : public ProvidedGameAction {
public:
    SharedInt Hp;
    SharedBool UseFloat;
    SharedFloat HpFloat;

    TreeStatus OnUpdate() override;
};

class TowerAddShield : public ProvidedGameAction {
public:
    SharedInt Shield;
    /// Counts when `Shield` is below 1.
    SharedFloat FloatShield;

    TreeStatus OnUpdate() override;
};

/// Pushes `Target`, then each of `Targets`, away from the tower.
class PushForceEnemies : public ActionTask {
public:
    SharedEnemyList Targets;
    SharedEnemy Target;
    SharedFloat PushForce = 0.0f;

    TreeStatus OnUpdate() override;
};

}  // namespace App::GamePlay::Behaviors
