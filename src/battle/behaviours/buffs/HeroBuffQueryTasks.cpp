// Tasks that read, change or purge the buffs that heroes already have.
#include "battle/behaviours/buffs/HeroBuffQueryTasks.h"

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/behaviours/BehaviorGameUtility.h"
#include "battle/behaviours/buffs/HeroBuffTask.h"
#include "battle/board/Board.h"
#include "battle/buffs/hero/HeroAttributeBuffs.h"
#include "battle/buffs/hero/HeroShieldBuffs.h"
#include "battle/units/heroes/BoardHeroes.h"

namespace App::GamePlay::Behaviors {

using namespace Buff;

// Reads, changes and ends buffs through each hero's `BuffSet`. The query tasks work on the hero
// from `Target`; the removal tasks share one walk over that target and `Heros`, and differ in how
// `RemoveBuffs` picks the buffs. The madness mark task walks the rival board instead. Most report
// success even when there was no hero to work on, so a tree should judge by the output variables;
// only the custom attribute getter and `HeroHasBuffType` can fail.
TreeStatus ChangeHeroBuffAttribute::OnUpdate() {
    if (const auto hero = Target(); hero && !hero->Dead()) hero->BuffSet()->ChangeAttribute(Field, Value);
    return TreeStatus::Success;
}

TreeStatus GetHeroBuffCount::OnUpdate() {
    const auto hero = Target();
    if (!hero || hero->Dead()) {
        // Written even without a living hero, so that no count from an earlier run remains.
        Count = 0;
    } else {
        Count = UseCaster ? hero->BuffSet()->GetBuffCount(Type, CasterId) : hero->BuffSet()->GetBuffCount(Type);
    }
    return TreeStatus::Success;
}

TreeStatus GetHeroBuffSuperposition::OnUpdate() {
    // Without a hero the output keeps its former value; a hero without the buff sets it to 0.
    if (const auto hero = Target()) {
        const Ref<HeroBuffBase> buff = hero->BuffSet()->GetBuff(BuffType, DistinctID);
        CurrentSuperposition = buff ? buff->SuperPositionCount() : 0;
    }
    return TreeStatus::Success;
}

TreeStatus GetHeroCustomAttributeBuffValue::OnUpdate() {
    const auto hero = Target();
    if (!hero) return TreeStatus::Failure;
    OutValue = hero->BuffSet()->GetAttribute(CustomAttributeField(CustomField));
    return TreeStatus::Success;
}

TreeStatus GetHeroShieldHPBuffValue::OnUpdate() {
    const auto hero = Target();
    if (!hero) return TreeStatus::Success;
    for (const Ref<HeroBuffBase>& buff : hero->BuffSet()->GetBuff(HeroBuffType::ShieldHp)) {
        const Ref<HeroShieldHpBuff> shield = As<HeroShieldHpBuff>(buff);
        if (shield && DistinctIDs.Any([&](const SharedInt& id) { return id == shield->DistinctID(); })) {
            // The sum goes on from run to run: with 100 in `Value`, shields of 30 and 20 give 150,
            // and a second run gives 200. Reset it first for a fresh total.
            Value += shield->Value();
        }
    }
    return TreeStatus::Success;
}

TreeStatus HeroHasBuffType::OnUpdate() {
    // `Root()` tells a variable that was never filled from one whose hero is destroyed. Only the
    // first falls back to the tree's hero; the second fails below.
    const Ref<GamePlay::Hero> hero = Hero.Value().Root() ? Hero.Value() : _hero;
    if (!hero) return TreeStatus::Failure;
    const HeroBuffSet& buffs = *hero->BuffSet();
    if (UseCaster) {
        return SuccessIf(UseDistinctId ? buffs.HasBuffType(Type, CasterId, DistinctId)
                                       : buffs.HasBuffType(Type, CasterId));
    }
    // The distinct id needs a method of its own name, since the second argument of `HasBuffType`
    // is a caster.
    return SuccessIf(UseDistinctId ? buffs.HasBuffTypeByDistinctID(Type, DistinctId) : buffs.HasBuffType(Type));
}

TreeStatus AddHeroAttributeBuffDuration::OnUpdate() {
    // A hero who is both in `Heros` and in `Hero` is changed twice. The tree's own hero is not
    // used as a fallback here.
    for (const Ref<GamePlay::Hero>& hero : ItemsOf(Heros)) Lengthen(hero);
    if (Hero) Lengthen(Hero.Value());
    return TreeStatus::Success;
}

void AddHeroAttributeBuffDuration::Lengthen(const Ref<GamePlay::Hero>& hero) const {
    const Ref<HeroBuffBase> buff = hero->BuffSet()->GetBuff(BuffType, DistinctID);
    if (!buff) return;
    // For a finite buff of 3, a change of -5 gives -2, which is stored as 0.
    const float duration = buff->Duration() + Duration;
    // A finite buff shortened past 0 would turn endless; it ends at once instead.
    buff->SetDuration(buff->Duration() >= 0 ? Math::Max(duration, 0.0f) : duration);
}

TreeStatus HeroBuffRemovalTask::OnUpdate() {
    // `Target` falls back to the tree's own hero, so that hero is purged too when only `Heros` is
    // filled.
    if (const auto hero = Target()) RemoveBuffs(hero);
    for (const Ref<GamePlay::Hero>& hero : ItemsOf(Heros)) RemoveBuffs(hero);
    return TreeStatus::Success;
}

TreeStatus RemoveHeroBuff::OnUpdate() {
    // A list that exists but is empty passes, and the target is still purged.
    if (!Heros.Value()) return TreeStatus::Success;
    return HeroBuffRemovalTask::OnUpdate();
}

void RemoveHeroBuff::RemoveBuffs(const Ref<GamePlay::Hero>& hero) const {
    HeroBuffSet& buffs = *hero->BuffSet();
    const int casterID = CasterID;
    const int distinctID = DistinctID;
    // Caster 7 alone removes all that 7 cast; caster 0 with distinct id 3 removes that id within
    // `BuffType`; with both at 0 the whole type goes.
    if (casterID > 0) {
        distinctID > 0 ? buffs.RemoveBuff(casterID, distinctID) : buffs.RemoveBuff(casterID);
    } else {
        distinctID > 0 ? buffs.RemoveBuff(BuffType, distinctID) : buffs.RemoveBuff(BuffType);
    }
}

void RemoveHeroBuffByProviderType::RemoveBuffs(const Ref<GamePlay::Hero>& hero) const {
    hero->BuffSet()->RemoveBuff(BuffProviderType);
}

void RemoveHeroBuffByType::RemoveBuffs(const Ref<GamePlay::Hero>& hero) const {
    if (!hero || hero->Dead()) return;
    int visits = 0;
    for (const auto& [key, buff] : hero->BuffSet()->Buffs()) {
        if (!BuffTypes.Contains(buff->BuffType())) continue;
        // With a `Count` of 2, the third match raises `visits` to 3 and ends the walk. A `Count`
        // of 0 takes none, unlike `RemoveCount` in `RemoveHeroBuffMultiple`.
        if (++visits > Count.Value()) return;
        hero->BuffSet()->RemoveBuff(buff->BuffType(), buff->DistinctID());
    }
}

void RemoveHeroBuffMultiple::RemoveBuffs(const Ref<GamePlay::Hero>& hero) const {
    if (!hero || hero->Dead()) return;
    // The limit applies to each type afresh: 2 with two different types can end up to 4 buffs.
    for (const BuffProviderType type : ItemsOf(BuffProviderTypes)) RemoveBuffByProviderType(hero, type, RemoveCount);
}

void RemoveHeroBuffMultiple::RemoveBuffByProviderType(const Ref<GamePlay::Hero>& hero, BuffProviderType type,
                                                      int count) const {
    // Matches are gathered first and ended after the walk, so that ending a buff cannot disturb
    // the collection being read.
    List<Ref<HeroBuffBase>> found;
    for (const auto& [key, buff] : hero->BuffSet()->Buffs()) {
        if (!buff->CanPurify() || !IsMatchProviderType(*buff, type)) continue;
        found.Add(buff);
        if (count > 0 && found.Count() >= count) break;
    }
    for (const Ref<HeroBuffBase>& buff : found) buff->SetEnded();
}

bool RemoveHeroBuffMultiple::IsMatchProviderType(const HeroBuffBase& buff, BuffProviderType type) const {
    return buff.IsCastBy(type, Game());
}

TreeStatus CountAndClearHeroMadnessMark::OnUpdate() {
    // Summed in locals and written once at the end, so a run without a rival board sets both
    // outputs to 0.
    int total = 0;
    int heroes = 0;
    if (const auto rival = BehaviorGameUtility::GetGame(GameFlag::Rival, Game())) {
        for (const Ref<GamePlay::Hero>& hero : HeroesOnBoard(*rival->Board())) {
            if (TakeMarks(hero, total)) ++heroes;
        }
    }
    TotalStackCount = total;
    HeroCount = heroes;
    return TreeStatus::Success;
}

bool CountAndClearHeroMadnessMark::TakeMarks(const Ref<GamePlay::Hero>& hero, int& stacks) const {
    bool found = false;
    for (const Ref<HeroBuffBase>& buff : hero->BuffSet()->GetBuffsByType(HeroBuffType::Attribute)) {
        // Ordinary attribute buffs share this type, so the class is checked as well as the id.
        if (!Is<HeroMadnessMarkBuff>(buff) || DistinctID != buff->DistinctID()) continue;
        // A hero with marks of 3 and 2 stacks adds 5 to the total but counts as one hero.
        stacks += buff->SuperPositionCount();
        found = true;
        // Marks left in place are counted again by the next run.
        if (!ClearAfterCount) continue;
        PlayClearVfx(hero->GetTransform()->Position());
        buff->SetEnded();
    }
    return found;
}

void CountAndClearHeroMadnessMark::PlayClearVfx(Vector3 position) const {
    if (!ClearVfxPrefab) return;
    const auto effect = GameManager::Instance()->GameObjectPool()->Get<Pool::PooledObject>(ClearVfxPrefab.Value());
    // Placed before it is activated, so that a reused effect does not show at its former spot.
    effect->GetTransform()->SetPosition(position);
    effect->GetGameObject()->SetActive(true);
    // At 0 or below, the pooled object keeps the recycling settings it came with.
    if (VfxDuration > 0.0f) {
        effect->Method = Pool::RecycleMethod::Time;
        effect->Duration = VfxDuration;
    }
}

}  // namespace App::GamePlay::Behaviors
