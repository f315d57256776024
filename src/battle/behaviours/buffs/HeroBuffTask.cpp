// The bases of the tasks that put a buff on heroes.
#include "battle/behaviours/buffs/HeroBuffTask.h"

#include "startup/assets/AssetRef.h"

namespace App::GamePlay::Behaviors {

TreeStatus HeroBuffTask::OnUpdate() {
    if (!Actor()) return TreeStatus::Success;
    if (const Ref<GamePlay::Hero> single = SingleTarget()) Serve(single);
    for (const Ref<GamePlay::Hero>& hero : ItemsOf(Targets())) Serve(hero);
    return TreeStatus::Success;
}

void HeroBuffTask::Serve(const Ref<GamePlay::Hero>& hero) {
    if (ServesOnlyTheLiving() && hero->Dead()) return;
    if (MeetsShields() && hero->BuffSet()->DoShield()) return;
    if (hero->Dead()) return;
    AddBuff(hero);
}

void HeroBuffEffectTask::OnAwake() {
    HeroBuffTask::OnAwake();
    if (!EffectPath.Value().empty()) _effectAsset = AssetRef::Parse(EffectPath);
}

}  // namespace App::GamePlay::Behaviors
