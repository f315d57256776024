// How one enemy withstands elements and shakes off buffs.
#pragma once

#include "battle/units/AttackContext.h"
#include "battle/units/ResistanceInfo.h"

class EnemyConfig;

namespace App::GamePlay {

class EnemyResistanceSet : public Object {
public:
    /// Forgets the extra ratios and the worn-down buff shares too.
    void Init(const Ref<EnemyConfig>& config);
    /// Multipliers by element, for the positive and the negative resistances. They add up over calls.
    void ApplyExtraAttributeRatio(const Map<int, float>& resistanceRatio, const Map<int, float>& weaknessRatio);

    /// Negative for a weakness.
    float GetResistance(AttackAttributeType type) const;
    /// 1 when `damage` was reduced, -1 when it was raised, else 0. `attacker` may be empty.
    int AttackResistant(AttackAttributeType type, const Ref<IAttacker>& attacker, int& damage) const;
    /// Shortens `duration`; each call wears the resistance to that type down.
    void BuffResistant(Buff::EnemyBuffType buffType, float& duration);

private:
    Map<AttackAttributeType, float> _attributeResistanceInfos;
    Map<Buff::EnemyBuffType, BuffResistanceInfo> _buffResistanceInfos;
    Map<Buff::EnemyBuffType, float> _buffResistanceCurrentDurationRatio;
    Map<AttackAttributeType, float> _externalResistance;
    Map<AttackAttributeType, float> _externalWeakness;
};

}  // namespace App::GamePlay
