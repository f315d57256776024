// The madness mark and the explosive curse, which reach beyond their host.
#pragma once

#include "battle/buffs/enemy/EnemyBuffBase.h"
#include "foundation/Events.h"
#include "foundation/events/EventSubscriber.h"

namespace App::GamePlay {
class EnemyDamageEvent;
class Hero;
}  // namespace App::GamePlay

namespace App::GamePlay::Buff {

/// On the host's battle.
class MadnessMarkEnemyDiedEvent : public EventBase<Ref<IAttacker>, Ref<Enemy>, int> {
public:
    /// Who laid the mark.
    Ref<IAttacker> Attacker() const { return Field1(); }
    Ref<GamePlay::Enemy> Enemy() const { return Field2(); }
    int StackCount() const { return Field3(); }
};

struct MadnessMarkBuffData {
    float Duration = 0;
    /// The stack count at which the breakdown starts.
    int MaxSuperpositionCount = 0;
    float MentalBreakdownBonus = 0;
    float Skill4VulnerableBonus = 0;
    int DarkStunBuffId = 0;
    float DarkStunChance = 0;
    float DarkStunDuration = 0;
    /// The distinct id of the hero buff whose holders slow the host.
    int EvilGodBlessingBuffId = 0;
    int Skill6SlowDownBuffId = 0;
    float Skill6SlowDownRatio = 0;
    float Skill6SlowDownDuration = 0;
};

/// Makes its host take more damage, and more again at full stacks; certain heroes' hits stun or slow the host.
class MadnessMarkBuff : public EnemyBuffBaseOf<MadnessMarkBuffData> {
public:
    void MergeData(const Data& otherData) override;

protected:
    void OnEnable() override;
    void OnAdded() override;
    void OnRemoved() override;

private:
    /// Hears every hit in the host's battle while the mark lasts.
    void OnEnemyDamage(const EnemyDamageEvent& event);
    void ApplySkill4Vulnerable();
    void RemoveSkill4Vulnerable();
    void ApplyMentalBreakdown();
    void RemoveMentalBreakdown();
    bool HasEvilGodBlessing(const GamePlay::Hero& hero) const;
    void ApplyStun(float duration) { AddDebuff(_buffData.DarkStunBuffId, 1, duration); }
    void ApplySlowDown(float ratio, float duration) { AddDebuff(_buffData.Skill6SlowDownBuffId, ratio, duration); }
    void AddDebuff(int buffId, float value, float duration);

    bool _mentalBreakdownTriggered = false;
    bool _skill4VulnerableApplied = false;
    EventSubscriber _eventSubscriber;
};

struct DiffusibleExplosiveCurseBuffData {
    float Duration = 0;
    /// The hosts that are left, this one included.
    int DiffusibleCount = 0;
    float BaseDamage = 0;
    float CurrentCoefficient = 0;
    float CoefficientIncrease = 0;
    float HeroDamageCoefficient = 0;
    std::string ExploreEffectPath;
    float ExploreEffectDuration = 0;
};

/// When its host dies it hurts every hero of the rival board, and jumps to another enemy.
class DiffusibleExplosiveCurseBuff : public EnemyBuffBaseOf<DiffusibleExplosiveCurseBuffData> {
public:
    void MergeData(const Data& otherData) override;

protected:
    void OnRemoved() override;

private:
    void Attack();
    void Diffusion();
    void PlayEffect();
    Ref<Enemy> RandomEnemy() const;
};

}  // namespace App::GamePlay::Buff
