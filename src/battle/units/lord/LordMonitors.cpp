// Components of the lord's unit that pass events of the battle on to its trees.
#include "battle/units/lord/LordMonitors.h"

#include "battle/Game.h"
#include "battle/behaviours/BehaviorGameUtility.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/units/UnitEvents.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/lord/Lord.h"
#include "battle/units/tower/TowerShields.h"
#include "engine/behaviour/BehaviorTree.h"

namespace App::GamePlay {

// Sets `_lord` before anything else, since both the choice of the battle and the handlers use it;
// the object must therefore have a `Lord` that already knows its game. The template is defined in
// this source file, so a monitor that calls it from another one would not link.
template <class E>
void LordMonitor::Listen(Behaviors::GameFlag flag, Action<const E&> handler) {
    _lord = GetComponent<Lord>();
    // The battle found is also the source subscribed to, so the same event from the other side's
    // battle does not reach the handler.
    if (const Ref<Game> game = Behaviors::BehaviorGameUtility::GetGame(flag, _lord->Game())) {
        _eventSubscriber.Subscribe<E>(std::move(handler), game);
    }
}

void LordEnemyDeadMonitor::Start() {
    const auto pass = [this](const EnemyDeadEvent& event) {
        const Ref<Enemy>& enemy = event.Enemy();
        // With the ids 3 and 7 listed, the death of an enemy with id 5 is dropped.
        if (!_enemyFilterIds.IsEmpty() && !_enemyFilterIds.Contains(enemy->ID())) return;
        // The position is read while the event is handled, so a tree gets the place of death
        // without asking the enemy later.
        _lord->SendBehaviorEvent("EnemyDeadEvent", enemy, enemy->GetTransform()->Position().XY());
    };
    Listen<EnemyDeadEvent>(_gameFlag, Bind(this, pass));
}

void LordHeroBuffAddMonitor::Start() {
    const auto pass = [this](const Buff::HeroBuffAddedEvent& event) {
        _lord->SendBehaviorEvent(EventName, event.Hero(), event.Buff());
    };
    Listen<Buff::HeroBuffAddedEvent>(_targetGame, Bind(this, pass));
}

void LordHeroDeadMonitor::Start() {
    const auto pass = [this](const FightElementDeadEvent& event) {
        // The event covers other fight elements as well, so those that are not heroes are filtered
        // out.
        if (Is<Hero>(event.FightElement())) _lord->SendBehaviorEvent(EventName, event.FightElement());
    };
    Listen<FightElementDeadEvent>(_targetGame, Bind(this, pass));
}

void LordTowerCountShieldBeAttackedMonitor::Start() {
    const auto pass = [this](const TowerCountShieldBeAttackedEvent& event) {
        _lord->SendBehaviorEvent(EventName, event.Creator());
    };
    Listen<TowerCountShieldBeAttackedEvent>(_targetGame, Bind(this, pass));
}

void LordTowerExtraShieldBrokenMonitor::Start() {
    const auto pass = [this](const TowerExtraShieldBrokenEvent& event) {
        _lord->SendBehaviorEvent(EventName, event.Creator());
    };
    Listen<TowerExtraShieldBrokenEvent>(_targetGame, Bind(this, pass));
}

// Unlike the monitors above, it needs no `Lord`: the battle comes from an `IGameProvider` on the
// same object, such as a `LordTreeHolder`, and one must be there. The trees are gathered once, so
// a tree added later hears nothing.
void AI::LordHeroDamagedEventListener::Start() {
    _behaviorTrees = GetComponents<Trees::BehaviorTree>();
    _eventSubscriber.Subscribe<HeroDamagedEvent>(Bind(this, &LordHeroDamagedEventListener::OnHeroDamaged),
                                                 GetComponent<IGameProvider>()->Game());
}

void AI::LordHeroDamagedEventListener::OnHeroDamaged(const HeroDamagedEvent& event) {
    const Ref<IAttacker>& attacker = event.AttackContext().Attacker;
    // The set type and the real attacker must agree: with `Enemy` set, a hit by a hero is dropped.
    // An attacker that is neither hero nor enemy passes under no setting.
    const bool passes = (_attackerType == FightElementType::Hero && Is<Hero>(attacker)) ||
                        (_attackerType == FightElementType::Enemy && Is<Enemy>(attacker));
    if (!passes) return;
    for (const auto& tree : _behaviorTrees) tree->SendEvent(EventName, event.Hero(), event.FinalDamage(), attacker);
}

}  // namespace App::GamePlay
