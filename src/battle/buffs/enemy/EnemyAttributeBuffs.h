// Enemy buffs that change an attribute, or mark the enemy for others to read.
#pragma once

#include "battle/buffs/HeroBuffType.h"
#include "battle/buffs/enemy/EnemyBuffBase.h"

namespace App::GamePlay::Buff {

struct EnemyAttributeBuffData {
    float Duration = 0;
    EnemyAttributeField Field{};
    float Value = 0;
    /// Below 1, the stronger add wins instead of stacking.
    int MaxSuperpositionCount = 0;
    float SuperpositionValue = 0;
};

class EnemyAttributeBuff : public EnemyBuffBaseOf<EnemyAttributeBuffData> {
public:
    void MergeData(const Data& otherData) override;

protected:
    void OnEnable() override { _superpositionCount = 0; }
    void OnAdded() override { ChangeAttribute(_buffData.Field, _buffData.Value); }
    void OnRemoved() override { ChangeAttribute(_buffData.Field, -_buffData.Value); }
};

struct AssignHeroAttributeBuffData {
    float Duration = 0;
    float Value = 0;
    /// Hero ids; empty for every attacker. The records of one task's tick share one list.
    ListRef<int> Heros;
};

/// Adds to the damage coefficient of certain kinds of hero.
class AssignHeroAttributeBuff : public EnemyBuffBaseOf<AssignHeroAttributeBuffData> {
public:
    void MergeData(const Data& otherData) override {
        if (otherData.Value > _buffData.Value) _buffData = otherData;
    }
};

/// A marker whose value stacks, or else gives way to a stronger one. It keeps its own stack count, so the base's, which
/// `SuperPositionCount` shows, stays 0.
template <class T>
class EnemyMarkerBuffOf : public EnemyBuffBaseOf<T> {
public:
    void MergeData(const T& otherData) override {
        T& data = this->_buffData;
        if (otherData.MaxSuperpositionCount < 1) {
            if (otherData.Value > data.Value) data = otherData;
        } else if (_superpositionCount < otherData.MaxSuperpositionCount) {
            ++_superpositionCount;
            data.Duration = otherData.Duration;
            data.Value += otherData.SuperpositionValue;
        }
    }

protected:
    void OnEnable() override { _superpositionCount = 0; }

private:
    int _superpositionCount = 0;
};

struct SingleHeroAttributeBuffData {
    float Duration = 0;
    float Value = 0;
    /// 0 for every attacker.
    int HeroHashID = 0;
    int MaxSuperpositionCount = 0;
    float SuperpositionValue = 0;
};

/// Adds to the damage coefficient of one hero.
class SingleHeroAttributeBuff : public EnemyMarkerBuffOf<SingleHeroAttributeBuffData> {};

struct CombineHeroAttributeBuffData {
    float Duration = 0;
    float Value = 0;
    /// The marking hero.
    int HashID = 0;
    /// Heroes with such a buff add `ExtraValue` too.
    HeroBuffType BuffType{};
    float ExtraValue = 0;
    int MaxSuperpositionCount = 0;
    float SuperpositionValue = 0;
};

/// Adds to the damage coefficient of everyone but the marking hero.
class CombineHeroAttributeBuff : public EnemyMarkerBuffOf<CombineHeroAttributeBuffData> {};

struct CombineEnemyAttributeBuffData {
    float Duration = 0;
    float Value = 0;
    int MaxSuperpositionCount = 0;
    float SuperpositionValue = 0;
    EnemyBuffType TriggerBuffType = EnemyBuffType::None;
    /// The marking hero.
    int HashID = 0;
    int EnhanceBuffID = 0;
    float EnhanceBuffDuration = 0;
    float EnhanceBuffEffectValue = 0;
    int EnhanceBuffMaxSuperpositionCount = 0;
    float EnhanceBuffSuperpositionValue = 0;
};

/// Turns other heroes' debuffs of one type into a stronger one.
class CombineEnemyAttributeBuff : public EnemyMarkerBuffOf<CombineEnemyAttributeBuffData> {};

struct EnemyBlindBuffData {
    float Duration = 0;
    float Probability = 0;
    int MaxSuperpositionCount = 0;
};

/// The enemy may miss the tower.
class EnemyBlindBuff : public EnemyBuffBaseOf<EnemyBlindBuffData> {
public:
    void MergeData(const Data& otherData) override;

protected:
    void OnEnable() override { _superpositionCount = 0; }
};

struct EnemyMarkBuffData {
    float Duration = 0;
    int MaxSuperpositionCount = 0;
};

/// Stands for one mark more than its stack count.
class EnemyMarkBuff : public EnemyBuffBaseOf<EnemyMarkBuffData> {
public:
    void MergeData(const Data& otherData) override;

protected:
    void OnEnable() override { _superpositionCount = 0; }
};

struct EnemyMaxHpChangeBuffData {
    float Duration = 0;
    int ChangeMaxHp = 0;
};

/// Hit points that a lower maximum took are given back at the end.
class EnemyMaxHpChangeBuff : public EnemyBuffBaseOf<EnemyMaxHpChangeBuffData> {
public:
    void MergeData(const Data& otherData) override {}

protected:
    void OnEnable() override { _superpositionCount = 0; }
    void OnAdded() override;
    void OnRemoved() override;

private:
    int _changeValue = 0;
};

}  // namespace App::GamePlay::Buff
