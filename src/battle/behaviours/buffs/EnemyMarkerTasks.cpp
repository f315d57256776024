// Tasks that mark enemies so that certain heroes deal them more damage.
#include "battle/behaviours/buffs/EnemyMarkerTasks.h"

#include "battle/buffs/enemy/EnemyAttributeBuffs.h"

namespace App::GamePlay::Behaviors {

using namespace Buff;

// Each task packs its parameters into one data value, and `Mark` offers that value to every living
// target through the task's `AddBuff`, which fixes the buff class. `AddBuffSuccess` is overwritten
// at each enemy, so a miss on an earlier target does not show once a later one succeeds.
TreeStatus AddAssignHeroAttributeBuff::OnUpdate() {
    // The ids go into a new list, so a later change to the variable's list does not reach marks
    // already laid.
    return Mark(*this, AssignHeroAttributeBuffData{Duration, EffectValue, NewList<int>(*Heros)});
}

bool AddAssignHeroAttributeBuff::AddBuff(const Ref<GamePlay::Enemy>& enemy, const AssignHeroAttributeBuffData& data) {
    return AddResistedBuff<AssignHeroAttributeBuff>(enemy, data);
}

TreeStatus AddCombineHeroAttributeBuff::OnUpdate() {
    return Mark(*this, CombineHeroAttributeBuffData{Duration, EffectValue, HashID, HeroBuffType, ExtraValue,
                                                    MaxSuperpositionCount, SuperpositionValue});
}

bool AddCombineHeroAttributeBuff::AddBuff(const Ref<GamePlay::Enemy>& enemy, const CombineHeroAttributeBuffData& data) {
    return AddResistedBuff<CombineHeroAttributeBuff>(enemy, data);
}

TreeStatus AddSingleHeroAttribute::OnUpdate() {
    return Mark(*this,
                SingleHeroAttributeBuffData{Duration, EffectValue, HashID, MaxSuperpositionCount, SuperpositionValue});
}

bool AddSingleHeroAttribute::AddBuff(const Ref<GamePlay::Enemy>& enemy, const SingleHeroAttributeBuffData& data) {
    return AddResistedBuff<SingleHeroAttributeBuff>(enemy, data);
}

}  // namespace App::GamePlay::Behaviors
