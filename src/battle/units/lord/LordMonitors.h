// Components of the lord's unit that pass events of the battle on to its trees.
#pragma once

#include "battle/behaviours/GameFlag.h"
#include "battle/units/FightElement.h"
#include "foundation/events/EventSubscriber.h"

namespace Engine::Trees {
class BehaviorTree;
}

namespace App::GamePlay {

class HeroDamagedEvent;
class Lord;

/// Subscribed from its start until it is destroyed.
class LordMonitor : public Engine::Component {
protected:
    void OnDestroy() override { _eventSubscriber.Dispose(); }

    /// Does nothing when `flag` stands for a rival that does not exist.
    template <class E>
    void Listen(Behaviors::GameFlag flag, Action<const E&> handler);

    Weak<Lord> _lord;

private:
    EventSubscriber _eventSubscriber;
};

/// Sends "EnemyDeadEvent" with the enemy and its position.
class LordEnemyDeadMonitor : public LordMonitor {
protected:
    void Start() override;

private:
    /// None (0) and `Self` both name the lord's own battle.
    Behaviors::GameFlag _gameFlag{};
    /// Empty lets every enemy pass.
    List<int> _enemyFilterIds;
};

/// Sends the hero and the type of the buff.
class LordHeroBuffAddMonitor : public LordMonitor {
public:
    static constexpr const char* EventName = "OnHeroBuffAdded";

protected:
    void Start() override;

private:
    Behaviors::GameFlag _targetGame = Behaviors::GameFlag::Self;
};

/// Sends the hero.
class LordHeroDeadMonitor : public LordMonitor {
public:
    static constexpr const char* EventName = "OnHeroDead";

protected:
    void Start() override;

private:
    Behaviors::GameFlag _targetGame = Behaviors::GameFlag::Self;
};

/// Sends the creator of the shield.
class LordTowerCountShieldBeAttackedMonitor : public LordMonitor {
public:
    static constexpr const char* EventName = "TowerCountShieldBeAttacked";

protected:
    void Start() override;

private:
    Behaviors::GameFlag _targetGame = Behaviors::GameFlag::Self;
};

/// Sends the creator of the shield.
class LordTowerExtraShieldBrokenMonitor : public LordMonitor {
public:
    static constexpr const char* EventName = "OnTowerExtraShieldBroken";

protected:
    void Start() override;

private:
    Behaviors::GameFlag _targetGame = Behaviors::GameFlag::Self;
};

}  // namespace App::GamePlay

namespace App::GamePlay::AI {

/// Sends the hero, the damage and the attacker to every tree of its object, for hits by one kind of attacker.
class LordHeroDamagedEventListener : public Engine::Component {
public:
    static constexpr const char* EventName = "OnHeroDamaged";

protected:
    void Start() override;
    void OnDestroy() override { _eventSubscriber.Dispose(); }

private:
    void OnHeroDamaged(const HeroDamagedEvent& event);

    /// Has no effect: it always hears its own battle.
    Behaviors::GameFlag _targetGame = Behaviors::GameFlag::Self;
    /// `All` lets nothing pass.
    FightElementType _attackerType = FightElementType::Hero;
    EventSubscriber _eventSubscriber;
    List<Ref<Trees::BehaviorTree>> _behaviorTrees;
};

}  // namespace App::GamePlay::AI
