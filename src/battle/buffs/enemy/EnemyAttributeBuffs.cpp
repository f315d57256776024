/*
 * Decides what a repeated add does to enemy buffs, and applies and undoes changes of maximum hit
 * points. For attribute buffs, each change to `_buffData.Value` is also passed to
 * `ChangeAttribute`, since removal takes off the value held at the end.
 */
#include "battle/buffs/enemy/EnemyAttributeBuffs.h"

#include "battle/units/enemies/Enemy.h"

namespace App::GamePlay::Buff {

void EnemyAttributeBuff::MergeData(const Data& otherData) {
    if (otherData.Field != _buffData.Field) return;
    if (otherData.MaxSuperpositionCount >= 1) {
        if (_superpositionCount >= otherData.MaxSuperpositionCount) return;
        ++_superpositionCount;
        _buffData.Duration = otherData.Duration;
        _buffData.Value += otherData.SuperpositionValue;
        ChangeAttribute(_buffData.Field, otherData.SuperpositionValue);
    } else if (otherData.Value > _buffData.Value) {
        // Must precede the copy, which overwrites the old value: 2 beaten by 5 adds 3.
        ChangeAttribute(_buffData.Field, otherData.Value - _buffData.Value);
        _buffData = otherData;
    } else {
        _buffData.Duration = otherData.Duration;
    }
}

void EnemyBlindBuff::MergeData(const Data& otherData) {
    // The first add is not counted, so a limit of 2 admits two more; past it, even the duration
    // stays.
    if (_superpositionCount >= otherData.MaxSuperpositionCount) return;
    ++_superpositionCount;
    _buffData = otherData;
}

void EnemyMarkBuff::MergeData(const Data& otherData) {
    if (_superpositionCount >= otherData.MaxSuperpositionCount) return;
    ++_superpositionCount;
    _buffData = otherData;
}

void EnemyMaxHpChangeBuff::OnAdded() {
    const Ref<Enemy> owner = Owner();
    if (!owner || owner->Dead()) return;
    const int hpBefore = owner->Hp();
    if (_buffData.ChangeMaxHp >= 0) {
        owner->AddMaxHp(_buffData.ChangeMaxHp);
    } else {
        owner->ChangeMaxHp(_buffData.ChangeMaxHp);
    }
    // Measures what the hit points really lost or gained: from 100 to 80 gives -20.
    _changeValue = owner->Hp() - hpBefore;
}

void EnemyMaxHpChangeBuff::OnRemoved() {
    const Ref<Enemy> owner = Owner();
    if (!owner || owner->Dead()) return;
    owner->ChangeMaxHp(-_buffData.ChangeMaxHp);
    // Negated, a stored -20 gives 20 back, after the maximum has been raised again.
    if (_buffData.ChangeMaxHp < 0) owner->ChangeHp(-_changeValue);
}

}  // namespace App::GamePlay::Buff
