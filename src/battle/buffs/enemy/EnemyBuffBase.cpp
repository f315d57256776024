/*
 * Carries a pooled buff through one use: `InitBasic` stores its row and caster, `ApplyOn` binds
 * the enemy and runs the add hooks, `Update` ages it, and `OnRecycle` undoes it before the
 * references go.
 */
#include "battle/buffs/enemy/EnemyBuffBase.h"

#include "battle/buffs/enemy/EnemyBuffSet.h"
#include "battle/units/enemies/Enemy.h"
#include "config/tables/EnemyTables.h"

namespace App::GamePlay::Buff {

void EnemyBuffBase::InitBasic(const Ref<EnemyBuffConfig>& config, const Ref<IEnemyBuffProvider>& caster, int casterID,
                              int distinctID) {
    _config = config;
    _attacker = As<IAttacker>(caster);
    _casterID = casterID;
    _distinctID = distinctID;
}

void EnemyBuffBase::ApplyOn(const Ref<Enemy>& enemy) {
    if (_owner == enemy) return;
    _owner = enemy;
    ApplyDisplay();
    OnAdded();
}

void EnemyBuffBase::Update(float deltaTime) {
    _timer += deltaTime;
    OnUpdate(deltaTime);
}

void EnemyBuffBase::RefreshTimer() {
    if (_config->RefreshTime) _timer = 0;
}

void EnemyBuffBase::SetEnded() {
    // 0 with the timer at 1 satisfies the base `BuffFinished` at once, even for an endless buff,
    // whose negative duration fails its first test.
    SetDuration(0);
    _timer = 1;
}

void EnemyBuffBase::OnActive() {
    _timer = 0;
    OnEnable();
}

void EnemyBuffBase::OnRecycle() {
    // Must precede `Clear`, which drops the owner and attacker that removal hooks use.
    OnRemoved();
    Clear();
}

void EnemyBuffBase::Clear() {
    std::exchange(RemoveEffect, nullptr).Invoke(_config);
    CreateEffect = nullptr;
    _attacker = nullptr;
    _owner = nullptr;
}

void EnemyBuffBase::ChangeAttribute(EnemyAttributeField field, float value) const {
    _owner->BuffSet()->ChangeAttribute(field, value);
}

}  // namespace App::GamePlay::Buff
