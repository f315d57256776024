// The tasks with which a tree hurts enemies, heroes and towers, and mends a tower.
#include "battle/behaviours/actions/DamageTasks.h"

#include "battle/Game.h"
#include "battle/behaviours/BehaviorGameUtility.h"
#include "battle/buffs/hero/HeroAttributeBuffs.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/ai/EnemyMovers.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/lord/Lord.h"
#include "battle/units/lord/LordAttributeField.h"
#include "battle/units/lord/LordItem.h"
#include "battle/units/tower/Tower.h"
#include "config/ConfigManager.h"
#include "config/tables/AttributeTables.h"

namespace App::GamePlay::Behaviors {

namespace {

using Field = Buff::HeroAttributeField;

/// What an attacker's buffs add against an enemy with so many hit points left.
struct HpConditionBonus {
    float Damage = 0;
    float CriticalChance = 0;
    float CriticalDamage = 0;
};

HpConditionBonus BonusAgainst(const Enemy& enemy, const Buff::HeroBuffSet& buffs) {
    HpConditionBonus bonus;
    const float ratio = static_cast<float>(enemy.Hp()) / static_cast<float>(enemy.MaxHp());
    for (const auto& buff : buffs.GetBuffsByType(Buff::HeroBuffType::EnemyHpCondition)) {
        const auto condition = As<Buff::HeroEnemyHpConditionAttributeBuff>(buff);
        if (!condition) continue;
        const auto& data = condition->BuffData();
        const bool applies = data.IsGreaterThan ? ratio >= data.ConditionPercent : ratio < data.ConditionPercent;
        if (!applies) continue;
        if (data.AttributeField == Field::AttackDamageAddedRatio) bonus.Damage += data.AttributeValue;
        if (data.AttributeField == Field::CriticalAddedRatio) bonus.CriticalChance += data.AttributeValue;
        if (data.AttributeField == Field::CriticalDamageAddedRatio) bonus.CriticalDamage += data.AttributeValue;
    }
    return bonus;
}

Color DamageColorOf(AttackAttributeType element) {
    const auto row = ConfigManager::GetConfig<AttackAttributeConfigTable>()->GetRowData(static_cast<int>(element));
    // Mends an attribute without a colour row failing the hit, which would then be lost.
    if (!row) return Color::White;
    return row->DamageColor;
}

void Push(const Ref<Enemy>& enemy, float force) {
    if (force <= 0 || !enemy) return;
    if (const auto mover = enemy->GetComponent<AI::EnemyAutoMove>()) mover->AddForce(force);
}

}  // namespace

Ref<IAttacker> DamageTask::AttackerInitiator() const {
    return Actor();
}

AttackContext DamageTask::PlainHit(const Ref<IAttacker>& attacker) const {
    const AttackAttributeType element = attacker->AttackAttributeType();
    return {.Damage = Math::CeilToInt(AttackDamage.Value()),
            .Coefficient = DamageCoefficient,
            .CriticalChance = CriticalChance,
            .CriticalExtraRate = CriticalExtraRate,
            .Attacker = attacker,
            .AttributeType = element,
            .DamageColor = DamageColorOf(element),
            .DamageType = DamageShowType,
            .HitRate = _hero ? _hero->HitRate() : 1};
}

AttackContext DamageTask::BuffedHit(const Ref<IAttacker>& attacker, const Ref<Enemy>& enemy) const {
    AttackContext hit = PlainHit(attacker);
    if (const Ref<Hero> hero = As<Hero>(attacker)) {
        const Buff::HeroBuffSet& buffs = *hero->BuffSet();
        const auto net = [&](Field added, Field reduced) {
            return buffs.GetAttribute(added) - buffs.GetAttribute(reduced);
        };
        const HpConditionBonus bonus = enemy ? BonusAgainst(*enemy, buffs) : HpConditionBonus();
        const float factor = net(Field::FinalAttackDamageAddedRatio, Field::FinalAttackDamageReducedRatio) + 1;
        hit.Coefficient = factor * (bonus.Damage + hit.Coefficient);
        hit.CriticalChance =
            bonus.CriticalChance + (net(Field::CriticalAddedRatio, Field::CriticalReducedRatio) + hit.CriticalChance);
        hit.CriticalExtraRate =
            bonus.CriticalDamage +
            (net(Field::CriticalDamageAddedRatio, Field::CriticalDamageReducedRatio) + hit.CriticalExtraRate);
    }
    hit.CriticalChance = Math::Clamp01(hit.CriticalChance);
    return hit;
}

TreeStatus EnemyDamageTask::OnUpdate() {
    for (const Ref<Enemy>& enemy : UnitsOf(Target, Targets)) {
        // Without an attacker, such as an unset input hero, the record would have no attack attribute to read.
        if (enemy && AttackerInitiator()) AttackTarget(enemy);
    }
    return TreeStatus::Success;
}

Ref<IAttacker> DamageEnemies::AttackerInitiator() const {
    if (IsUseInputHero) return InputHero.Value();
    return Actor();
}

Ref<IGameProvider> DamageEnemies::AttackerHero() const {
    if (IsUseInputHero) return InputHero.Value();
    return _fightElement;
}

void DamageEnemies::AttackTarget(const Ref<Enemy>& enemy) {
    if (AttackerHero()->Game() != enemy->Game()) return;
    enemy->Damage(BuffedHit(AttackerInitiator(), enemy));
    Push(enemy, PushForce);
}

Ref<IAttacker> LordDamageEnemies::AttackerInitiator() const {
    return _lord;
}

void LordDamageEnemies::AttackTarget(const Ref<Enemy>& enemy) {
    AttackContext hit = PlainHit(_lord);
    hit.CriticalChance += _lord->Root()->GetAttribute(LordAttributeField::CriticalValue);
    hit.CriticalExtraRate += _lord->Root()->GetAttribute(LordAttributeField::CriticalDamageValue);
    enemy->Damage(hit);
    Push(enemy, PushForce);
}

TreeStatus DamageHeroes::OnUpdate() {
    for (const Ref<Hero>& hero : UnitsOf(Target, Targets)) {
        // Without an attacker, such as on a projectile that lost its caster, there is no attack attribute to read.
        if (hero && AttackerInitiator()) AttackTarget(hero);
    }
    return TreeStatus::Success;
}

void DamageHeroes::AttackTarget(const Ref<IDamageable>& target) {
    target->Damage(BuffedHit(AttackerInitiator(), nullptr));
}

void DamageHeroesPure::AttackTarget(const Ref<IDamageable>& target) {
    // The tree's own unit: a projectile is no attacker, so it hurts nobody with this task.
    const Ref<IAttacker> attacker = As<IAttacker>(_fightElement);
    if (attacker) target->Damage(PlainHit(attacker));
}

TreeStatus DamageTower::OnUpdate() {
    const auto game = BehaviorGameUtility::GetGame(TargetGame, Game());
    if (!game) return TreeStatus::Failure;
    game->Damage(Math::Max(0, Damage.Value()), As<IAttacker>(_fightElement));
    return TreeStatus::Success;
}

TreeStatus TowerHeal::OnUpdate() {
    // A tree whose object provides no battle has no tower to heal; reaching for it would crash.
    if (const auto game = Game()) game->Tower()->Heal(UseFloat ? Math::ToInt(HpFloat.Value()) : Hp.Value());
    return TreeStatus::Success;
}

TreeStatus TowerAddShield::OnUpdate() {
    const int amount = Shield.Value() >= 1 ? Shield.Value() : Math::ToInt(FloatShield.Value());
    // A tree whose object provides no battle has no tower to shield; reaching for it would crash.
    if (const auto game = Game()) game->Tower()->SetShield(game->Tower()->Shield() + amount);
    return TreeStatus::Success;
}

TreeStatus PushForceEnemies::OnUpdate() {
    for (const Ref<Enemy>& enemy : UnitsOf(Target, Targets)) Push(enemy, PushForce);
    return TreeStatus::Success;
}

}  // namespace App::GamePlay::Behaviors
