// The bases of the tasks that put a buff on heroes.
#include "battle/behaviours/buffs/HeroBuffTask.h"

#include "startup/assets/AssetRef.h"

namespace App::GamePlay::Behaviors {

TreeStatus HeroBuffTask::OnUpdate() {
    if (!Actor()) return TreeStatus::Success;
    Serve(SingleTarget());
    for (const Ref<GamePlay::Hero>& hero : ItemsOf(Targets())) Serve(hero);
    return TreeStatus::Success;
}

void HeroBuffTask::Serve(const Ref<GamePlay::Hero>& hero) {
    if (!hero || (ServesOnlyTheLiving() && hero->Dead())) return;
    if (MeetsShields() && hero->BuffSet()->DoShield()) return;
    if (hero->Dead()) return;
    AddBuff(hero);
}

void HeroBuffEffectTask::OnAwake() {
    HeroBuffTask::OnAwake();
    if (!EffectPath.Value().empty()) _effectAsset = AssetRef::Parse(EffectPath);
}

}  // namespace App::GamePlay::Behaviors
