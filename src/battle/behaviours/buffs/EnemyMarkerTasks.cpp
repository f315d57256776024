// Tasks that mark enemies so that certain heroes deal them more damage.
#include "battle/behaviours/buffs/EnemyMarkerTasks.h"

#include "battle/buffs/enemy/EnemyAttributeBuffs.h"

namespace App::GamePlay::Behaviors {

TreeStatus AddAssignHeroAttributeBuff::OnUpdate() {
    return Mark<Buff::AssignHeroAttributeBuff>({Duration, EffectValue, ItemsOf(Heros)});
}

TreeStatus AddCombineHeroAttributeBuff::OnUpdate() {
    return Mark<Buff::CombineHeroAttributeBuff>(
        {Duration, EffectValue, HashID, HeroBuffType, ExtraValue, MaxSuperpositionCount, SuperpositionValue});
}

TreeStatus AddSingleHeroAttribute::OnUpdate() {
    return Mark<Buff::SingleHeroAttributeBuff>(
        {Duration, EffectValue, HashID, MaxSuperpositionCount, SuperpositionValue});
}

}  // namespace App::GamePlay::Behaviors
