// Rules that change enemies as they are created or hit.
#include "battle/rules/EnemyRules.h"

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/buffs/enemy/EnemyAttributeBuffs.h"
#include "battle/buffs/enemy/EnemyBuffSet.h"
#include "battle/buffs/enemy/EnemyDamageBuffs.h"
#include "battle/units/UnitEvents.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyEvents.h"
#include "config/ConfigManager.h"
#include "config/tables/EnemyTables.h"
#include "config/tables/HeroTables.h"

namespace App::GamePlay::Rules {

namespace {

// Builds on the current initial speed, so several speed rules compound: two ratios of 0.5 take 100
// to 150 and then to 225.
void AddSpeed(Enemy& enemy, float ratio) {
    enemy.SetInitialSpeed(enemy.InitialSpeed() * (1 + ratio));
}

// Shared by both damage rules. It gives the enemy that was hit a buff of type T, set up from the
// table row buffId, if the attacker's attack attribute passes the filter. AllTargetType lets every
// hit pass, even one without an attacker.
template <class T>
void AnswerHit(const EnemyDamageEvent& hit, int attributeFilter, int buffId, typename T::Data data) {
    const auto enemy = hit.Enemy();
    const auto attacker = hit.Attacker();
    const bool matches = attributeFilter == RuleBase::AllTargetType ||
                         // A hit without an attacker would throw here, inside the enemy's damage, before its death.
                         (attacker && static_cast<int>(attacker->AttackAttributeType()) == attributeFilter);
    // A hit that does not match and an id without a row both end as null, so the one check below
    // covers both.
    const auto row = matches ? ConfigManager::GetConfig<EnemyBuffConfigTable>()->GetRowData(buffId) : nullptr;
    if (!row) return;
    // Data types that have a Field take it from the row; for the others this line is compiled
    // away.
    if constexpr (requires { data.Field; }) data.Field = static_cast<Buff::EnemyAttributeField>(row->AttributeField);
    enemy->BuffSet()->AddBuff<T>(data, enemy, row, static_cast<Buff::EnemyBuffType>(row->Type));
}

}  // namespace

void CreatedEnemyHealthModifyRule::Process(const EnemyCreatedEvent& evt) {
    if (Matches(_typeParam, evt.Enemy()->Config()->Type)) evt.Enemy()->SetMaxHpAddRatio(_changeRate);
}

void CreatedEnemySpeedModifyRule::Process(const EnemyCreatedEvent& evt) {
    if (Matches(_typeParam, evt.Enemy()->Config()->Type)) AddSpeed(*evt.Enemy(), _changeRate);
}

void CreateEnemyAttackModifyRule::Process(const EnemyCreatedEvent& evt) {
    const auto enemy = evt.Enemy();
    if (!Matches(_typeParam, enemy->Config()->Type)) return;
    // Starts from InitialAttack and rounds up, so a fractional result still counts: 10 with a rate
    // of 0.25 is 12.5 and becomes 13.
    enemy->SetAttack(Math::CeilToInt((1 + _changeRate) * static_cast<float>(enemy->InitialAttack())));
}

// Keeps the hero table, so that Process need not look it up again for each enemy created.
EnemySpeedModifierByAppearRule::EnemySpeedModifierByAppearRule(int typeParam, float value)
    : _typeParam(typeParam), _changeRate(value), _heroConfigTable(ConfigManager::GetConfig<HeroConfigTable>()) {}

void EnemySpeedModifierByAppearRule::Process(const EnemyCreatedEvent& evt) {
    // Heroes are counted anew for each enemy. The rates are summed before they are applied: 0.1
    // with three matching heroes gives 1.3 times the speed, not 1.1 cubed. Without a matching hero
    // the speed stays as it is.
    AddSpeed(*evt.Enemy(), _changeRate * static_cast<float>(CountBattleHeroes(*_heroConfigTable, _typeParam)));
}

void TargetGameEnemySpeedModifierByAppearRule::Process(const EnemyCreatedEvent& evt) {
    const auto manager = GameManager::Instance();
    // The event's game is compared with the manager's two games. A _typeParam other than the three
    // constants matches no board, and the rule then changes nothing.
    const bool holds = _typeParam == BothBoards || (_typeParam == SelfBoard && evt.Game() == manager->SelfGame()) ||
                       (_typeParam == RivalBoard && evt.Game() == manager->RivalGame());
    if (holds) AddSpeed(*evt.Enemy(), _changeRate);
}

void CreatedEnemyChangeAttributeRule::Process(const EnemyCreatedEvent& evt) {
    const auto enemy = evt.Enemy();
    // A dead enemy is passed over before its buff set is touched.
    if (!Matches(_typeParam, enemy->Config()->Type) || enemy->Dead()) return;
    enemy->BuffSet()->ChangeAttribute(static_cast<Buff::EnemyAttributeField>(_enemyAttributeField), _changeRate);
}

void EnemyDamageAddAttributeBuffRule::Process(const EnemyDamageEvent& evt) {
    // Field is not named here because AnswerHit fills it in from the buff's row.
    AnswerHit<Buff::EnemyAttributeBuff>(evt, _heroAttackAttributeFilter, _buffId,
                                        {.Duration = _duration, .Value = _value});
}

void EnemyDamageAddDotBuffRule::Process(const EnemyDamageEvent& evt) {
    // The rule's own dot hits as the enemy itself: answering that would let it renew itself for ever.
    if (As<Enemy>(evt.Attacker()) == evt.Enemy()) return;
    // The values are matched by position, so their order has to follow EnemyDotBuff::Data.
    AnswerHit<Buff::EnemyDotBuff>(evt, _heroAttackAttributeFilter, _buffId,
                                  {_duration, _interval, _totalDamage, _maxSuperpositionCount, _superpositionDamage});
}

}  // namespace App::GamePlay::Rules
