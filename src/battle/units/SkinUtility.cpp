// Swaps effects and projectiles for those of the skin that a hero wears.
#include "battle/units/SkinUtility.h"

#include "battle/Game.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/heroes/HeroGlobal.h"
#include "config/tables/HeroTables.h"
#include "meta/progression/SkinManager.h"

namespace App::GamePlay {

// Each failed check falls back to the template passed in, so callers can use the result without
// asking whether a skin applies.
Ref<GameObject> SkinUtility::Skinned(const Ref<GameObject>& original, const Ref<FightElement>& unit) {
    if (!original || !(Is<Hero>(unit) || Is<HeroGlobal>(unit))) return original;
    const Ref<Game> game = unit->Game();
    if (!game || unit->ID() < 1) return original;

    const auto skin = SkinManager::Instance()->GetHeroSkinConfig(unit->ID(), game);
    // Skin resources are keyed by the template's name; renaming a template makes it quietly lose
    // its skin version.
    if (!skin || !skin->SkinResource.ContainsKey(original->Name())) return original;
    const auto skinned = As<GameObject>(SkinManager::Instance()->GetSkinResrouce(original->Name(), game->IsRival()));
    return skinned ? skinned : original;
}

}  // namespace App::GamePlay
