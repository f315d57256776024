// Enemy buffs that deal damage over time, or absorb damage.
#pragma once

#include "battle/buffs/IHpShieldBuff.h"
#include "battle/buffs/enemy/EnemyBuffBase.h"
#include "battle/units/AttackAttributeType.h"

namespace App::GamePlay::Buff {

struct EnemyDotBuffData {
    float Duration = 0;
    float Interval = 0;
    int TotalDamage = 0;
    int MaxSuperpositionCount = 0;
    int SuperpositionDamage = 0;

    /// 0 without a positive duration.
    int GetDPS() const;
};

/// Spreads its total over its duration. The caster's battle may lengthen it, which adds ticks.
class EnemyDotBuff : public EnemyBuffBaseOf<EnemyDotBuffData> {
public:
    float Duration() const override { return _buffData.Duration * (1 + _durationRatio); }
    void MergeData(const Data& otherData) override;

    int TotalDamage() const { return _buffData.TotalDamage; }
    void ChangeTotalDamage(int damage) { _buffData.TotalDamage += damage; }

protected:
    void OnEnable() override;
    void OnAdded() override;
    void OnUpdate(float deltaTime) override;

    bool IsTickDue(float deltaTime);
    void Hit(int damage, float boost);

private:
    float _damageTimer = 0;
    float _damageRatio = 0;
    float _durationRatio = 0;
};

/// Deals its whole total at each tick, and ignores boosters.
class EnemyAlwaysDotBuff : public EnemyDotBuff {
protected:
    void OnUpdate(float deltaTime) override;
};

struct EnemyBoostDotBuffData {
    float Duration = 0;
    float Boost = 0;
};

/// Raises the coefficient of each `EnemyDotBuff` on the same enemy.
class EnemyBoostDotBuff : public EnemyBuffBaseOf<EnemyBoostDotBuffData> {
public:
    float Boost() const { return _buffData.Boost; }
    void MergeData(const Data& otherData) override { _buffData = otherData; }
};

struct EnemyShieldBuffData {
    float Duration = 0;
    int Value = 0;
};

class EnemyShieldBuff : public EnemyBuffBaseOf<EnemyShieldBuffData>, public IHpShieldBuff {
public:
    bool BuffFinished() const override { return EnemyBuffBase::BuffFinished() || Value() < 1; }
    void MergeData(const Data& otherData) override;
    int Value() const override { return _buffData.Value; }
    int Damage(int value) override;
};

struct EnemyShieldByCasterHpBuffData {
    float Duration = 0;
    float Proportion = 0;
};

/// The casting enemy takes the owner's hits, up to a share of its own hit points. No hit is passed on twice.
class EnemyShieldByCasterHpBuff : public EnemyBuffBaseOf<EnemyShieldByCasterHpBuffData>, public IHpShieldBuff {
public:
    bool BuffFinished() const override { return EnemyBuffBase::BuffFinished() || Value() < 1; }
    void MergeData(const Data& otherData) override {}
    int Value() const override;
    int Damage(int value) override;

protected:
    void OnAdded() override;
    void OnRemoved() override { _enemy = nullptr; }

private:
    Weak<Enemy> _enemy;
    int _enemyLife = 0;
};

}  // namespace App::GamePlay::Buff
