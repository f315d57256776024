// The buffs of one hero, and its attribute sums.
#include "battle/buffs/hero/HeroBuffSet.h"

#include "base/Random.h"
#include "battle/FightGround.h"
#include "battle/Game.h"
#include "battle/buffs/hero/HeroShieldBuffs.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/heroes/HeroBehaviorSkill.h"
#include "battle/units/heroes/HeroGlobal.h"
#include "battle/units/lord/Lord.h"
#include "battle/units/lord/LordBehaviors.h"
#include "engine/behaviour/BehaviorTree.h"

namespace App::GamePlay::Buff {

namespace {

// Invincibility lets other types through: while it holds, a Stun or SlowDown is refused, but a
// DelayDamage buff still goes in.
bool IsStoppedByInvincibility(HeroBuffType type) {
    using enum HeroBuffType;
    return type == Stun || type == SlowDown || type == Blind || type == Silence || type == Vulnerable;
}

/// Some may be empty.
List<Ref<Trees::BehaviorTree>> TreesOf(const Ref<Combatant>& caster) {
    List<Ref<Trees::BehaviorTree>> trees;
    // A lord answers with its passives, a hero or HeroGlobal with its skills plus the battle's
    // global behaviour filed under its attacker id. Another kind of caster yields an empty list,
    // so callers need no check of their own.
    if (Is<Lord>(caster)) {
        for (const auto& passive : caster->Owner()->GetComponents<AI::LordPassiveBehavior>())
            trees.Add(passive->Behavior());
    } else if (Is<Hero>(caster) || Is<HeroGlobal>(caster)) {
        for (const auto& skill : caster->Owner()->GetComponents<AI::HeroBehaviorSkill>()) trees.Add(skill->Behavior());
        const Ref<HeroGlobal> global =
            caster->Game()->FightGround()->GlobalBehaviours().GetOrDefault(caster->AttackerID());
        if (global) trees.Add(global->BehaviorTree());
    }
    return trees;
}

}  // namespace

bool HeroBuffSet::HasBuffType(HeroBuffType buffType) const {
    return GetBuffCount(buffType) > 0;
}

bool HeroBuffSet::HasBuffType(HeroBuffType buffType, int casterId) const {
    return GetBuffCount(buffType, casterId) > 0;
}

bool HeroBuffSet::HasBuffType(HeroBuffType buffType, int casterId, int distinctID) const {
    // Compares the stored fields instead of building a key, so it finds a matching buff under
    // whatever key variant it was added.
    return _table.CountIf([&](const HeroBuffBase& buff) {
        return buff.BuffType() == buffType && buff.CasterID() == casterId && buff.DistinctID() == distinctID;
    }) > 0;
}

bool HeroBuffSet::HasBuffByKey(int casterID, int distinctID, HeroBuffType buffType, const Ref<Game>& game) const {
    // Looks up the single key that `AddBuff` forms with `keyVariant` 0. A buff added with another
    // variant sits under a different key; use the scanning queries for those.
    return Buffs().ContainsKey(GetBuffKey(casterID, distinctID, buffType, game));
}

int HeroBuffSet::GetBuffCount(HeroBuffType buffType) const {
    return _table.CountIf([&](const HeroBuffBase& buff) { return buff.BuffType() == buffType; });
}

int HeroBuffSet::GetBuffCount(HeroBuffType buffType, int casterId) const {
    return _table.CountIf(
        [&](const HeroBuffBase& buff) { return buff.BuffType() == buffType && buff.CasterID() == casterId; });
}

BuffWalk<HeroBuffBase> HeroBuffSet::GetBuffsByType(HeroBuffType buffType) const {
    // The walk runs after this function has returned, so the type travels inside it as an int.
    // Capturing `buffType` by reference, as the eager queries do, would leave a dangling
    // reference.
    const auto ofType = [](const HeroBuffBase& buff, int type, int) {
        return static_cast<int>(buff.BuffType()) == type;
    };
    return {Buffs(), ofType, static_cast<int>(buffType)};
}

List<Ref<HeroBuffBase>> HeroBuffSet::GetBuff(HeroBuffType buffType) const {
    return _table.Where([&](const HeroBuffBase& buff) { return buff.BuffType() == buffType; });
}

Ref<HeroBuffBase> HeroBuffSet::GetBuff(HeroBuffType buffType, int distinctID) const {
    return _table.Find(
        [&](const HeroBuffBase& buff) { return buff.BuffType() == buffType && buff.DistinctID() == distinctID; });
}

void HeroBuffSet::Update(float deltaTime) {
    _table.Update(deltaTime, *_poolSet);
}

void HeroBuffSet::Clear() {
    // Buffs go first, because one that takes its amount back on removal writes to the sums. With
    // the sums emptied first, a buff that had added 0.3 would leave -0.3 behind for the hero's
    // next use of the set.
    _table.Clear(*_poolSet);
    _buffAttributes.Clear();
}

std::int64_t HeroBuffSet::GetBuffKey(int casterID, int distinctID, HeroBuffType buffType, const Ref<Game>& game) {
    return Detail::BuffKey(casterID, distinctID, static_cast<int>(buffType), game);
}

void HeroBuffSet::Insert(std::int64_t key, const Ref<HeroBuffBase>& buff, HeroBuffType buffType) {
    // `Init` does not carry the type, so it is set here. Type and table entry both come before
    // `ApplyOn`, so whatever that triggers can read the type and find the buff in the set.
    buff->SetBuffType(buffType);
    _table.Buffs.Add(key, buff);
    buff->ApplyOn(_owner.Lock());
}

bool HeroBuffSet::HasBuffTypeByDistinctID(HeroBuffType buffType, int distinctID) const {
    return static_cast<bool>(GetBuff(buffType, distinctID));
}

void HeroBuffSet::AnnounceAdded(HeroBuffType buffType) const {
    const Ref<Hero> owner = _owner.Lock();
    owner->Game()->DispatchEvent<HeroBuffAddedEvent>(owner, buffType);
}

template <class Shield>
bool HeroBuffSet::OfferTo() {
    for (const auto& [key, buff] : Buffs()) {
        const Ref<Shield> shield = As<Shield>(buff);
        // One effect spends at most one shield: a shield that declines is passed over, and the
        // first that absorbs ends the walk. Returning right after the event also means the loop
        // never continues over a map that a handler has changed.
        if (!shield || !shield->Action()) continue;
        _owner.Lock()->SendBehaviorEvent(BehaviorEvents::ShieldBuffAction);
        return true;
    }
    return false;
}

bool HeroBuffSet::DoShield() {
    return OfferTo<IControlShieldBuff>();
}

bool HeroBuffSet::Refuses(HeroBuffType buffType) {
    // A buff that `Clear` removes may add another from its removal, which would outlive the clear on an emptied set.
    if (_table.IsClearing()) return true;
    // Decides alone while invincible, so a stun refused here neither draws a random number nor
    // uses up a stun shield.
    if (HasBuffType(HeroBuffType::Invincible)) return IsStoppedByInvincibility(buffType);
    return buffType == HeroBuffType::Stun && RefusesStun();
}

bool HeroBuffSet::RefusesStun() {
    const float immunity = GetAttribute(HeroAttributeField::ControlImmunityRatio);
    // The test for a positive immunity keeps a draw of exactly 0 from refusing a stun on a hero
    // without any. With 0.3, draws up to 0.3 refuse it; only after a higher draw are the shields
    // asked, so luck spares them. Since asking may consume a shield, call this once per add.
    return (immunity > 0 && Random::Value() <= immunity) || OfferTo<HeroShieldStunBuff>();
}

float HeroBuffSet::ChangeControlBuffDuration(float duration) const {
    // With a resistance of 0.25, 2 seconds become 1.5. A resistance above 1 would give a negative
    // time, hence the floor at 0.
    return Math::Max(duration - GetAttribute(HeroAttributeField::ControlResistanceRatio) * duration, 0.0f);
}

void HeroBuffSet::RemoveBuff(HeroBuffType buffType) {
    _table.EndIf([&](const HeroBuffBase& buff) { return buff.CanPurify() && buff.BuffType() == buffType; });
}

void HeroBuffSet::RemoveBuff(int casterId) {
    // A lone int means a caster id here, while the enum overload matches the type; casting a type
    // to int would silently select by caster.
    _table.EndIf([&](const HeroBuffBase& buff) { return buff.CanPurify() && buff.CasterID() == casterId; });
}

void HeroBuffSet::RemoveBuff(HeroBuffType buffType, int distinctID) {
    _table.EndIf([&](const HeroBuffBase& buff) {
        return buff.CanPurify() && buff.BuffType() == buffType && buff.DistinctID() == distinctID;
    });
}

void HeroBuffSet::RemoveBuff(int casterId, int distinctID) {
    _table.EndIf([&](const HeroBuffBase& buff) {
        return buff.CanPurify() && buff.CasterID() == casterId && buff.DistinctID() == distinctID;
    });
}

void HeroBuffSet::RemoveBuff(BuffProviderType type) {
    // Whether a provider type purifies a buff is judged against the owner's battle, fetched once
    // for the whole pass.
    const Ref<Game> game = _owner.Lock()->Game();
    _table.EndIf([&](const HeroBuffBase& buff) { return buff.CanPurify() && buff.IsPurifiedBy(type, game); });
}

void HeroBuffSet::OnDie() {
    // Works on a copied list, since the trees that are told may add or end buffs on this hero
    // meanwhile. Ended buffs that still await removal are left out.
    for (const auto& buff : _table.Where([](const HeroBuffBase& buff) { return !buff.Ended(); }))
        TellCasterOfDeath(buff);
}

void HeroBuffSet::TellCasterOfDeath(const Ref<HeroBuffBase>& buff) const {
    const std::string& name = BehaviorEventName(BehaviorEvents::OnHeroDeadWithBuff);
    // The event hands over the buff itself and the place of death, so a tree can act there without
    // looking up the hero.
    for (const auto& tree : TreesOf(As<Combatant>(buff->Caster()))) {
        // A skill without a tree would throw here, in the middle of its hero's death.
        if (tree) tree->SendEvent(name, buff, _owner.Lock()->GetTransform()->Position());
    }
}

}  // namespace App::GamePlay::Buff
