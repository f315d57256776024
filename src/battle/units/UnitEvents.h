// What units announce on the dispatcher of their battle.
#pragma once

#include "battle/units/AttackContext.h"
#include "foundation/events/Event.h"

namespace App::GamePlay {

class Enemy;
class Hero;

/// A `FightElementDeadEvent` for the same enemy follows at once.
class EnemyDeadEvent : public EventBase<Ref<Enemy>, Ref<IAttacker>> {
public:
    const Ref<GamePlay::Enemy>& Enemy() const { return Field1(); }
    const Ref<IAttacker>& Killer() const { return Field2(); }
};

class EnemyDamageEvent : public EventBase<Ref<Enemy>, Ref<IAttacker>, int> {
public:
    const Ref<GamePlay::Enemy>& Enemy() const { return Field1(); }
    const Ref<IAttacker>& Attacker() const { return Field2(); }
    int Damage() const { return Field3(); }
};

class FightElementDeadEvent : public EventBase<Ref<FightElement>, Ref<IAttacker>> {
public:
    const Ref<GamePlay::FightElement>& FightElement() const { return Field1(); }
    /// May be empty.
    const Ref<IAttacker>& Killer() const { return Field2(); }
};

class FightElementReviveEvent : public EventBase<Ref<FightElement>> {
public:
    const Ref<GamePlay::FightElement>& FightElement() const { return Field1(); }
};

/// Also for a hit that was reduced to 0; not for one that invincibility or a shield stopped.
class HeroDamagedEvent : public EventBase<Ref<Hero>, AttackContext, int> {
public:
    const Ref<GamePlay::Hero>& Hero() const { return Field1(); }
    const GamePlay::AttackContext& AttackContext() const { return Field2(); }
    int FinalDamage() const { return Field3(); }
};

}  // namespace App::GamePlay
