/*
 * Carries out what dying enemies do to units around them, and sets a death effect ahead of time
 * when the fight starts. An unforced death runs Burst before the base class handles it; a Burst
 * gathers targets by distance, acts on them and empties its list for the next life. Explosions
 * share one Burst and differ in Affect alone.
 */
#include "battle/units/enemies/ai/EnemyDeathBehaviours.h"

#include "battle/Game.h"
#include "battle/buffs/enemy/EnemyAttributeBuffs.h"
#include "battle/buffs/enemy/EnemyBuffSet.h"
#include "battle/buffs/hero/HeroAttributeBuffs.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/units/UnitEffects.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "battle/units/enemies/ai/EnemyAIHelper.h"
#include "battle/units/heroes/Hero.h"
#include "config/ConfigManager.h"
#include "config/tables/AttributeTables.h"
#include "config/tables/EnemyTables.h"
#include "startup/assets/AssetRef.h"

namespace App::GamePlay::AI {

void EnemyDeadVfx::OnStartFight(const Ref<GamePlay::Game>& game) {
    EnemyAIBase::OnStartFight(game);
    Owner()->SetEnemyDeathEffect(AssetRef::Parse(_vfxPath));
}

void EnemyDeathRingBase::OnDied(bool forced) {
    if (!forced) Burst();
    EnemyAIBase::OnDied(forced);
}

// Burst takes the attribute field from this row, so the behaviour has to be enabled before the
// enemy dies.
void EnemyAddAttributeBuffWhenDying::OnEnable() {
    _config = ConfigManager::GetConfig<EnemyBuffConfigTable>()->GetRowData(_buffId);
}

void EnemyAddAttributeBuffWhenDying::Burst() {
    for (const Ref<Enemy>& enemy : Game()->EnemyRefresher()->AliveEnemies()) {
        const float distance = Vector2::Distance(Position(), enemy->GetTransform()->Position());
        // Both radii belong to the ring: with 1 and 3, an enemy at exactly 3 is buffed and one at
        // 0.9 is not.
        if (enemy != Owner() && distance >= _innerRadius && distance <= _outerRadius) _targetEnemies.Add(enemy);
    }
    const Buff::EnemyAttributeBuffData data{_duration, static_cast<Buff::EnemyAttributeField>(_config->AttributeField),
                                            _effectValue, _maxSuperpositionCount, _superpositionValue};
    // Buffs are added after the walk over AliveEnemies has ended, so nothing they set off can
    // disturb that loop.
    for (const Ref<Enemy>& enemy : _targetEnemies) {
        enemy->BuffSet()->AddBuff<Buff::EnemyAttributeBuff>(data, enemy, _config, Buff::EnemyBuffType::Attribute);
    }
    _targetEnemies.Clear();
}

void EnemyExplosionBase::Burst() {
    EnemyAIHelper::FindHeroes(*Owner(), _innerRadius, _outerRadius, _targetHeroes);
    for (const Ref<GamePlay::Hero>& hero : _targetHeroes) Affect(hero);
    _targetHeroes.Clear();
    PlayVfx();
}

void EnemyExplosionBase::PlayVfx() {
    // A path that parses wins over `_partical`, which stands in only for a null reference.
    const Ref<AssetRef> path = AssetRef::Parse(_particalPath);
    const Ref<GameObject> effect = path ? path->Load<GameObject>() : _partical;
    if (effect) UnitEffects::Play(effect, GetTransform()->Position(), _particalDuration);
}

void EnemyExplode::Affect(const Ref<GamePlay::Hero>& hero) {
    const AttackAttributeType attribute = Owner()->AttackAttributeType();
    const auto row = ConfigManager::GetConfig<AttackAttributeConfigTable>()->GetRowData(static_cast<int>(attribute));
    hero->Damage({.Damage = Owner()->HeroAttack(),
                  .Coefficient = _damageCoefficient,
                  .Attacker = Owner(),
                  .AttributeType = attribute,
                  .DamageColor = row->DamageColor.Value,
                  .HitRate = 1});
}

void EnemyExplodeAddBuff::Affect(const Ref<GamePlay::Hero>& hero) {
    // Harm is read from the order of the enum, so where a field stands in it decides whether a
    // shield is asked. Helpful fields skip DoShield.
    const bool isHarmful = _effectField >= Buff::HeroAttributeField::AttackSpeedReducedRatio &&
                           _effectField <= Buff::HeroAttributeField::AttackSpeedReducedValue;
    if (hero->Dead() || (isHarmful && hero->BuffSet()->DoShield())) return;
    hero->BuffSet()->AddBuff<Buff::HeroAttributeBuff>(
        {.Duration = _buffDuration, .Field = _effectField, .Value = _buffValue},
        {AssetRef::Parse(_buffEff), Color::White}, Owner(), _distinctId, _buffType);
}

}  // namespace App::GamePlay::AI
