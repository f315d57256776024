// The hit-point bar over a hero.
#include "ui/battle/HeroHpProgress.h"

#include "battle/buffs/IHpShieldBuff.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/units/heroes/Hero.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace App::GamePlay::UI {

namespace {

// A buff that has ended can still be in the set, so being present is not enough. One shield buff
// that has not ended is enough to stop the search.
bool HasShield(const Hero& hero) {
    for (const auto& [key, buff] : hero.BuffSet()->Buffs()) {
        if (Is<Buff::IHpShieldBuff>(buff) && !buff->Ended()) return true;
    }
    return false;
}

}  // namespace

void HeroHpProgress::Init(const Ref<Hero>& hero) {
    _owner = hero;
    SetShield();
}

void HeroHpProgress::SetHpProgress(float hpProgress) {
    // Both ends are excluded: 0 and 1 hide the bar, 0.5 shows it. The early return below also
    // skips the shield marker, which is refreshed by the next value that shows the bar.
    const bool isShown = hpProgress > 0 && hpProgress < 1;
    GetGameObject()->SetActive(isShown);
    if (!isShown) return;
    _hpRenderer->GetMaterial()->SetFloat("_Progress", hpProgress);
    SetShield();
}

void HeroHpProgress::SetShield() {
    // The owner is held weakly, so before Init or after the hero is gone the marker is hidden.
    _shield->SetActive(_owner && HasShield(*_owner));
}

}  // namespace App::GamePlay::UI
