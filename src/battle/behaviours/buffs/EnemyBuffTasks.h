// Tasks that put a buff on enemies.
#pragma once

#include "battle/behaviours/buffs/AddBuffBase.h"
#include "battle/buffs/enemy/EnemyAttributeBuffs.h"
#include "battle/buffs/enemy/EnemyCurseBuffs.h"
#include "battle/buffs/enemy/EnemyDamageBuffs.h"

namespace App::GamePlay::Behaviors {

/// Adds a buff for `Duration`, and tells how that went.
class EnemyBuffTask : public AddBuffBase {
public:
    SharedFloat Duration;
    /// The outcome for the last enemy.
    SharedBool AddBuffSuccess;

    TreeStatus OnUpdate() override = 0;

protected:
    template <class Add>
    TreeStatus Report(Add add) {
        return ServeEnemies([&](const Ref<GamePlay::Enemy>& enemy) { AddBuffSuccess = add(enemy); });
    }
    template <class T>
    TreeStatus GiveResisted(const typename T::Data& data) {
        return Report([&](const Ref<GamePlay::Enemy>& enemy) { return AddResistedBuff<T>(enemy, data); });
    }
};

/// Changes the attribute that the row names. Another hero's combine mark turns it into that mark's stronger buff.
class AddAttributeBuff : public EnemyBuffTask {
public:
    SharedFloat EffectValue;
    SharedInt MaxSuperpositionCount;
    SharedFloat SuperpositionValue;

    TreeStatus OnUpdate() override;

private:
    bool AddBuff(const Ref<GamePlay::Enemy>& enemy, Buff::EnemyAttributeBuffData data);
    /// The outcome of the stronger add; empty when the plain buff applies.
    std::optional<bool> AddEnhanced(const Ref<GamePlay::Enemy>& enemy);
};

class AddCombineEnemyAttributeBuff : public EnemyBuffTask {
public:
    SharedFloat EffectValue;
    SharedInt MaxSuperpositionCount;
    SharedFloat SuperpositionValue;
    /// Of the marking hero, whose own debuffs stay plain.
    SharedInt HashID;
    Buff::EnemyBuffType TriggerBuffType = Buff::EnemyBuffType::None;
    SharedInt EnhanceBuffID;
    SharedFloat EnhanceBuffDuration;
    SharedFloat EnhanceBuffEffectValue;
    SharedInt EnhanceBuffMaxSuperpositionCount;
    SharedFloat EnhanceBuffSuperpositionValue;

    TreeStatus OnUpdate() override;

protected:
    virtual bool AddBuff(const Ref<GamePlay::Enemy>& enemy, const Buff::CombineEnemyAttributeBuffData& data);
};

class AddBoostDotBuff : public AddBuffBase {
public:
    SharedFloat Duration;
    SharedFloat Boost;

    TreeStatus OnUpdate() override;
};

class AddChaosBuff : public AddBuffBase {
public:
    SharedFloat Duration;
    SharedFloat Radius;
    SharedFloat AngularSpeed = 5.0f;

    TreeStatus OnUpdate() override;
};

/// Never misses, and takes its row from a parameter.
class AddDiffusibleExplosiveCurseBuff : public ElementAction {
public:
    SharedEnemy Enemy;
    SharedEnemyList EnemyList;
    SharedInt BuffID;
    SharedFloat Duration;
    SharedInt DiffusibleCount;
    SharedFloat BaseDamage;
    SharedFloat CurrentCoefficient;
    SharedFloat CoefficientIncrease;
    SharedFloat HeroDamageCoefficient;
    SharedString ExploreEffectPath;
    SharedFloat ExploreEffectDuration;

    TreeStatus OnUpdate() override;

private:
    void AddBuff(const Ref<GamePlay::Enemy>& enemy) const;
};

class AddDotBuff : public EnemyBuffTask {
public:
    SharedFloat Interval;
    /// Both amounts of damage are rounded up.
    SharedFloat TotalDamage;
    SharedInt MaxSuperpositionCount;
    SharedFloat SuperpositionDamage;
    /// Deals the whole total at each interval.
    bool AlwaysDot = false;

    TreeStatus OnUpdate() override;

protected:
    virtual bool AddBuff(const Ref<GamePlay::Enemy>& enemy, const Buff::EnemyDotBuffData& data);
};

/// Stacks and restarts the enemy's damage over time of this type, whoever cast it, and then reports false.
/// Only an enemy without any gets a new one.
class SuperpositionDotBuff : public AddDotBuff {
protected:
    bool AddBuff(const Ref<GamePlay::Enemy>& enemy, const Buff::EnemyDotBuffData& data) override;
};

/// Spreads `DotBuff` to other enemies, with its row and in its caster's name.
class AddDotBuffExtern : public ElementAction {
public:
    SharedEnemy Enemy;
    SharedEnemyList Enemies;
    SharedEnemyDotBuff DotBuff;
    SharedBool AddBuffSuccess;
    bool AlwaysDot = false;

