// Finds the unit whose tree a task runs in.
#include "battle/behaviours/ElementTasks.h"

#include "battle/units/UnitEffects.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/heroes/HeroGlobal.h"
#include "battle/units/lord/Lord.h"
#include "battle/units/projectiles/FireOut.h"

namespace App::GamePlay::Behaviors {

// Works out which unit a task acts for. BindTo has to run first, which the element tasks do in
// OnAwake; it reads the object's FightElement once and derives the actor and the typed fields from
// it. Game and Skinned then rely on those fields.
Ref<Game> ElementBinding::Game() const {
    return _fightElement ? _fightElement->Game() : nullptr;
}

void ElementBinding::BindTo(const Ref<GameObject>& object) {
    _fightElement = object->GetComponent<FightElement>();
    const Ref<FireOut> projectile = As<FireOut>(_fightElement);
    // A projectile is swapped for its caster here. In the tree of a hero's shot `_hero` is
    // therefore set, while `_fightElement` remains the shot.
    _actor = As<Combatant>(projectile ? projectile->Caster() : _fightElement);
    _hero = As<Hero>(_actor);
    _enemy = As<Enemy>(_actor);
    _heroGlobal = As<HeroGlobal>(_actor);
    _lord = As<Lord>(_actor);
}

Ref<GameObject> ElementBinding::Skinned(const Ref<GameObject>& original) const {
    return original ? UnitEffects::ForSkinOf(_actor, original) : nullptr;
}

void EnemyConditional::OnAwake() {
    _enemy = GetComponent<Enemy>();
}

}  // namespace App::GamePlay::Behaviors
