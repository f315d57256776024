// The base of all buffs on heroes, and what several of them do to their owner.
#include "battle/buffs/hero/HeroBuffBase.h"

#include "base/Random.h"
#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/units/heroes/BoardHeroes.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/heroes/HeroBehaviorSkill.h"
#include "engine/render/SpriteRenderer.h"

namespace App::GamePlay::Buff {

void HeroBuffBase::InitBasic(const HeroBuffDisplayData& displayData, const Ref<IHeroBuffProvider>& caster,
                             int distinctID) {
    _caster = caster;
    _canPurify = true;
    _hasPausedSkills = false;
    SetOrigin(displayData, As<FightElement>(caster), caster->GetHeroBuffCasterID(), distinctID);
}

void HeroBuffBase::ApplyOn(const Ref<Hero>& hero) {
    if (Owner() == hero) return;
    _owner = hero;
    ApplyDisplay();
    OnAdded();
}

void HeroBuffBase::Clear() {
    _owner = nullptr;
    BuffBase::Clear();
}

void HeroBuffBase::SetEffect(const Ref<AssetRef>& asset) {
    ShowEffect(asset, Owner()->GetTransform(), Vector3::Zero);
}

void HeroBuffBase::ChangeAttribute(HeroAttributeField field, float value) const {
    if (const Ref<Hero> owner = Owner()) owner->BuffSet()->ChangeAttribute(field, value);
}

void HeroBuffBase::KeepLongerDuration(float otherDuration) {
    if (otherDuration > Duration()) SetDuration(otherDuration);
}

void HeroBuffBase::SetSkillsPaused(bool paused) {
    const Ref<Hero> owner = Owner();
    if (paused == _hasPausedSkills || !owner) return;
    _hasPausedSkills = paused;
    for (const Ref<AI::HeroBehaviorSkill>& skill : owner->BehaviorSkills()) {
        paused ? skill->PauseFight() : skill->ResumeFight();
    }
}

void HeroBuffBase::SetTileVisible(bool visible) const {
    const Ref<Hero> owner = Owner();
    if (owner && owner->TileSprite()) owner->TileSprite()->SetEnabled(visible);
}

Ref<Hero> HeroBuffBase::RandomHero() const {
    const Ref<Hero> owner = Owner();
    const List<Ref<Hero>> candidates = HeroesOnBoard(*owner->Game()->Board()).Where([&](const Ref<Hero>& hero) {
        return hero != owner && !hero->Dead() && !hero->BuffSet()->HasBuffTypeByDistinctID(_buffType, DistinctID());
    });
    return candidates.IsEmpty() ? nullptr : Random::Pick(candidates);
}

}  // namespace App::GamePlay::Buff
