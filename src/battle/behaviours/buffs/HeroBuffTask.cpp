// The bases of the tasks that put a buff on heroes.
#include "battle/behaviours/buffs/HeroBuffTask.h"

#include "startup/assets/AssetRef.h"

namespace App::GamePlay::Behaviors {

bool HeroBuffTask::Takes(const Ref<GamePlay::Hero>& hero) {
    if (ServesOnlyTheLiving() && hero->Dead()) return false;
    if (MeetsShields() && hero->BuffSet()->DoShield()) return false;
    return !hero->Dead();
}

void HeroBuffEffectTask::OnAwake() {
    HeroBuffTask::OnAwake();
    if (!EffectPath.Value().empty()) _effectAsset = AssetRef::Parse(EffectPath);
}

}  // namespace App::GamePlay::Behaviors
