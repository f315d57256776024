// The base of all buffs on heroes, and what several of them do to their owner.
#include "battle/buffs/hero/HeroBuffBase.h"

#include "base/Random.h"
#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/board/TileSlot.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/heroes/HeroBehaviorSkill.h"
#include "engine/render/SpriteRenderer.h"

namespace App::GamePlay::Buff {

// The caster must not be null, since its id is read here. It is also recorded as a fight element
// for the origin.
void HeroBuffBase::InitBasic(const HeroBuffDisplayData& displayData, const Ref<IHeroBuffProvider>& caster,
                             int distinctID) {
    _caster = caster;
    _hasPausedSkills = false;
    _displayData = displayData;
    SetOrigin(As<FightElement>(caster), caster->GetHeroBuffCasterID(), distinctID);
}

// The owner is set first because the `OnAdded` overrides change attributes through it. A second
// call for the same hero does nothing, which keeps those changes from being added twice.
void HeroBuffBase::ApplyOn(const Ref<Hero>& hero) {
    if (Owner() == hero) return;
    _owner = hero;
    ApplyDisplay();
    OnAdded();
}

// The `OnRemoved` overrides revert their changes through the owner, so they have to run before
// this.
void HeroBuffBase::Clear() {
    _owner = nullptr;
    BuffBase::Clear();
}

void HeroBuffBase::SetEffect(const Ref<AssetRef>& asset) {
    ShowEffect(asset, Owner()->GetTransform(), Vector3::Zero);
}

void HeroBuffBase::ChangeAttribute(HeroAttributeField field, float value) const {
    Owner()->BuffSet()->ChangeAttribute(field, value);
}

// Never shortens: 3 against a current 5 leaves 5.
void HeroBuffBase::KeepLongerDuration(float otherDuration) {
    if (otherDuration > Duration()) SetDuration(otherDuration);
}

// The flag pairs each pause with one resume. Repeated calls do nothing, and a buff that has not
// paused the skills cannot resume them.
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

// Picks among the living heroes on the other cells of the owner's board, or returns null if none
// qualifies. The owner must be set.
Ref<Hero> HeroBuffBase::RandomHero() const {
    const Ref<Hero> owner = Owner();
    const Vector2Int ownCell = owner->TileIndex();
    List<Ref<Hero>> candidates;
    for (const Ref<Tiles::TileSlot>& slot : *owner->Game()->Board()) {
        if (slot->Vacant() || slot->Index() == ownCell) continue;
        // An occupied slot may hold something other than a hero, which leaves this null.
        const auto tile = slot->GetComponent<Tiles::Module::TileItemHero>();
        const Ref<Hero> hero = tile ? tile->Hero() : nullptr;
        // Heroes that already carry this buff type with the same distinct id are passed over, so a
        // buff that jumps does not land where it already is.
        if (hero && !hero->Dead() && !hero->BuffSet()->GetBuff(_buffType, DistinctID())) candidates.Add(hero);
    }
    return candidates.IsEmpty() ? nullptr : Random::Pick(candidates);
}

}  // namespace App::GamePlay::Buff
