// Swaps effects and projectiles for those of the skin that a hero wears.
#pragma once

#include "foundation/Prelude.h"

namespace App::GamePlay {

class FightElement;

class SkinUtility {
public:
    /// `original` itself, unless `unit` is a hero or a global hero whose skin has a template of that name.
    static Ref<GameObject> Skinned(const Ref<GameObject>& original, const Ref<FightElement>& unit);
};

}  // namespace App::GamePlay
