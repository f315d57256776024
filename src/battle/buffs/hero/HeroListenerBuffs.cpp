// Hero buffs that answer hits and kills, or call back their caster.
#include "battle/buffs/hero/HeroListenerBuffs.h"

#include "battle/Game.h"
#include "battle/units/UnitEvents.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/ai/EnemyBehaviorSkill.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/lord/Lord.h"
#include "engine/behaviour/BehaviorTree.h"

namespace App::GamePlay::Buff {

void HeroHurtListenerBuff::OnAdded() {
    _cd = 0;
    // Subscribes to the whole battle, so hits on other heroes arrive too and the handler must
    // filter by owner. The weak binding keeps the subscription from holding the buff alive.
    _eventSubscriber.Subscribe<HeroDamagedEvent>(BindWeak(this, &HeroHurtListenerBuff::OnHeroDamaged), Owner()->Game());
}

void HeroHurtListenerBuff::OnHeroDamaged(const HeroDamagedEvent& event) {
    const Ref<IAttacker>& attacker = event.AttackContext().Attacker;
    if (event.Hero() != Owner() || _cd < _buffData.CD || !ListensTo(attacker)) return;
    // Reset before sending, so that with a positive CD a hit caused by the answering trees is not
    // reported in turn. Hits filtered out above leave the clock running.
    _cd = 0;

    const std::string name = "OnHeroDamaged";
    if (const Ref<Lord> lord = As<Lord>(Caster())) {
        lord->SendBehaviorEvent(name, event.Hero(), event.FinalDamage(), attacker);
    } else if (const Ref<Hero> hero = As<Hero>(Caster())) {
        hero->SendBehaviorEvent(name, event.Hero(), event.FinalDamage(), attacker);
    }
}

bool HeroHurtListenerBuff::ListensTo(const Ref<IAttacker>& attacker) const {
    const auto wants = [this](FightElementType type) {
        return _buffData.AttackerType == type || _buffData.AttackerType == FightElementType::All;
    };
    // `All` means heroes and enemies: an attacker that is neither goes unreported even then.
    return (wants(FightElementType::Hero) && Is<Hero>(attacker)) ||
           (wants(FightElementType::Enemy) && Is<Enemy>(attacker));
}

void HeroHealUponKillBuff::OnAdded() {
    _subscriber.Subscribe<EnemyDeadEvent>(BindWeak(this, &HeroHealUponKillBuff::OnEnemyDead), Owner()->Game());
}

void HeroHealUponKillBuff::OnEnemyDead(const EnemyDeadEvent& event) {
    const Ref<Hero> hero = Owner();
    // Without the check on `hero`, an empty owner would equal the empty cast of a killer that is
    // no hero. `HealPercent` is a fraction: 0.1 of 250 maximum hit points heals 25.
    if (hero && As<Hero>(event.Killer()) == hero)
        hero->AddHp(Math::ToInt(_buffData.HealPercent * static_cast<float>(hero->MaxHp())));
}

void HeroTriggerBuff::OnAdded() {
    // Keeps the time set at the start, because the record's duration can be changed before
    // removal. A 5-second buff removed after 2 has `_mTimer` below `_oriTime` and stays silent.
    _oriTime = Duration();
    _mTimer = 0;
    _casterLife = _buffData.Caster ? _buffData.Caster->Life() : 0;
}

void HeroTriggerBuff::OnRemoved() {
    const Ref<Enemy>& enemy = _buffData.Caster;
    // A caster that died and came back from its pool as another enemy must not hear a call meant for the first.
    if (!enemy || enemy->Dead() || enemy->Life() != _casterLife || _mTimer < _oriTime) return;
    for (const auto& skill : enemy->GetGameObject()->GetComponents<AI::EnemyBehaviorSkill>())
        skill->Behavior()->SendEvent(_buffData.Key, Owner());
}

}  // namespace App::GamePlay::Buff