    TreeStatus OnUpdate() override;

private:
    /// In the name of `caster`, else as any enemy buff task adds: by the acting unit, after a hero's hit-rate roll.
    template <class T>
    bool AddBuff(const Ref<GamePlay::Enemy>& enemy, const Buff::EnemyDotBuffData& data,
                 const Ref<IEnemyBuffProvider>& caster);

    /// Those of the buff that the task spreads last.
    Buff::EnemyBuffType BuffType() const { return _buffType; }
    void SetBuffType(Buff::EnemyBuffType type) { _buffType = type; }

    Buff::EnemyBuffType _buffType = Buff::EnemyBuffType::None;
    Ref<EnemyBuffConfig> _config;
    int buffID = 0;
};

/// Lengthens damage over time, keeping its rate.
class TREE_CATEGORY("GameCore") AddDotBuffTime : public ActionTask {
public:
    SharedFloat OriginalTime;
    SharedFloat OriginalDamage;
    SharedFloat AddTime;
    SharedFloat OutPutTime;
    SharedFloat OutPutDamage;

    TreeStatus OnUpdate() override;
};

class AddDreadBuff : public EnemyBuffTask {
public:
    SharedFloat TurnIntervalMin;
    SharedFloat TurnIntervalMax;
    SharedFloat Speed = 1.0f;

    TreeStatus OnUpdate() override;
};

/// Adds under the type `Blind`, whatever the row says.
class AddEnemyBlindBuff : public EnemyBuffTask {
public:
    SharedFloat Probability;
    SharedInt MaxSuperpositionCount;

    TreeStatus OnUpdate() override;

protected:
    virtual bool AddBuff(const Ref<GamePlay::Enemy>& enemy, const Buff::EnemyBlindBuffData& data);
};

class AddEnemyMarkBuff : public EnemyBuffTask {
public:
    SharedInt MaxSuperpositionCount;

    TreeStatus OnUpdate() override;

protected:
    virtual bool AddBuff(const Ref<GamePlay::Enemy>& enemy, const Buff::EnemyMarkBuffData& data);
};

class AddEnemyMaxHpChangeBuff : public EnemyBuffTask {
public:
    SharedInt ChangeMaxHp = 0;

    TreeStatus OnUpdate() override;

protected:
    virtual bool AddBuff(const Ref<GamePlay::Enemy>& enemy, const Buff::EnemyMaxHpChangeBuffData& data);
};

class AddMadnessMarkBuff : public EnemyBuffTask {
public:
    SharedInt MaxSuperpositionCount;
    SharedFloat MentalBreakdownBonus;
    SharedFloat Skill4VulnerableBonus;
    SharedInt DarkStunBuffId;
    SharedFloat DarkStunChance;
    SharedFloat DarkStunDuration;
    SharedInt EvilGodBlessingBuffId;
    SharedInt Skill6SlowDownBuffId;
    SharedFloat Skill6SlowDownRatio;
    SharedFloat Skill6SlowDownDuration;

    TreeStatus OnUpdate() override;

protected:
    virtual bool AddBuff(const Ref<GamePlay::Enemy>& enemy, const Buff::MadnessMarkBuffData& data);
};

class AddShieldBuff : public EnemyBuffTask {
public:
    SharedInt ShieldValue;
    /// Takes `Percentage` of the maximum hit points of `SrcEnemy` in place of `ShieldValue`.
    SharedBool IsPercentage;
    SharedEnemy SrcEnemy;
    SharedFloat Percentage;

    TreeStatus OnUpdate() override;
};

class AddShieldByCasterHpBuff : public EnemyBuffTask {
public:
    SharedFloat Percentage;

    TreeStatus OnUpdate() override;
};

class AddTauntBuff : public EnemyBuffTask {
public:
    SharedGameObject TauntGameObject;
    SharedFloat Speed = 1.0f;
    SharedFloat BackSpeed = 1.0f;
    SharedFloat FarFromCenter = 0.5f;
    /// An enemy with one of these is left alone.
    SharedEnemyBuffTypeList ForbbidenBuffTypes;

    TreeStatus OnUpdate() override;
};

/// Its keys come back to the caster's trees as events.
class AddTriggerBuff : public EnemyBuffTask {
public:
    SharedString Key;
    SharedBool TriggerOnDeath;
    SharedBool TriggerOnBuffFinish = true;
    SharedString KeyUpdate;
    SharedFloat UpdateTime;

    TreeStatus OnUpdate() override;
};

}  // namespace App::GamePlay::Behaviors
