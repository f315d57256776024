// Tasks that test, read, change or end the buffs that enemies already have.
#include "battle/behaviours/buffs/EnemyBuffQueryTasks.h"

#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/board/TileSlot.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/buffs/enemy/EnemyAttributeBuffs.h"
#include "battle/buffs/enemy/EnemyBuffSet.h"
#include "battle/buffs/enemy/EnemyCurseBuffs.h"
#include "battle/buffs/enemy/EnemyDamageBuffs.h"
#include "battle/buffs/hero/HeroAttributeBuffs.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/units/EnemyResistanceSet.h"
#include "battle/units/UnitEffects.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "battle/units/heroes/Hero.h"
#include "config/tables/EnemyTables.h"
#include "config/tables/HeroTables.h"

namespace App::GamePlay::Behaviors {

using namespace Buff;

namespace {

using EnemyRef = Ref<Enemy>;
using BuffRef = Ref<EnemyBuffBase>;

// Takes a dead enemy as well, unlike `BuffsOfLiving`, so the tasks built on it still reach the
// buffs of an enemy that has just died. A missing enemy gives an empty reference, which callers
// test before use.
Ref<EnemyBuffSet> BuffsOf(const EnemyRef& enemy) {
    return enemy ? enemy->BuffSet() : nullptr;
}

// Treats a dead enemy like a missing one. Callers need a single null test for both cases.
Ref<EnemyBuffSet> BuffsOfLiving(const EnemyRef& enemy) {
    return enemy && !enemy->Dead() ? enemy->BuffSet() : nullptr;
}

// False for a missing enemy, true for a dead one that still has the buff. Both list tasks that
// select by buff id use it as their test.
bool Carries(const EnemyRef& enemy, int buffId) {
    return BuffsOf(enemy) && enemy->BuffSet()->HasBuffDistinctById(buffId);
}

// Levels are stack counts plus one, which leaves 0 free to mean that there is no such buff. Buffs
// of two casters with stack counts 0 and 2 have levels 1 and 3, so the result is 3, not their sum.
int HighestLevel(const EnemyBuffSet& buffs, int buffId) {
    int level = 0;
    for (const BuffRef& buff : buffs.GetBuffs(buffId)) level = Math::Max(level, buff->SuperPositionCount() + 1);
    return level;
}

// The type alone does not identify a mark, so the class is tested too. A missing enemy gives an
// empty list, and callers can loop without a test of their own.
List<BuffRef> MadnessMarksOf(const EnemyRef& enemy) {
    if (!BuffsOf(enemy)) return {};
    return enemy->BuffSet()->GetBuffs(EnemyBuffType::CombineHeroVulnerable).Where([](const BuffRef& buff) {
        return Is<MadnessMarkBuff>(buff);
    });
}

// Shortens the list in place. If only B of A, B and C has the buff, `Inclusive` leaves B and
// `Exclusive` leaves A and C. `Operation` is a template parameter because both tasks that call
// this declare an enum of their own with these two names.
template <class Operation, class Test>
TreeStatus Filter(SharedEnemyList& enemies, Operation operation, Test hasBuff) {
    if (operation == Operation::Exclusive) ListOf(enemies).RemoveAll(hasBuff);
    if (operation == Operation::Inclusive) ListOf(enemies).RemoveAll(std::not_fn(hasBuff));
    return TreeStatus::Success;
}

/// Changes the buffs of `enemy`, or without one of each of `enemies` in turn, as they stand when it is that enemy's
/// turn.
template <class Change>
void ChangeBuffsOfType(const EnemyRef& enemy, const SharedEnemyList& enemies, EnemyBuffType type, Change change) {
    // A given `enemy` becomes a list of one, so both cases share the loop and `enemies` is then
    // ignored. Dead enemies are served too.
    for (const EnemyRef& owner : enemy ? List<EnemyRef>{enemy} : ItemsOf(enemies)) {
        if (const auto buffs = BuffsOf(owner)) {
            for (const BuffRef& buff : buffs->GetBuffs(type)) change(buff);
        }
    }
}

}  // namespace

TreeStatus EnemyHasBuff::OnUpdate() {
    const auto buffs = BuffsOfLiving(Enemy);
    // The hero is tested first because the caster query also accepts an empty one, and would then
    // look for buffs without a caster instead of buffs by anyone.
    return SuccessIf(buffs && (CasterHero ? buffs->HasBuffDistinctByIdAndCaster(BuffID, CasterHero.Value())
                                          : buffs->HasBuffDistinctById(BuffID)));
}

TreeStatus EnemyHasBuffByCaster::OnUpdate() {
    const auto buffs = BuffsOfLiving(Enemy);
    return SuccessIf(buffs && buffs->HasBuffDistinctByIdAndCaster(BuffID, Hero.Value()));
}

TreeStatus HasBuffDistinctByID::OnUpdate() {
    const auto buffs = BuffsOfLiving(Enemy);
    return SuccessIf(
        buffs && (ByCaster ? buffs->HasBuffDistinctByIdAndCaster(BuffID, _hero) : buffs->HasBuffDistinctById(BuffID)));
}

TreeStatus HasBuffType::OnUpdate() {
    const auto buffs = BuffsOfLiving(Enemy);
    return SuccessIf(buffs && buffs->HasBuffType(Type));
}

TreeStatus HasBuffButExpectType::OnUpdate() {
    const auto buffs = BuffsOfLiving(Enemy);
    return SuccessIf(buffs && buffs->HasBuffButExceptType(Type));
}

TreeStatus HasBuffTypes::OnUpdate() {
    const auto buffs = BuffsOfLiving(Enemy);
    // On failure `BuffCount` keeps the value of an earlier run.
    if (!buffs) return TreeStatus::Failure;
    // Counts entries, not buffs: with `Types` of 3, 3 and 5, an enemy that has only type 3 gives
    // 2, however many buffs of that type it carries.
    BuffCount = ListOf(Types).CountIf([&](int type) { return buffs->HasBuffType(static_cast<EnemyBuffType>(type)); });
    return TreeStatus::Success;
}

TreeStatus GetAttributeBuffLevel::OnUpdate() {
    const auto buffs = BuffsOfLiving(Enemy);
    const BuffRef buff = buffs ? buffs->GetBuff(BuffId.Value()) : nullptr;
    // One test covers a missing or dead enemy, a missing buff and a buff of another class.
    // `OutPut` stays as it was in all these cases.
    if (!Is<EnemyAttributeBuff>(buff)) return TreeStatus::Failure;
    // A hero's caster ID depends on the buff's row, so it is asked for with the config of the buff
    // found. The comparison concerns that one buff; no further buff with this id is looked up.
    if (CastByHero && buff->CasterID() != CastByHero->GetEnemyBuffCasterID(buff->Config())) return TreeStatus::Failure;
    OutPut = buff->SuperPositionCount() + 1;
    return TreeStatus::Success;
}

TreeStatus GetBuffLevelCount::OnUpdate() {
    const auto buffs = BuffsOfLiving(Enemy);
    if (!buffs) return TreeStatus::Failure;
    // A living enemy without the buff succeeds with 0, so success does not mean that the buff is
    // there.
    OutPut = HighestLevel(*buffs, BuffId);
    return TreeStatus::Success;
}

TreeStatus GetEnemyDotBuffSuperposition::OnUpdate() {
    const auto buffs = BuffsOfLiving(Enemy);
    // Written in every case, so no level of an earlier target remains in the variable.
    CurrentSuperposition = buffs ? HighestLevel(*buffs, BuffID) : 0;
    return TreeStatus::Success;
}

TreeStatus GetEnemyBuffCount::OnUpdate() {
    int count = 0;
    // With neither enemy at hand the count stays 0 and the task still succeeds.
    if (const auto buffs = BuffsOf(Enemy ? Enemy.Value() : _enemy)) {
        for (const auto& [key, buff] : buffs->Buffs()) {
            // A buff counts once, even if its row has further labels besides the one asked for.
            if (Label == 0 || buff->Config()->Label.Contains(Label)) ++count;
        }
    }
    Count = count;
    return TreeStatus::Success;
}

TreeStatus GetEnemyBuffDuration::OnUpdate() {
    const auto buffs = BuffsOf(Enemy ? Enemy.Value() : _enemy);
    if (!buffs) return TreeStatus::Failure;
    // Without the buff the task still succeeds and `Duration` keeps its old value. The `true` lets
    // finished buffs be found.
    if (const BuffRef buff = buffs->GetBuff(BuffId.Value(), true)) Duration = buff->Duration();
    return TreeStatus::Success;
}

TreeStatus GetEnemyBuffResistantDuration::OnUpdate() {
    if (!Enemy) return TreeStatus::Success;
    // `BuffResistant` changes its argument, so it works on a local copy and `OriginalDuration`
    // stays intact.
    float duration = OriginalDuration;
    Enemy->ResistanceSet()->BuffResistant(BuffType, duration);
    Duration = duration;
    return TreeStatus::Success;
}

TreeStatus GetEnemyDotBuffInfo::OnUpdate() {
    const auto buffs = BuffsOf(Enemy);
    if (!buffs) return TreeStatus::Failure;

    Ref<EnemyDotBuff> strongest;
    for (const Ref<EnemyDotBuff>& dot : buffs->GetDotBuffs()) {
        if (dot->BuffType() != BuffType) continue;
        // Strictly greater, so the first of equals wins: of buffs with 10, 25 and 25 damage a
        // second, the second is taken.
        if (!strongest || dot->BuffData().GetDPS() > strongest->BuffData().GetDPS()) strongest = dot;
    }
    // `DotBuff` is not cleared here and may still hold the buff of an earlier run.
    if (!strongest) return TreeStatus::Failure;
    DotBuff = strongest;
    return TreeStatus::Success;
}

TreeStatus GetEnemyDotCount::OnUpdate() {
    const auto buffs = BuffsOf(Enemy);
    if (!buffs) return TreeStatus::Failure;

    int count = 0;
    Set<int> types;
    for (const auto& [key, buff] : buffs->Buffs()) {
        if (!Is<EnemyDotBuff>(buff)) continue;
        ++count;
        // The set drops repeated types: two buffs of type 7 and one of type 9 give a `Count` of 3
        // and a `TypeCount` of 2.
        types.Add(buff->Config()->Type);
    }
    Count = count;
    TypeCount = types.Count();
    return TreeStatus::Success;
}

TreeStatus GetMadnessMarkStack::OnUpdate() {
    int stacks = 0;
    // Adds bare stack counts, not levels, so a mark with a stack count of 0 adds nothing.
    for (const BuffRef& mark : MadnessMarksOf(Enemy)) stacks += mark->SuperPositionCount();
    if (Hero) {
        for (const Ref<HeroBuffBase>& buff : Hero->BuffSet()->GetBuffsByType(HeroBuffType::Attribute)) {
            // The hero's marks are filed among the attribute buffs, so the class has to tell them
            // from the rest.
            if (Is<HeroMadnessMarkBuff>(buff)) stacks += buff->SuperPositionCount();
        }
    }
    StackCount = stacks;
    return TreeStatus::Success;
}

TreeStatus CountAndClearMadnessMark::OnUpdate() {
    int total = 0;
    int enemies = 0;
    for (const EnemyRef& enemy : Game()->EnemyRefresher()->AliveEnemyList()) {
        const List<BuffRef> marks = MadnessMarksOf(enemy);
        // Counts an enemy for having a mark, even one with a stack count of 0. Marks of 2 and 0
        // stacks on two enemies give a total of 2 and an enemy count of 2.
        if (!marks.IsEmpty()) ++enemies;
        for (const BuffRef& mark : marks) {
            total += mark->SuperPositionCount();
            if (!ClearAfterCount) continue;
            // Runs for each mark, so an enemy with two marks gets two effects at the same place.
            PlayClearVfx(enemy->GetTransform()->Position());
            mark->SetEnded();
        }
    }
    TotalStackCount = total;
    EnemyCount = enemies;
    return TreeStatus::Success;
}

void CountAndClearMadnessMark::PlayClearVfx(Vector3 position) const {
    if (!ClearVfxPrefab) return;
    const Ref<GameObject> effect = UnitEffects::Take(ClearVfxPrefab);
    // Placed before it is activated, so that whatever starts on activation already finds the
    // effect at the enemy's position.
    effect->GetTransform()->SetPosition(position);
    effect->SetActive(true);
    if (VfxDuration > 0.0f) UnitEffects::RecycleAfter(effect, VfxDuration);
}

TreeStatus GetBoardBuffCount::OnUpdate() {
    int count = 0;
    for (const Ref<Tiles::TileSlot>& slot : *Game()->Board()) {
        const auto tile = slot->GetComponent<Tiles::Module::TileItemHero>();
        // Passes over slots without a hero tile, and over tiles whose grade is 0 or has no fight
        // prefab. The tile is tested first, since the other tests read from it.
        if (!tile || tile->GradeConfig()->Grade == 0 || !tile->GradeConfig()->FightPrefab) continue;
        // A hero counts once, however many buffs of the type it has.
        if (tile->Hero()->BuffSet()->HasBuffType(Type)) ++count;
    }
    // Repeated runs add up: 3 heroes counted in two runs make 6, unless the tree resets the
    // variable in between.
    OutPutCount += count;
    return TreeStatus::Success;
}

TreeStatus EnemiesOperationByBuffId::OnUpdate() {
    // An empty entry in the list counts as an enemy without the buff: `Inclusive` drops it,
    // `Exclusive` keeps it.
    return Filter(Enemies, OperationType, [&](const EnemyRef& enemy) { return Carries(enemy, BuffTypeId); });
}

TreeStatus EnemiesOperationByBuffType::OnUpdate() {
    return Filter(Enemies, OperationType, [&](const EnemyRef& enemy) {
        return BuffsOf(enemy) && enemy->BuffSet()->HasBuffType(BuffType, CompriseCooldown);
    });
}

TreeStatus GetEnemyListHasBuff::OnUpdate() {
    // Returns before any output is written, so the targets of an earlier run stay in place.
    if (!Enemies || Enemies->IsEmpty()) return TreeStatus::Failure;
    // The matches go into a new list, which leaves `Enemies` whole for other tasks.
    OutTargets = NewList(Enemies->Where([&](const EnemyRef& enemy) { return Carries(enemy, BuffId); }));
    // When nobody has the buff, both first targets are emptied and the task still succeeds.
    FirstTarget = OutTargets->IsEmpty() ? nullptr : OutTargets->First();
    FirstTargetGameObject = FirstTarget ? FirstTarget->GetGameObject() : nullptr;
    return TreeStatus::Success;
}

TreeStatus ModifyBuffDuration::OnUpdate() {
    const float change = Duration;
    ChangeBuffsOfType(Enemy, Enemies, BuffType, [&](const BuffRef& buff) {
        // A negative change shortens: a lifetime of 5 with a change of -8 comes to -3, which the
        // clamp below raises to 0.
        const float duration = buff->Duration() + change;
        // A finite buff shortened past 0 would turn endless; it ends at once instead.
        buff->SetDuration(buff->Duration() >= 0 ? Math::Max(duration, 0.0f) : duration);
    });
    return TreeStatus::Success;
}

TreeStatus RefreshBuffDuration::OnUpdate() {
    ChangeBuffsOfType(Enemy, Enemies, BuffType, [](const BuffRef& buff) { buff->RefreshTimer(); });
    return TreeStatus::Success;
}

TreeStatus RemoveEnemyBuff::OnUpdate() {
    const auto buffs = BuffsOf(Enemy ? Enemy.Value() : _enemy);
    if (!buffs) return TreeStatus::Failure;

    // Generic because the set is asked by an int id or by a type, and the argument's type picks
    // the overload. For the same reason `BuffID` is unwrapped with `Value()` below.
    const auto remove = [&](auto idOrType) {
        CastByHero ? buffs->RemoveBuffByCaster(idOrType, CastByHero.Value()) : buffs->RemoveBuff(idOrType);
    };
    // `All` and the labels ignore `CastByHero`; just the branches that go through `remove` heed
    // it.
    if (All) {
        buffs->Clear();
    } else if (LabelList && !LabelList->IsEmpty()) {
        // An empty label list does not get here but falls through to the id or the type.
        for (const int label : *LabelList) buffs->RemoveBuffByLabel(label);
    } else if (BuffID != 0) {
        remove(BuffID.Value());
    } else {
        remove(BuffType);
    }
    return TreeStatus::Success;
}

}  // namespace App::GamePlay::Behaviors
