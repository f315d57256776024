// Pooled effects of units and buffs.
#pragma once

#include "foundation/Prelude.h"

namespace App::GamePlay {

class Game;

class UnitEffects {
public:
    /// An inactive copy from the battle manager's pool.
    static Ref<GameObject> Take(const Ref<GameObject>& original);
    /// Shows a copy at a world position, for `seconds`.
    static Ref<GameObject> Play(const Ref<GameObject>& original, Vector3 position, float seconds);
    static void RecycleAfter(const Ref<GameObject>& effect, float seconds);
    static void RecycleWithFight(const Ref<GameObject>& effect, const Ref<Game>& game);
    /// Takes an empty handle too.
    static void Recycle(const Ref<GameObject>& effect);

    /// The version of an effect that the caster's skin brings, else `original`. Only heroes have skins.
    static Ref<GameObject> ForSkinOf(const Ref<Object>& caster, const Ref<GameObject>& original);
};

}  // namespace App::GamePlay
