// Components that tell the trees of their unit about deaths and hits.
#include "battle/units/DeathMonitors.h"

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/behaviours/BehaviorGameUtility.h"
#include "battle/buffs/enemy/EnemyBuffSet.h"
#include "battle/units/UnitEvents.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/heroes/HeroBehaviorSkill.h"
#include "battle/units/heroes/HeroGlobal.h"
#include "battle/units/lord/Lord.h"
#include "battle/units/projectiles/FireOutBehaviours.h"
#include "engine/behaviour/BehaviorTree.h"

namespace App::GamePlay {

using Trees::TreeValue;

namespace {

/// One side's dispatcher, whichever battle is on that side.
class Side : public Object, public IEventSender {
public:
    // Lets code that has only a dispatcher, and perhaps no battle yet, subscribe where a sender is
    // expected.
    explicit Side(Ref<EventDispatcher> dispatcher) : _dispatcher(std::move(dispatcher)) {}

    Ref<EventDispatcher> Dispatcher() const override { return _dispatcher; }

private:
    Ref<EventDispatcher> _dispatcher;
};

/// The player's side stays on one dispatcher from battle to battle, so a pooled unit made in one battle still hears
/// the next.
template <class E>
void SubscribeToPlayersSide(EventSubscriber& subscriber, const Action<const E&>& handler) {
    subscriber.Subscribe<E>(handler, New<Side>(GameManager::Instance()->SelfGameEventDispatcher()));
}

/// The rival's side only when a rival battle exists at the time; otherwise the global dispatcher, where no battle
/// sends, so that a unit made in a one-board battle never hears a later rival.
template <class E>
void SubscribeToBothSides(EventSubscriber& subscriber, const Action<const E&>& handler) {
    SubscribeToPlayersSide<E>(subscriber, handler);
    const Ref<GameManager> manager = GameManager::Instance();
    subscriber.Subscribe<E>(handler, manager->RivalGame() ? New<Side>(manager->RivalGameEventDispatcher()) : nullptr);
}

void SendToProjectile(const List<Ref<AI::FireOutBehaviorSkill>>& skills, const std::string& name, const TreeValue& a1,
                      const TreeValue& a2, const TreeValue& a3) {
    // Arguments that the caller left out are passed on as default `TreeValue`s.
    for (const auto& skill : skills) skill->BehaviorTree()->SendEvent(name, a1, a2, a3);
}

}  // namespace

void DeathMonitor::OnDestroy() {
    // Ends the subscriptions before the state is emptied, so that no later death refills it.
    _eventSubscriber.Dispose();
    // Empties the list in place, so trees that hold it see it empty too.
    EnemyDeadPositions()->Clear();
    SetKillEnemyCount(0);
}

void EnemyDeathMonitor::Listen(const Ref<IEventSender>& battle) {
    // The bound method is virtual, so the override of a derived monitor is what runs.
    _eventSubscriber.Subscribe<EnemyDeadEvent>(Bind(this, &EnemyDeathMonitor::OnEnemyDead), battle);
}

void EnemyDeathMonitor::ListenToPlayersBattle() {
    SubscribeToPlayersSide<EnemyDeadEvent>(_eventSubscriber, Bind(this, &EnemyDeathMonitor::OnEnemyDead));
}

void EnemyDeathMonitor::OnEnemyDead(const EnemyDeadEvent& event) {
    // Without an attacker the kill branch is skipped, leaving the position and the two general
    // events.
    ReportEnemyDead(event, nullptr);
}

void EnemyDeathMonitor::ReportEnemyDead(const EnemyDeadEvent& event, const Ref<IAttacker>& attacker) {
    const Vector3 position = event.Enemy()->GetTransform()->Position();
    const TreeValue buffs = event.Enemy()->BuffSet()->Buffs().Values();
    // Recorded before any event goes out, so a tree that reacts to one already finds this death in
    // the list. The list holds only x and y, while the events carry the full position.
    _enemyDeadPositions->Add(position);
    // The first test matters when an enemy dies without a killer: two empty references would
    // compare equal and count as a kill.
    if (attacker && attacker == event.Killer()) {
        // Raised before the event, so that a tree reading the count on receipt sees this kill
        // included.
        ++_killEnemyCount;
        SendBehaviorEvent("OnEnemyKilledBySelfHero", buffs, position);
    }
    // This and the next event go out for each death heard, after the kill event if there was one.
    // Neither distance nor buffs are tested here, whatever the names suggest; the values are
    // handed over for the trees to use.
    SendBehaviorEvent("OnEnemyDeadInCircle", position);
    SendBehaviorEvent("OnEnemyDeadInBuff", buffs, position);
}

void HeroEnemyDeadMonitor::Awake() {
    // The skills are gathered before listening starts, so that the first death heard already has
    // receivers.
    InitBehaviorSkills();
    ListenToPlayersBattle();
}

void HeroEnemyDeadMonitor::InitBehaviorSkills() {
    // Taken as the components stand now: a skill added to the object later gets no events until
    // this is called again.
    _behaviorSkills = GetComponents<AI::HeroBehaviorSkill>();
}

void HeroEnemyDeadMonitor::OnEnemyDead(const EnemyDeadEvent& event) {
    const Ref<Hero> hero = GetComponent<Hero>();
    _attacker = hero ? As<IAttacker>(hero) : As<IAttacker>(GetComponent<HeroGlobal>());
    // Deaths caused by others are still recorded and sent; the attacker only decides whether the
    // kill counts as this unit's own.
    ReportEnemyDead(event, _attacker);
}

void HeroEnemyDeadMonitor::SendBehaviorEvent(const std::string& name, const TreeValue& a1, const TreeValue& a2,
                                             const TreeValue& a3) {
    for (const auto& skill : _behaviorSkills) skill->Behavior()->SendEvent(name, a1, a2, a3);
}

void ElementHeroDeadMonitor::Start() {
    if (!_lord) _lord = GetComponent<Lord>();
    // A rival's lord therefore hears the rival's battle, unlike the hero and projectile monitors,
    // which listen to the player's. The object must carry a `Lord`, since it is used here without
    // a test.
    Listen(_lord->Game());
}

void ElementHeroDeadMonitor::OnEnemyDead(const EnemyDeadEvent& event) {
    _attacker = As<IAttacker>(_lord);
    ReportEnemyDead(event, _attacker);
    // Goes out last and for each death, whoever the killer was.
    SendBehaviorEvent("OnEnemyDeadWithHeroInfo", event.Killer());
}

void ElementHeroDeadMonitor::SendBehaviorEvent(const std::string& name, const TreeValue& a1, const TreeValue& a2,
                                               const TreeValue& a3) {
    // Events sent before `Start` has found the lord are dropped.
    if (_lord) _lord->SendBehaviorEvent(name, a1, a2, a3);
}

void FireoutEnemyDeadMonitor::Awake() {
    InitBehaviorSkills();
    // `OnEnemyDead` is not overridden in this class, so its trees get the circle and buff events
    // but not "OnEnemyKilledBySelfHero".
    ListenToPlayersBattle();
}

void FireoutEnemyDeadMonitor::InitBehaviorSkills() {
    _behaviorSkills = GetComponents<AI::FireOutBehaviorSkill>();
}

void FireoutEnemyDeadMonitor::SendBehaviorEvent(const std::string& name, const TreeValue& a1, const TreeValue& a2,
                                                const TreeValue& a3) {
    SendToProjectile(_behaviorSkills, name, a1, a2, a3);
}

void FireoutHeroDeadMonitor::InitBehaviorSkills() {
    _behaviorSkills = GetComponents<AI::FireOutBehaviorSkill>();
}

void FireoutHeroDeadMonitor::Awake() {
    InitBehaviorSkills();
    // One handler serves both sides, so hero deaths from either battle reach the trees under the
    // same name.
    SubscribeToBothSides<FightElementDeadEvent>(_eventSubscriber, Bind(this, &FireoutHeroDeadMonitor::OnElementDead));
}

void FireoutHeroDeadMonitor::OnElementDead(const FightElementDeadEvent& event) {
    // The event also covers fight elements that are not heroes.
    if (!Is<Hero>(event.FightElement())) return;
    // The position is only sent; unlike enemy deaths, it is not added to the inherited list.
    SendBehaviorEvent("OnHeroDeadInCircle", event.FightElement()->GetTransform()->Position());
}

void FireoutHeroDeadMonitor::SendBehaviorEvent(const std::string& name, const TreeValue& a1, const TreeValue& a2,
                                               const TreeValue& a3) {
    SendToProjectile(_behaviorSkills, name, a1, a2, a3);
}

void GlobalHeroDeadMonitor::Start() {
    if (!_global) _global = GetComponent<HeroGlobal>();
    // `_targetGame` is resolved against the global hero's battle once, here; changing it
    // afterwards would not move the subscription.
    _eventSubscriber.Subscribe<FightElementDeadEvent>(
        Bind(this, &GlobalHeroDeadMonitor::OnElementDead),
        Behaviors::BehaviorGameUtility::GetGame(_targetGame, _global->Game()));
}

void GlobalHeroDeadMonitor::OnElementDead(const FightElementDeadEvent& event) {
    if (Is<Hero>(event.FightElement())) SendBehaviorEvent(EventName, event.FightElement(), event.Killer());
}

void GlobalHeroDeadMonitor::SendBehaviorEvent(const std::string& name, const TreeValue& a1, const TreeValue& a2,
                                              const TreeValue& a3) {
    if (_global) _global->SendBehaviorEvent(name, a1, a2, a3);
}

void HeroDamagedListener::Start() {
    // Gathered once, so trees added after `Start` are not told of hits.
    _behaviorTrees = GetComponents<Trees::BehaviorTree>();
}

// The unit calls this directly for its own hits, which is why the class has no subscription to
// dispose of.
void HeroDamagedListener::OnCausedDamage(const AttackContext& context, int finalDamage) {
    for (const auto& tree : _behaviorTrees) {
        // The name is the same as in `AI::HeroDamagedEventListener`, but the arguments differ: the
        // hit record and the damage here, the hero and the damage there.
        tree->SendTypedEvent<AttackContext, int>(EVENT_HERO_DAMAGED, context, finalDamage);
    }
}

void AI::HeroDamagedEventListener::Start() {
    _behaviorTrees = GetComponents<Trees::BehaviorTree>();
    // The battle is asked for once, from an `IGameProvider` that must sit on the same object.
    _eventSubscriber.Subscribe<HeroDamagedEvent>(Bind(this, &HeroDamagedEventListener::OnHeroDamaged),
                                                 GetComponent<IGameProvider>()->Game());
}

void AI::HeroDamagedEventListener::OnHeroDamaged(const HeroDamagedEvent& event) {
    // The hero is sent along because the hit may have struck another hero than the one on this
    // object.
    for (const auto& tree : _behaviorTrees) tree->SendEvent(EventName, event.Hero(), event.FinalDamage());
}

}  // namespace App::GamePlay
