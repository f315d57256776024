// The bases of the actions and conditions that must know whose tree they run in.
#pragma once

#include "battle/behaviours/GameFlag.h"
#include "battle/behaviours/SharedVariables.h"

namespace App::GamePlay {
class Combatant;
}

namespace App::GamePlay::Behaviors {

/// The unit of a tree, as found when the tree starts. A projectile's tree acts for its caster, so at most one of the
/// four typed fields is set, and none on an object without a unit.
class ElementBinding {
public:
    virtual ~ElementBinding() = default;

    /// The battle of `_fightElement`; empty without one.
    Ref<GamePlay::Game> Game() const;
    /// Whichever typed field is set: the attacker of the task's hits and the caster of its buffs.
    const Ref<Combatant>& Actor() const { return _actor; }

protected:
    void BindTo(const Ref<GameObject>& object);
    /// The version of an effect or projectile in the actor's skin.
    Ref<GameObject> Skinned(const Ref<GameObject>& original) const;

    /// On a projectile's tree, the projectile itself.
    Ref<FightElement> _fightElement;
    Ref<GamePlay::Hero> _hero;
    Ref<GamePlay::Enemy> _enemy;
    Ref<GamePlay::HeroGlobal> _heroGlobal;
    Ref<GamePlay::Lord> _lord;

private:
    Ref<Combatant> _actor;
};

class TREE_CATEGORY("GameCore") ElementAction : public ActionTask, public ElementBinding {
public:
    void OnAwake() override { BindTo(GetGameObject()); }
    TreeStatus OnUpdate() override = 0;
};

class TREE_CATEGORY("GameCore") ElementConditional : public ConditionalTask, public ElementBinding {
public:
    void OnAwake() override { BindTo(GetGameObject()); }
    TreeStatus OnUpdate() override = 0;
};

class TREE_CATEGORY("GameCore") EnemyConditional : public ConditionalTask {
public:
    void OnAwake() override;
    TreeStatus OnUpdate() override = 0;

protected:
    /// Empty on any other tree, also that of an enemy's projectile.
    Ref<GamePlay::Enemy> _enemy;
};

}  // namespace App::GamePlay::Behaviors
