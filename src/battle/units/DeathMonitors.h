// Components that tell the trees of their unit about deaths and hits.
#pragma once

#include "battle/behaviours/GameFlag.h"
#include "battle/units/AttackContext.h"
#include "engine/behaviour/TreeValue.h"
#include "engine/scene/Component.h"
#include "foundation/events/EventSubscriber.h"

namespace Engine::Trees {
class BehaviorTree;
}

namespace App::GamePlay {

class EnemyDeadEvent;
class FightElementDeadEvent;
class HeroDamagedEvent;
class HeroGlobal;
class Lord;

namespace AI {
class FireOutBehaviorSkill;
class HeroBehaviorSkill;
}  // namespace AI

/// Monitors hear from their object's creation to its destruction, also while a pooled object waits in its pool, and
/// their lists grow over that whole time: only the tree tasks that clear them, or the destruction, empty them.
class DeathMonitor : public Engine::Component {
public:
    virtual void SendBehaviorEvent(const std::string& name, const Trees::TreeValue& a1 = {},
                                   const Trees::TreeValue& a2 = {}, const Trees::TreeValue& a3 = {}) = 0;

    /// Trees hold this very list.
    const ListRef<Vector2>& EnemyDeadPositions() const { return _enemyDeadPositions; }
    void SetEnemyDeadPositions(ListRef<Vector2> positions) { _enemyDeadPositions = std::move(positions); }
    /// Those killed by this very unit.
    int KillEnemyCount() const { return _killEnemyCount; }
    void SetKillEnemyCount(int count) { _killEnemyCount = count; }

protected:
    void OnDestroy() override;

    EventSubscriber _eventSubscriber;
    ListRef<Vector2> _enemyDeadPositions = NewList<Vector2>();
    int _killEnemyCount = 0;
};

/// Sends "OnEnemyKilledBySelfHero", "OnEnemyDeadInCircle" and "OnEnemyDeadInBuff" for the enemies that die in the
/// battle it listens to.
class EnemyDeathMonitor : public DeathMonitor {
protected:
    void Listen(const Ref<IEventSender>& battle);
    /// The player's battle, also for a unit of the rival's.
    void ListenToPlayersBattle();
    /// Counts no kills: a projectile's kills are its caster's.
    virtual void OnEnemyDead(const EnemyDeadEvent& event);
    /// Counts the kill when `attacker` made it.
    void ReportEnemyDead(const EnemyDeadEvent& event, const Ref<IAttacker>& attacker);
};

/// For a hero or a global hero; counts the kills of the very unit on its object.
class HeroEnemyDeadMonitor : public EnemyDeathMonitor {
public:
    void InitBehaviorSkills();
    void SendBehaviorEvent(const std::string& name, const Trees::TreeValue& a1 = {}, const Trees::TreeValue& a2 = {},
                           const Trees::TreeValue& a3 = {}) override;

protected:
    void Awake() override;
    void OnEnemyDead(const EnemyDeadEvent& event) override;

private:
    List<Ref<AI::HeroBehaviorSkill>> _behaviorSkills;
    /// The unit whose kills count: the object's hero, or else its global hero; taken at each death.
    Ref<IAttacker> _attacker;
};

/// For the lord; also sends "OnEnemyDeadWithHeroInfo" with the killer.
class ElementHeroDeadMonitor : public EnemyDeathMonitor {
public:
    void SendBehaviorEvent(const std::string& name, const Trees::TreeValue& a1 = {}, const Trees::TreeValue& a2 = {},
                           const Trees::TreeValue& a3 = {}) override;

protected:
    /// Listens to the lord's own battle.
    void Start() override;
    void OnEnemyDead(const EnemyDeadEvent& event) override;

private:
    Ref<Lord> _lord;
    /// The lord, whose kills count; taken at each death.
    Ref<IAttacker> _attacker;
};

/// Counts no kills.
class FireoutEnemyDeadMonitor : public EnemyDeathMonitor {
public:
    void InitBehaviorSkills();
    void SendBehaviorEvent(const std::string& name, const Trees::TreeValue& a1 = {}, const Trees::TreeValue& a2 = {},
                           const Trees::TreeValue& a3 = {}) override;

protected:
    void Awake() override;

private:
    List<Ref<AI::FireOutBehaviorSkill>> _behaviorSkills;
};

/// Sends "OnHeroDeadInCircle" for the heroes of the player's battle, and of the rival's when there was one as the
/// object was created.
class FireoutHeroDeadMonitor : public DeathMonitor {
public:
    void InitBehaviorSkills();
    void SendBehaviorEvent(const std::string& name, const Trees::TreeValue& a1 = {}, const Trees::TreeValue& a2 = {},
                           const Trees::TreeValue& a3 = {}) override;

protected:
    void Awake() override;

private:
    void OnElementDead(const FightElementDeadEvent& event);

    List<Ref<AI::FireOutBehaviorSkill>> _behaviorSkills;
};

/// Sends the dead hero and its killer to the tree of a global hero.
class GlobalHeroDeadMonitor : public Engine::Component {
public:
    static constexpr const char* EventName = "OnHeroDead";

    void SendBehaviorEvent(const std::string& name, const Trees::TreeValue& a1 = {}, const Trees::TreeValue& a2 = {},
                           const Trees::TreeValue& a3 = {});

protected:
    void Start() override;
    void OnDestroy() override { _eventSubscriber.Dispose(); }

private:
    void OnElementDead(const FightElementDeadEvent& event);

    Ref<HeroGlobal> _global;
    Behaviors::GameFlag _targetGame = Behaviors::GameFlag::Self;
    EventSubscriber _eventSubscriber;
};

/// Sends each hit that costs its hero hit points, in the typed form (`AttackContext`, `int`).
class HeroDamagedListener : public Engine::Component, public IDamageListener {
public:
    static constexpr const char* EVENT_HERO_DAMAGED = "OnHeroDamaged";

    void OnCausedDamage(const AttackContext& context, int finalDamage) override;

protected:
    void Start() override;

private:
    List<Ref<Trees::BehaviorTree>> _behaviorTrees;
};

}  // namespace App::GamePlay

namespace App::GamePlay::AI {

/// Sends the hero and the damage of each hit on any hero of the battle its unit was in at start, for the object's
/// whole life, also while it waits in the pool.
class HeroDamagedEventListener : public Engine::Component {
public:
    static constexpr const char* EventName = "OnHeroDamaged";

protected:
    void Start() override;
    void OnDestroy() override { _eventSubscriber.Dispose(); }

private:
    void OnHeroDamaged(const HeroDamagedEvent& event);

    EventSubscriber _eventSubscriber;
    List<Ref<Trees::BehaviorTree>> _behaviorTrees;
};

}  // namespace App::GamePlay::AI
