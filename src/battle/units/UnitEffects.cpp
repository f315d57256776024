/*
 * Lends out pooled copies of effect templates, places them and arranges their return. A template
 * usually comes from `Load`, may be swapped by `ForSkinOf`, and goes to `Play` for a free-standing
 * effect or to `Show` for one that hangs under a parent. `Play` and `ShowFor` set a time limit
 * themselves, whereas the caller of `Take` or `Show` has to end the effect through one of the
 * recycling methods. No state is kept here; the pool belongs to the battle manager.
 */
#include "battle/units/UnitEffects.h"

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/heroes/HeroGlobal.h"
#include "config/tables/HeroTables.h"
#include "meta/progression/SkinManager.h"
#include "startup/assets/AssetRef.h"
#include "startup/pools/RecyclePooledObjectOnPostFight.h"

namespace App::GamePlay {

Ref<GameObject> UnitEffects::Load(const std::string& path) {
    const Ref<AssetRef> asset = AssetRef::Parse(path);
    return asset ? asset->Load<GameObject>() : nullptr;
}

Ref<GameObject> UnitEffects::Take(const Ref<GameObject>& original) {
    return GameManager::Instance()->GameObjectPool()->Get(original);
}

Ref<GameObject> UnitEffects::Play(const Ref<GameObject>& original, Vector3 position, float seconds) {
    const Ref<GameObject> effect = Take(original);
    // Placed while still inactive, so that the copy does not appear for a moment where it was last
    // used.
    effect->GetTransform()->SetPosition(position);
    effect->SetActive(true);
    RecycleAfter(effect, seconds);
    return effect;
}

Ref<GameObject> UnitEffects::Show(const Ref<GameObject>& original, const Ref<Transform>& parent, Vector3 position) {
    // Mends a path that loads no template failing a hero's fatal-hit callback after its hit points were restored.
    if (!original) return nullptr;

    const Ref<GameObject> effect = Take(original);
    const Ref<Transform>& transform = effect->GetTransform();
    transform->SetParent(parent, false);
    // Has to follow `SetParent`, which keeps the local pose and so would shift a world position
    // set before it.
    transform->SetPosition(position);
    transform->SetLocalRotation(Quaternion::Identity);
    // A pooled copy may still have the rotation and scale of its last use, hence both resets.
    transform->SetLocalScale(Vector3::One);
    effect->SetActive(true);
    return effect;
}

Ref<GameObject> UnitEffects::ShowFor(float seconds, const Ref<GameObject>& original, const Ref<Transform>& parent,
                                     Vector3 position) {
    const Ref<GameObject> effect = Show(original, parent, position);
    // Mends the same missing template failing here, after `Show` showed nothing.
    if (effect) RecycleAfter(effect, seconds);
    return effect;
}

// An effect without a `PooledObject` gets no time limit and stays until something else removes it.
void UnitEffects::RecycleAfter(const Ref<GameObject>& effect, float seconds) {
    if (const auto pooled = effect->GetComponent<Pool::PooledObject>()) {
        pooled->Method = Pool::RecycleMethod::Time;
        pooled->Duration = seconds;
    }
}

void UnitEffects::RecycleWithFight(const Ref<GameObject>& effect, const Ref<Game>& game) {
    // Reuses the component that an earlier use of the pooled copy added, and points it at the
    // current battle.
    effect->GetOrAddComponent<Pool::RecyclePooledObjectOnPostFight>()->Init(game);
}

void UnitEffects::Recycle(const Ref<GameObject>& effect) {
    if (!effect) return;
    if (const auto pooled = effect->GetComponent<Pool::PooledObject>()) {
        pooled->Recycle();
    } else {
        // An object that came from no pool has nowhere to return to.
        Destroy(effect);
    }
}

Ref<GameObject> UnitEffects::ForSkinOf(const Ref<Object>& caster, const Ref<GameObject>& original) {
    if (!caster || !(Is<GamePlay::Hero>(caster) || Is<HeroGlobal>(caster))) return original;
    // The check above lets through only the two hero types, so this cast holds.
    const auto hero = Cast<FightElement>(caster);
    const Ref<Game> game = hero->Game();
    if (!game || hero->ID() < 1) return original;

    const auto skins = SkinManager::Instance();
    const auto skin = skins->GetHeroSkinConfig(hero->ID(), game);
    if (!skin || !skin->SkinResource.ContainsKey(original->Name())) return original;
    const auto replacement = As<GameObject>(skins->GetSkinResrouce(original->Name(), game->IsRival()));
    return replacement ? replacement : original;
}

}  // namespace App::GamePlay
