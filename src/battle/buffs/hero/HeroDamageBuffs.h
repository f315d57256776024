// Damage over time on a hero, and the buff that turns part of each hit into it.
#pragma once

#include "battle/buffs/hero/HeroBuffBase.h"

namespace App::GamePlay::Buff {

struct HeroDotBuffData {
    Ref<IAttacker> Attacker;
    float Duration = 0;
    float Interval = 0;
    int TotalDamage = 0;
    int MaxSuperpositionCount = 0;
    int SuperpositionDamage = 0;

    /// 0 without a positive duration.
    int GetDPS() const;
};

/// Spreads its total over its duration, so an endless or purged one deals nothing.
class HeroDotBuff : public HeroBuffBaseOf<HeroDotBuffData> {
public:
    void MergeData(const Data& otherData) override;
    void ChangeTotalDamage(int damage) { _buffData.TotalDamage += damage; }

protected:
    void OnEnable() override {
        _damageTimer = 0;
        _superpositionCount = 0;
    }
    void OnUpdate(float deltaTime) override;

private:
    float _damageTimer = 0;
};

struct HeroDelayDamageBuffData {
    float Duration = 0;
    /// The share of a hit that is taken at once.
    float Ratio = 0;
    float DotDuration = 0;
    float DotInterval = 0;
    /// Of the deferred damage.
    std::string EffectPath;
    Color EffectColor;
};

class HeroDelayDamageBuff : public HeroBuffBaseOf<HeroDelayDamageBuffData>, public IHeroDelayDamageBuff {
public:
    void MergeData(const Data& otherData) override { KeepLongerDuration(otherData.Duration); }
    int DoDelayDamage(int damage, const Ref<IAttacker>& attacker) override;
    /// Each amount becomes a buff of its own.
    void AddDelayDamage(int damage, const Ref<IAttacker>& attacker);
};

}  // namespace App::GamePlay::Buff
