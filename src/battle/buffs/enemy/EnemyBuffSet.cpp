/*
 * Keeps the buffs of one enemy in a table keyed by caster and row, and runs them tick by tick. An
 * add goes through `FindSlot` and `Insert`; ending a buff only marks it, and the tick that finds
 * it finished starts its cooldown, takes it out of the table and recycles it. A buff's own work
 * may kill the enemy, which clears the set in the middle of a walk, so the loops here run over
 * copies or lists that `Clear` empties. Buffs of one row share a single counted effect.
 */
#include "battle/buffs/enemy/EnemyBuffSet.h"

#include "battle/FightGround.h"
#include "battle/Game.h"
#include "battle/buffs/enemy/EnemyDamageBuffs.h"
#include "battle/units/UnitEffects.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/heroes/HeroBehaviorSkill.h"
#include "battle/units/heroes/HeroGlobal.h"
#include "config/tables/EnemyTables.h"
#include "engine/behaviour/BehaviorTree.h"
#include "startup/assets/AssetRef.h"

namespace App::GamePlay::Buff {

namespace {

using Table = Map<std::int64_t, Ref<EnemyBuffBase>>;

// A collider radius of 0.5 gives the effect a local scale of 1.5.
constexpr float EffectScalePerRadius = 3;

auto OfType(EnemyBuffType type) {
    return [type](const EnemyBuffBase& buff) { return buff.BuffType() == type; };
}

auto OfRow(int buffId) {
    return [buffId](const EnemyBuffBase& buff) { return buff.DistinctID() == buffId; };
}

template <class Test>
auto CastBy(const Ref<IAttacker>& caster, Test test) {
    // The caster is held by reference, so the test must be used up while the caller's argument
    // still lives. Callers here pass it straight into a search and do not store it.
    return [&caster, test](const EnemyBuffBase& buff) { return test(buff) && buff.Attacker() == caster; };
}

template <class Test>
Ref<EnemyBuffBase> FirstOf(const Table& buffs, bool withFinished, Test test) {
    for (const auto& [key, buff] : buffs) {
        if (test(*buff) && (withFinished || !buff->BuffFinished())) return buff;
    }
    return nullptr;
}

template <class Test>
EnemyBuffSet::BuffList AllOf(const Table& buffs, bool withFinished, Test test) {
    // The result holds references of its own, so a caller can walk it while the table changes.
    EnemyBuffSet::BuffList found;
    for (const auto& [key, buff] : buffs) {
        if (test(*buff) && (withFinished || !buff->BuffFinished())) found.Add(buff);
    }
    return found;
}

template <class Test>
void EndAll(const Table& buffs, Test test) {
    // Marking leaves the table's entries in place, which is why this can run during a walk over
    // the same table, for example from a buff's action.
    for (const auto& [key, buff] : buffs) {
        if (test(*buff)) buff->SetEnded();
    }
}

void NotifyOfDeath(const Ref<IAttacker>& attacker, const Trees::TreeValue& buffList, const Enemy& dead) {
    if (!attacker || !attacker->Owner()) return;
    const auto send = [&](const Ref<Trees::BehaviorTree>& tree) {
        // A skill without a tree would throw here, inside the enemy's death.
        if (tree) tree->SendEvent("EnemyDeadWithBuff", buffList, dead.GetTransform()->Position());
    };

    const auto skills = attacker->Owner()->GetComponents<AI::HeroBehaviorSkill>();
    for (const auto& skill : skills) send(skill->Behavior());
    // Trees found directly on the owner are told only when it has no skill components; otherwise
    // the skills' trees stand for it.
    if (skills.IsEmpty()) {
        for (const auto& tree : attacker->Owner()->GetComponents<Trees::BehaviorTree>()) send(tree);
    }

    // A global hero that is the attacker itself hears it a second time here, as the hero set's death notice does.
    const Ref<Game> game = attacker->Game();
    // An attacker outside any battle would throw here, inside the enemy's death.
    const auto global = game ? game->FightGround()->GlobalBehaviours().GetOrDefault(attacker->AttackerID()) : nullptr;
    if (global) send(global->BehaviorTree());
}

}  // namespace

EnemyBuffSet::Slot EnemyBuffSet::FindSlot(const Ref<IEnemyBuffProvider>& caster,
                                          const Ref<EnemyBuffConfig>& config) const {
    // The same caster id and row always lead to the same key, so a second add finds the first buff
    // here and merges instead of stacking a new entry.
    Slot slot{.CasterId = caster->GetEnemyBuffCasterID(config), .DistinctId = config->Id};
    const std::int64_t key = GetBuffKey(slot.CasterId, slot.DistinctId);
    slot.Present = _buffs.GetOrDefault(key);
    // A finished buff still in the table blocks the add as a cooldown does: merging into it would
    // write to an object that the tick is about to recycle.
    slot.IsOpen = !_buffCDs.ContainsKey(key) && !(slot.Present && slot.Present->BuffFinished());
    return slot;
}

void EnemyBuffSet::Insert(const Ref<EnemyBuffBase>& buff, EnemyBuffType buffType) {
    buff->SetBuffType(buffType);
    buff->CreateEffect = BindWeak(this, &EnemyBuffSet::AddEffect);
    buff->RemoveEffect = BindWeak(this, &EnemyBuffSet::RemoveEffect);
    // Comes before `ApplyOn`, because showing the effect looks the buff up in the table to learn
    // its attacker's skin. The effect callbacks are set earlier for the same reason: `ApplyOn`
    // invokes them.
    _buffs.Add(GetBuffKey(buff->CasterID(), buff->DistinctID()), buff);
    buff->ApplyOn(_owner);
}

bool EnemyBuffSet::HasBuffType(EnemyBuffType buffType, bool compriseCooldown) const {
    return GetBuff(buffType, compriseCooldown) != nullptr;
}

bool EnemyBuffSet::HasBuffDistinctById(int buffId, bool compriseCooldown) const {
    return GetBuff(buffId, compriseCooldown) != nullptr;
}

bool EnemyBuffSet::HasBuffDistinctByIdAndCaster(int buffId, const Ref<IAttacker>& caster, bool compriseCooldown) const {
    return FirstOf(_buffs, compriseCooldown, CastBy(caster, OfRow(buffId))) != nullptr;
}

bool EnemyBuffSet::HasBuffButExceptType(EnemyBuffType buffType) const {
    const auto isOther = [buffType](const EnemyBuffBase& buff) {
        return buff.BuffType() != buffType && buff.BuffType() != EnemyBuffType::None;
    };
    return FirstOf(_buffs, true, isOther) != nullptr;
}

Ref<EnemyBuffBase> EnemyBuffSet::GetBuff(EnemyBuffType buffType, bool compriseCooldown) const {
    return FirstOf(_buffs, compriseCooldown, OfType(buffType));
}

Ref<EnemyBuffBase> EnemyBuffSet::GetBuff(int buffId, bool compriseCooldown) const {
    return FirstOf(_buffs, compriseCooldown, OfRow(buffId));
}

EnemyBuffSet::BuffList EnemyBuffSet::GetBuffs(EnemyBuffType buffType, bool compriseCooldown) const {
    return AllOf(_buffs, compriseCooldown, OfType(buffType));
}

BuffWalk<EnemyBuffBase> EnemyBuffSet::GetBuffs(int buffId, bool compriseCooldown) const {
    // Captures nothing: the row id and the flag travel as the walk's two integers, so the lazy
    // walk refers to no local of this call.
    const auto ofRow = [](const EnemyBuffBase& buff, int id, int withFinished) {
        return buff.DistinctID() == id && (withFinished != 0 || !buff.BuffFinished());
    };
    return {_buffs, ofRow, buffId, compriseCooldown ? 1 : 0};
}

List<Ref<EnemyDotBuff>> EnemyBuffSet::GetDotBuffs(bool compriseCooldown) const {
    // Both the type and the class are tested, since the type is set separately from the class and
    // the cast below relies on the class.
    const auto isDot = [](const EnemyBuffBase& buff) {
        const EnemyBuffType type = buff.BuffType();
        return (type == EnemyBuffType::Bleed || type == EnemyBuffType::Scorch || type == EnemyBuffType::Poison) &&
               Is<EnemyDotBuff>(&buff);
    };
    return AllOf(_buffs, compriseCooldown, isDot).Select([](const auto& buff) { return Cast<EnemyDotBuff>(buff); });
}

void EnemyBuffSet::Foreach(EnemyBuffType buffType, const Action<Ref<EnemyBuffBase>>& action,
                           bool compriseCooldown) const {
    for (const auto& buff : GetBuffs(buffType, compriseCooldown)) {
        // An action that kills the owner recycles the rest, which may then serve another enemy: they are passed over.
        if (_owner == buff->Owner()) action(buff);
    }
}

void EnemyBuffSet::Foreach(const Action<Ref<EnemyBuffBase>>& action, bool compriseCooldown) const {
    for (const auto& buff : AllOf(_buffs, compriseCooldown, [](const EnemyBuffBase&) { return true; })) {
        // An action that kills the owner recycles the rest, which may then serve another enemy: they are passed over.
        if (_owner == buff->Owner()) action(buff);
    }
}

void EnemyBuffSet::RemoveBuff(EnemyBuffType buffType) {
    EndAll(_buffs, OfType(buffType));
}

void EnemyBuffSet::RemoveBuff(int buffID) {
    EndAll(_buffs, OfRow(buffID));
}

void EnemyBuffSet::RemoveBuffByCaster(EnemyBuffType buffType, const Ref<IAttacker>& caster) {
    EndAll(_buffs, CastBy(caster, OfType(buffType)));
}

void EnemyBuffSet::RemoveBuffByCaster(int buffID, const Ref<IAttacker>& caster) {
    EndAll(_buffs, CastBy(caster, OfRow(buffID)));
}

void EnemyBuffSet::RemoveBuffByLabel(int label) {
    EndAll(_buffs, [label](const EnemyBuffBase& buff) { return buff.Config()->Label.Contains(label); });
}

void EnemyBuffSet::Update(float deltaTime) {
    // Runs first so that a cooldown started in this tick is not shortened by it. With ticks of 0.5
    // and a cooldown of 1, the key is held at 1 after the ending tick, at 0.5 after the next, and
    // is free after the one following.
    CoolDown(deltaTime);
    AdvanceBuffs(deltaTime);
    RemoveEnded();
}

void EnemyBuffSet::CoolDown(float deltaTime) {
    if (_buffCDs.IsEmpty()) return;
    // Expired keys are gathered first and removed afterwards, so the map is not changed while it
    // is being walked.
    _buffKeysToRemove.Clear();
    for (auto& [key, remaining] : _buffCDs) {
        remaining -= deltaTime;
        // Written as a negation so that a remaining time that is not a number also expires,
        // instead of blocking its key for good.
        if (!(remaining > 0)) _buffKeysToRemove.Add(key);
    }
    for (const std::int64_t key : _buffKeysToRemove) _buffCDs.Remove(key);
}

void EnemyBuffSet::AdvanceBuffs(float deltaTime) {
    _tickingBuffs.Clear();
    _endedBuffs.Clear();
    // The walk runs over this copy because an update may add buffs to the table. One added
    // meanwhile gets its first update in the next tick.
    for (const auto& [key, buff] : _buffs) _tickingBuffs.Add(buff);

    for (int i = 0; i < _tickingBuffs.Count(); ++i) {
        // A copy of the reference, not an alias into the list: the update can reach `Clear`, which
        // empties the list while this buff is still in use.
        const Ref<EnemyBuffBase> buff = _tickingBuffs[i];
        buff->Update(deltaTime);
        if (buff->BuffFinished()) {
            _endedBuffs.Add(buff);
            const float cooldown = buff->Config()->BuffCooldown;
            // The cooldown counts from the end of the buff, and a row with 0 has none. `TryAdd`
            // leaves a cooldown already running under this key as it is.
            if (cooldown != 0) _buffCDs.TryAdd(GetBuffKey(buff->CasterID(), buff->DistinctID()), cooldown);
        }
        // An enemy with endless stages runs its death without reporting dead; the walk would go on over recycled buffs.
        if (_owner->Dead() || _tickingBuffs.IsEmpty()) {
            // Leaves `RemoveEnded` nothing to recycle after such a stop; what the table still
            // holds is recycled by `Clear`.
            _endedBuffs.Clear();
            return;
        }
    }
    _tickingBuffs.Clear();
}

void EnemyBuffSet::RemoveEnded() {
    for (int i = 0; i < _endedBuffs.Count(); ++i) {
        const Ref<EnemyBuffBase> buff = _endedBuffs[i];
        // Out of the table before recycling: `OnRemoved` may kill the owner, and the `Clear` that
        // follows must not find this buff and recycle it again. That `Clear` also empties the
        // ended list, so the loop stops, and it recycles the remaining ended buffs from the table.
        _buffs.Remove(GetBuffKey(buff->CasterID(), buff->DistinctID()));
        _poolSet->Recycle(buff);
    }
    _endedBuffs.Clear();
}

void EnemyBuffSet::OnDied(const Ref<IAttacker>& killer) {
    const BuffList buffs = _buffs.Values();
    const Trees::TreeValue buffList = buffs;
    // The attacker is passed as a copy because a tree's answer might recycle the buff, which
    // empties its own reference. A caster with two buffs here is told twice, and once more if it
    // is also the killer.
    for (const auto& buff : buffs) NotifyOfDeath(Ref<IAttacker>(buff->Attacker()), buffList, *_owner);
    NotifyOfDeath(killer, buffList, *_owner);
    // Last, so that the trees receive buffs that still have their data and owner.
    Clear();
}

void EnemyBuffSet::Clear() {
    const BuffList buffs = _buffs.Values();
    // Emptied first: a removal that kills the owner clears the set again from within, recycling each buff twice.
    _buffs.Clear();
    _tickingBuffs.Clear();
    _endedBuffs.Clear();
    for (const auto& buff : buffs) _poolSet->Recycle(buff);
}

void EnemyBuffSet::AddEffect(Ref<EnemyBuffConfig> config) {
    // The count is per row, across casters. Two buffs of one row bring it to 2 with one object
    // shown; the first removal leaves 1, the second reaches 0 and recycles it.
    if (BuffEffect* shown = _buffEffect.Find(config->Id)) {
        ++shown->Count;
        return;
    }
    Ref<GameObject> original = config->EffectPath ? config->EffectPath->Load<GameObject>() : nullptr;
    // Also a template that fails to load, which would throw here, after the buff joined the set but before `OnAdded`.
    if (!original) return;
    if (const auto buff = GetBuff(config->Id)) original = UnitEffects::ForSkinOf(buff->Attacker().Root(), original);

    const Ref<GameObject> effect = UnitEffects::Take(original);
    Transform& placement = *effect->GetTransform();
    placement.SetParent(_owner->GetTransform(), false);
    // The local placement is set in full, as a pooled object may still carry that of its last use.
    placement.SetLocalPosition(Vector3::Zero);
    placement.SetLocalRotation(Quaternion::Identity);
    placement.SetLocalScale(Vector3::One * (_owner->ColliderRadius * EffectScalePerRadius));
    effect->SetActive(true);
    _buffEffect.Add(config->Id, {effect, 1});
}

void EnemyBuffSet::RemoveEffect(Ref<EnemyBuffConfig> config) {
    BuffEffect* shown = _buffEffect.Find(config->Id);
    // A row whose effect was never shown, for want of a path or template, has no entry and ends
    // here.
    if (!shown || --shown->Count > 0) return;
    // Copied out first, because removing the entry invalidates `shown`.
    const Ref<GameObject> effect = shown->Effect;
    _buffEffect.Remove(config->Id);
    UnitEffects::Recycle(effect);
}

}  // namespace App::GamePlay::Buff
