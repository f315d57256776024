// Conditions that wait for a death or a hit, and the task that sends an event to other trees.
#include "battle/behaviours/conditions/EventConditions.h"

#include "battle/Game.h"
#include "battle/behaviours/BehaviorGameUtility.h"
#include "battle/buffs/enemy/EnemyBuffBase.h"
#include "battle/buffs/hero/HeroAttributeBuffs.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/heroes/HeroGlobal.h"
#include "battle/units/lord/Lord.h"
#include "config/tables/EnemyTables.h"

namespace GameCore::Behaviors {

using namespace Buff;

namespace {

using BuffRef = Ref<EnemyBuffBase>;

/// A copy, which a handler may walk while the list changes.
List<BuffRef> BuffsIn(const TreeValue& value) {
    // The sender has to pass a list of buffs here, since the reference is dereferenced without a
    // test.
    return *value.Get<ListRef<BuffRef>>();
}

// A missing unit matches nothing. Without that first test, a buff that has no attacker would
// compare equal to an empty `unit`.
bool IsCastBy(const EnemyBuffBase& buff, const Ref<Combatant>& unit) {
    return unit && As<Combatant>(buff.Attacker()) == unit;
}

// An empty list matches no value.
bool Lists(const List<SharedInt>& values, int wanted) {
    return values.Any([&](const SharedInt& value) { return value == wanted; });
}

// Reads one position in both forms, so the flat and the full output of a condition describe the
// same death.
void WritePosition(const TreeValue& position, SharedVector2& flat, SharedVector3& full) {
    flat = position.Get<Vector2>();
    full = position.Get<Vector3>();
}

}  // namespace

// Takes the event without a filter. The single parameter matters, because `Route` derives the form
// of the event from it.
void OnEnemyDead::ReceivedEvent(TreeValue enemy) {
    Enemy = enemy.Get<Ref<App::GamePlay::Enemy>>();
    eventReceived = true;
}

// Compares squares and so needs no root. With a radius of 2, a death at distance 1.9 gives 3.61 <
// 4 and counts, while one at exactly 2 gives 4 < 4 and does not. A death outside leaves
// `eventReceived` as it was, so one that was accepted earlier still stands.
void DeathInCircleConditional::Receive(Vector3 position, SharedVector2& output) {
    if ((Center() - position).SqrMagnitude() < Radius * Radius) eventReceived = true;
    output = position.XY();
}

// Evaluated for each event, so the circle follows a moving hero or lord. On other trees a zero
// centre means the world origin.
Vector3 DeathInCircleConditional::Center() const {
    if (CenterPosition != Vector2::Zero) return CenterPosition.Value();
    return _hero || _lord ? Actor()->GetTransform()->Position() : Vector3::Zero;
}

// One matching buff is enough. A rejected event returns before `WritePosition`, so the outputs
// keep the position of the last death that passed.
void OnEnemyDeadInBuff::ReceivedEvent(TreeValue buffs, TreeValue position, TreeValue) {
    if (!_hero && !_heroGlobal && !_lord) return;
    if (!BuffsIn(buffs).Any([&](const BuffRef& buff) { return Matches(*buff); })) return;
    WritePosition(position, OutputPosition2, OutputPosition3);
    eventReceived = true;
}

// The caster test comes on top of the buff test, which uses either the id or the type. With
// `DiffByBuffId` and a `BuffId` of 7, a buff with config id 7 passes whatever its type is.
bool OnEnemyDeadInBuff::Matches(const EnemyBuffBase& buff) const {
    if (CastByHero && CastByHeroID != buff.CasterID()) return false;
    return DiffByBuffId ? BuffId == buff.Config()->Id : BuffType == buff.BuffType();
}

void OnEnemyDeadWithBuff::ReceivedEvent(TreeValue buffs, TreeValue position) {
    if (!BuffsIn(buffs).Any([&](const BuffRef& buff) { return Matches(*buff); })) return;
    WritePosition(position, OutputPosition2, OutputPosition3);
    eventReceived = true;
}

// `SelfCast` compares with `_hero`, so on a tree without a hero no buff passes it. With
// `UseBuffId` the single id and the list add up: a `BuffId` of 5 and `BuffIds` of 8 and 9 accept
// all three.
bool OnEnemyDeadWithBuff::Matches(const EnemyBuffBase& buff) const {
    if (SelfCast && !IsCastBy(buff, _hero)) return false;
    const int id = buff.Config()->Id;
    return UseBuffId ? BuffId == id || (BuffIds && BuffIds->Contains(id)) : BuffType == buff.BuffType();
}

// A kill without a hero leaves `Hero` unchanged. The two unnamed parameters are needed for the
// three-argument form of the event.
void OnEnemyDeadWithHeroInfo::ReceivedEvent(TreeValue killer, TreeValue, TreeValue) {
    const auto hero = killer.Get<Ref<App::GamePlay::Hero>>();
    if (!hero) return;
    Hero = hero;
    eventReceived = true;
}

void OnEnemyKilledBySelfHero::ReceivedEvent(TreeValue buffs, TreeValue position, TreeValue) {
    if (!_hero && !_heroGlobal) return;
    WritePosition(position, OutPosition2, OutPosition3);

    // One copy serves both the level and the filter, so the two judge the same set of buffs.
    const List<BuffRef> carried = BuffsIn(buffs);
    if (GetBuffLevel) {
        int level = 0;
        for (const BuffRef& buff : carried) {
            // The level is one more than the stack count, and the highest one wins. Counts of 0
            // and 2 give levels 1 and 3, so the output is 3. It stays 0 when no buff has
            // `GetBuffLevelId`.
            if (GetBuffLevelId == buff->Config()->Id) level = Math::Max(level, buff->SuperPositionCount() + 1);
        }
        OutPutLevel = level;
    }
    if (!KilledInBuff || carried.Any([&](const BuffRef& buff) { return Matches(*buff); })) eventReceived = true;
}

// The caster is compared with `Actor()` and not with `_hero`, as the handler also accepts trees
// that have just a global hero. The type is read from the config row.
bool OnEnemyKilledBySelfHero::Matches(const EnemyBuffBase& buff) const {
    if (BuffCastBySelf && !IsCastBy(buff, Actor())) return false;
    if (UseBuffType) return Lists(BuffTypes, buff.Config()->Type);
    return BuffId != 0 ? BuffId == buff.Config()->Id : Lists(BuffIds, buff.Config()->Id);
}

void OnHeroDamaged::ReceivedEvent(AttackContext context, int finalDamage) {
    const auto hero = As<Hero>(context.Attacker);
    const auto enemy = As<Enemy>(context.Attacker);
    if ((Filter == ElementFilter::Hero && !hero) || (Filter == ElementFilter::Enemy && !enemy)) return;

    // Both references are written for each accepted hit, so the one that does not fit the attacker
    // becomes empty and keeps nothing from an earlier hit.
    DamageAmount = static_cast<float>(finalDamage);
    AttackerHero = hero;
    AttackerEnemy = enemy;
    eventReceived = true;
}

// `CustomerFieldIndex` counts from `HeroCustomFieldStart`: 0 is that field itself and 2 is the
// second after it. `position` goes unused but has to stay, since it is part of the form that
// `Route` registers.
void OnHeroDeadWithCustomerBuff::ReceivedEvent(TreeValue buff, TreeValue position) {
    const auto attribute = buff.Get<Ref<HeroAttributeBuff>>();
    if (!attribute || attribute->BuffType() != HeroBuffType::Attribute) return;
    const int field = static_cast<int>(HeroAttributeField::HeroCustomFieldStart) + CustomerFieldIndex;
    if (static_cast<int>(attribute->BuffData().Field) == field) eventReceived = true;
}

// Tests that are switched off are skipped, so with all four off each event that carries a buff
// passes. The game test compares the battle of the buff's owner with the one that `GameFlag` picks
// as seen from this tree. Outputs are written after the last test.
void OnHeroDeadWithTargetBuff::ReceivedEvent(TreeValue value, TreeValue position) {
    const auto buff = value.Get<Ref<HeroBuffBase>>();
    if (!buff) return;
    if (UseGameFlag && buff->Owner()->Game() != BehaviorGameUtility::GetGame(GameFlag, Game())) return;
    if (UseType && BuffType != buff->BuffType()) return;
    if (UseDistinct && DistinctID != buff->DistinctID()) return;
    if (UseCaster && CasterId != buff->CasterID()) return;

    BuffOwner = buff->Owner();
    OutputPos2 = position.Get<Vector2>();
    eventReceived = true;
}

// Searches again on each run until a tree has been found. Succeeds even when there is no receiver.
TreeStatus SendEventToMany::OnUpdate() {
    if (_behaviorTrees.IsEmpty()) FindTrees();
    for (const Ref<BehaviorTree>& tree : _behaviorTrees) SendTo(*tree);
    return TreeStatus::Success;
}

// Clearing the list is what makes the next run search anew. Until then, a change to
// `targetGameObjects` or `group` has no effect on trees already found.
void SendEventToMany::OnReset() {
    eventName.Replace("");
    _behaviorTrees.Clear();
}

// An object may carry several trees, and each one of the right group is added. An object listed
// twice has its trees added twice, so they receive the event twice.
void SendEventToMany::FindTrees() {
    for (const Ref<GameObject>& target : ItemsOf(targetGameObjects)) {
        for (const Ref<BehaviorTree>& tree : target->GetComponents<BehaviorTree>()) {
            if (group == tree->Group) _behaviorTrees.Add(tree);
        }
    }
}

// The first unset argument ends the form: with `argument1` and `argument3` set but not
// `argument2`, one argument is sent. The count decides who hears it, as `OnEnemyDead` and
// `OnEnemyDeadInCircle` share a name but listen for one and three arguments.
void SendEventToMany::SendTo(BehaviorTree& tree) const {
    if (!argument1.IsSet()) return tree.SendEvent(eventName);
    if (!argument2.IsSet()) return tree.SendEvent(eventName, argument1.Value());
    if (!argument3.IsSet()) return tree.SendEvent(eventName, argument1.Value(), argument2.Value());
    tree.SendEvent(eventName, argument1.Value(), argument2.Value(), argument3.Value());
}

}  // namespace GameCore::Behaviors
