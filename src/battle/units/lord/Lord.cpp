// The unit in whose name the lord's trees attack and cast buffs.
#include "battle/units/lord/Lord.h"

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/units/UnitEvents.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/lord/LordBehaviors.h"
#include "battle/units/lord/LordItem.h"
#include "config/tables/LordTables.h"
#include "engine/behaviour/BehaviorTree.h"

namespace App::GamePlay {

using Trees::TreeValue;

// Stands between the battle and the lord's trees: it collects the skill and passive holders on its
// own object, passes events to both and starts a skill by its slot. Deaths in its own battle and
// hero deaths in the rival's come in through subscriptions and go out as tree events. Damage, id
// and attack attribute are read from the lord item, which is held weakly, so they need Init first
// and cannot be asked for after Clear. The holders must be on the object before Init, as the lists
// are filled only there.
void Lord::Init(const Ref<LordItem>& root) {
    _root = root;
    SetGame(root->Game());
    _skillsBehavior = GetComponents<AI::LordSkillBehavior>();
    _passiveBehavior = GetComponents<AI::LordPassiveBehavior>();
}

// The subscriptions stay until the object is destroyed. A death announced after this finds both
// lists empty and reaches no tree.
void Lord::Clear() {
    _skillsBehavior.Clear();
    _passiveBehavior.Clear();
    _root = nullptr;
}

void Lord::Start() {
    _eventSubscriber.Subscribe<FightElementDeadEvent>(Bind(this, &Lord::OnElementDead), Game());
    // Without a rival this lands on the global dispatcher, where no battle announces its deaths.
    const Ref<GamePlay::Game> rival = GameManager::Instance()->GetRivalGame(Game());
    _eventSubscriber.Subscribe<FightElementDeadEvent>(Bind(this, &Lord::OnRivalElementDead),
                                                      rival ? EventSubscriber::Sender(rival) : nullptr);
}

// Heroes and enemies go out under different events, each with the dead unit and its full position.
// Any other kind of element is passed over.
void Lord::OnElementDead(const FightElementDeadEvent& event) {
    const Ref<FightElement>& dead = event.FightElement();
    if (Is<Hero>(dead)) {
        SendBehaviorEvent(BehaviorEvents::HeroDeadGlobalEvent, dead, dead->GetTransform()->Position());
    } else if (Is<Enemy>(dead)) {
        SendBehaviorEvent(BehaviorEvents::EnemyDeadGlobalEvent, dead, dead->GetTransform()->Position());
    }
}

void Lord::OnRivalElementDead(const FightElementDeadEvent& event) {
    const Ref<FightElement>& dead = event.FightElement();
    // The rival's enemies die without notice here; only its heroes matter to this lord's trees.
    if (!Is<Hero>(dead)) return;
    SendBehaviorEvent(BehaviorEvents::RivalHeroDeadGlobalEvent, dead, dead->GetTransform()->Position());
}

Ref<AI::LordSkillBehavior> Lord::SkillAt(int index) const {
    // Matches the slot number kept by the skill, not its place in the list, so the order of the
    // components does not matter.
    return _skillsBehavior.Find([&](const auto& skill) { return skill->SkillIndex() == index; });
}

void Lord::ReleaseSkill(int index, Action<bool> finishCallback) {
    if (const auto skill = SkillAt(index)) skill->Execute(index, std::move(finishCallback));
}

void Lord::SendBehaviorEvent(const std::string& behaviorEvent, const TreeValue& first, const TreeValue& second,
                             const TreeValue& third) {
    // Takes the common base of both kinds of holder, so one sender serves both lists. A holder
    // without a tree is skipped, and neither the phase nor a running state is checked.
    const auto send = [&](const AI::LordTreeHolder& holder) {
        if (const auto tree = holder.Behavior()) tree->SendEvent(behaviorEvent, first, second, third);
    };
    for (const auto& skill : _skillsBehavior) send(*skill);
    for (const auto& passive : _passiveBehavior) send(*passive);
}

void Lord::SendBehaviorEvent(BehaviorEvents behaviorEvent, const TreeValue& first, const TreeValue& second,
                             const TreeValue& third) {
    SendBehaviorEvent(BehaviorEventName(behaviorEvent), first, second, third);
}

float Lord::GetBaseAttackDamage(float coefficient) const {
    return _root->GetAttribute(LordAttributeField::DamageValue);
}

float Lord::GetAttackDamage(float coefficient) const {
    // The base ignores the coefficient, so it counts once, added to the lord's ratio. A damage
    // value of 100, a ratio of 0.25 and a coefficient of 1.5 give 175; with both at 0 the result
    // is 0, because no 1 is added.
    return (_root->GetAttribute(LordAttributeField::DamageRatio) + coefficient) * GetBaseAttackDamage(coefficient);
}

int Lord::ID() const {
    return _root->LordConfig()->Id;
}

AttackAttributeType Lord::AttackAttributeType() const {
    return static_cast<GamePlay::AttackAttributeType>(_root->LordConfig()->AttackAttribute);
}

void Lord::OnCausedDamage(int damage) {
    Game()->LogLordDamage(damage);
}

void Lord::OnCausedDeath(const Ref<FightElement>& target) {
    // Sent for a kill credited to the lord, with the flat position alone, whereas OnElementDead
    // reports enemy deaths in the battle whoever caused them.
    SendBehaviorEvent(BehaviorEvents::EnemyDead, target->GetTransform()->Position().XY());
}

}  // namespace App::GamePlay
