// Pooled effects of units and buffs.
#pragma once

#include "foundation/Prelude.h"

namespace App::GamePlay {

class Game;

class UnitEffects {
public:
    /// Empty for an empty path.
    static Ref<GameObject> Load(const std::string& path);
    /// An inactive copy from the battle manager's pool.
    static Ref<GameObject> Take(const Ref<GameObject>& original);
    /// Shows a copy at a world position, for `seconds`.
    static Ref<GameObject> Play(const Ref<GameObject>& original, Vector3 position, float seconds);
    /// Shows a copy upright and at full size under `parent`, at a world position. Empty without `original`.
    static Ref<GameObject> Show(const Ref<GameObject>& original, const Ref<Transform>& parent, Vector3 position);
    /// Like `Show`, for `seconds`.
    static Ref<GameObject> ShowFor(float seconds, const Ref<GameObject>& original, const Ref<Transform>& parent,
                                   Vector3 position);
    static void RecycleAfter(const Ref<GameObject>& effect, float seconds);
    static void RecycleWithFight(const Ref<GameObject>& effect, const Ref<Game>& game);
    /// Takes an empty handle too.
    static void Recycle(const Ref<GameObject>& effect);

    /// The version of an effect that the caster's skin brings, else `original`. Only heroes have skins.
    static Ref<GameObject> ForSkinOf(const Ref<Object>& caster, const Ref<GameObject>& original);
};

}  // namespace App::GamePlay
