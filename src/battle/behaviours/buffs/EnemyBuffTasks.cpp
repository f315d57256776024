// Tasks that put a buff on enemies.
#include "battle/behaviours/buffs/EnemyBuffTasks.h"

#include "battle/buffs/enemy/EnemyControlBuffs.h"
#include "battle/buffs/enemy/EnemyCurseBuffs.h"
#include "battle/units/EnemyResistanceSet.h"
#include "battle/units/heroes/Hero.h"
#include "config/ConfigManager.h"
#include "config/tables/EnemyTables.h"

namespace App::GamePlay::Behaviors {

using namespace Buff;

namespace {

using EnemyRef = Ref<Enemy>;

// Empty for an id that the table does not have. `FieldOfRow` copes with that, `TypeOfRow` does
// not.
Ref<EnemyBuffConfig> BuffRow(int id) {
    return ConfigManager::GetConfig<EnemyBuffConfigTable>()->GetRowData(id);
}

// Needs a row, since it reads from it without a test.
EnemyBuffType TypeOfRow(const Ref<EnemyBuffConfig>& row) {
    return static_cast<EnemyBuffType>(row->Type);
}

// A missing row gives the zero value, so `AddAttributeBuff` can build its data even when its
// `BuffID` has no row. The add itself is then refused by `Lands`.
EnemyAttributeField FieldOfRow(const Ref<EnemyBuffConfig>& row) {
    return row ? static_cast<EnemyAttributeField>(row->AttributeField) : EnemyAttributeField{};
}

}  // namespace

TreeStatus AddAttributeBuff::OnUpdate() {
    const EnemyAttributeBuffData data{Duration, FieldOfRow(_config), EffectValue, MaxSuperpositionCount,
                                      SuperpositionValue};
    return Report([&](const EnemyRef& enemy) { return AddBuff(enemy, data); });
}

// Takes `data` by value: resistance shortens this enemy's copy, and the next enemy starts from the
// full duration again. Resistance comes first, then the enhancement, then the plain buff.
bool AddAttributeBuff::AddBuff(const EnemyRef& enemy, EnemyAttributeBuffData data) {
    // A buff that is resisted entirely triggers no enhancement either. The resistance wears down
    // here even if the hit-rate roll later misses.
    if (!Resist(enemy, data.Duration)) return false;
    // A value means that the enhancement took the place of the plain buff; no value means to go on
    // with the plain one.
    if (const std::optional<bool> added = AddEnhanced(enemy)) return *added;
    // The base must be named, because this class's own `AddBuff` hides the template.
    return AddBuffBase::AddBuff<EnemyAttributeBuff>(enemy, data);
}

// Looks for a mark left by `AddCombineEnemyAttributeBuff` and, if this buff triggers it, adds the
// enhancement that the mark describes. Trees without a hero never trigger one.
std::optional<bool> AddAttributeBuff::AddEnhanced(const EnemyRef& enemy) {
    const auto mark = As<CombineEnemyAttributeBuff>(enemy->BuffSet()->GetBuff(EnemyBuffType::CombineEnemyDebuff));
    if (!mark || !_hero) return std::nullopt;
    const CombineEnemyAttributeBuffData combine = mark->BuffData();
    // The mark answers to one buff type, and not to an attacker whose ID equals its `HashID`.
    if (combine.TriggerBuffType != BuffType() || combine.HashID == _hero->AttackerHashID()) return std::nullopt;
    // Held apart from `_config`, so that a missing row fails this tick without leaving the task on no row for good.
    const Ref<EnemyBuffConfig> row = BuffRow(combine.EnhanceBuffID);

    // All values come from the mark, none from this task. With a `Duration` of 5 here and an
    // `EnhanceBuffDuration` of 8 in the mark, the enhancement starts from 8 before resistance.
    EnemyAttributeBuffData data{combine.EnhanceBuffDuration, FieldOfRow(row), combine.EnhanceBuffEffectValue,
                                combine.EnhanceBuffMaxSuperpositionCount, combine.EnhanceBuffSuperpositionValue};
    // A second resistance step, now for the enhancement's own type; the caller has already made
    // one for the plain buff.
    enemy->ResistanceSet()->BuffResistant(TypeOfRow(row), data.Duration);
    // Stricter than `Resist`, which lets negative durations pass. The caller then adds the plain
    // buff instead.
    if (data.Duration <= 0) return std::nullopt;
    // `Lands` also demands this task's own row, not just the hit-rate roll. After a miss the
    // result is still true, so the plain buff gets no second roll.
    if (Lands()) enemy->BuffSet()->AddBuff<EnemyAttributeBuff>(data, Actor(), row, TypeOfRow(row));
    // An enhancement counts as landed whatever its add gave.
    return true;
}

TreeStatus AddCombineEnemyAttributeBuff::OnUpdate() {
    // Carries two sets of values: those of the mark itself, and the `Enhance` ones, which lie idle
    // in it until `AddEnhanced` reads them. The order must match the data type, since two swapped
    // values of a like type would still compile.
    const CombineEnemyAttributeBuffData data{Duration,
                                             EffectValue,
                                             MaxSuperpositionCount,
                                             SuperpositionValue,
                                             TriggerBuffType,
                                             HashID,
                                             EnhanceBuffID,
                                             EnhanceBuffDuration,
                                             EnhanceBuffEffectValue,
                                             EnhanceBuffMaxSuperpositionCount,
                                             EnhanceBuffSuperpositionValue};
    return Report([&](const EnemyRef& enemy) { return AddBuff(enemy, data); });
}

bool AddCombineEnemyAttributeBuff::AddBuff(const EnemyRef& enemy, const CombineEnemyAttributeBuffData& data) {
    return AddResistedBuff<CombineEnemyAttributeBuff>(enemy, data);
}

TreeStatus AddBoostDotBuff::OnUpdate() {
    // No resistance applies, so the full `Duration` is handed over. Whether the buff was added is
    // not passed on.
    return ServeEnemies([&](const EnemyRef& enemy) { AddBuff<EnemyBoostDotBuff>(enemy, {Duration, Boost}); });
}

TreeStatus AddChaosBuff::OnUpdate() {
    return ServeEnemies(
        [&](const EnemyRef& enemy) { AddResistedBuff<EnemyChaosBuff>(enemy, {Duration, Radius, AngularSpeed}); });
}

TreeStatus AddDiffusibleExplosiveCurseBuff::OnUpdate() {
    // An enemy that is both `Enemy` and in `EnemyList` is served twice. Dead ones are sorted out
    // in `AddBuff`.
    if (Enemy) AddBuff(Enemy);
    for (const EnemyRef& enemy : ItemsOf(EnemyList)) AddBuff(enemy);
    return TreeStatus::Success;
}

// Makes no hit-rate roll, unlike the adds that go through `AddBuffBase`, and looks its row up anew
// for each living enemy. That row must exist, as its type is read at once.
void AddDiffusibleExplosiveCurseBuff::AddBuff(const EnemyRef& enemy) const {
    if (enemy->Dead()) return;
    const Ref<EnemyBuffConfig> row = BuffRow(BuffID);

    // Built anew for each enemy, because the resistance below shortens the duration in it.
    DiffusibleExplosiveCurseBuffData data{Duration,           DiffusibleCount,      BaseDamage,
                                          CurrentCoefficient, CoefficientIncrease,  HeroDamageCoefficient,
                                          ExploreEffectPath,  ExploreEffectDuration};
    enemy->ResistanceSet()->BuffResistant(TypeOfRow(row), data.Duration);
    // Nothing is left after resistance, so no buff is added. A negative duration passes.
    if (data.Duration == 0) return;
    // A projectile casts no buff and goes back to its pool before its curse ends, so its caster casts in its place.
    enemy->BuffSet()->AddBuff<DiffusibleExplosiveCurseBuff>(data, Actor(), row, TypeOfRow(row));
}

TreeStatus AddDotBuff::OnUpdate() {
    // Damage is rounded up: 10.2 becomes 11, and a small positive amount such as 0.3 still deals 1
    // instead of vanishing.
    const EnemyDotBuffData data{Duration, Interval, Math::CeilToInt(TotalDamage), MaxSuperpositionCount,
                                Math::CeilToInt(SuperpositionDamage)};
    return Report([&](const EnemyRef& enemy) { return AddBuff(enemy, data); });
}

// The duration is not shortened by resistance. `AlwaysDot` changes just the class of the buff;
// data, row and type stay the same.
bool AddDotBuff::AddBuff(const EnemyRef& enemy, const EnemyDotBuffData& data) {
    return AlwaysDot ? AddBuffBase::AddBuff<EnemyAlwaysDotBuff>(enemy, data)
                     : AddBuffBase::AddBuff<EnemyDotBuff>(enemy, data);
}

// Stacks onto the damage over time that the enemy already has, from whichever caster, and adds a
// new buff when there is none. Stacking needs no hit-rate roll; a new buff does.
bool SuperpositionDotBuff::AddBuff(const EnemyRef& enemy, const EnemyDotBuffData& data) {
    bool stacked = false;
    for (const Ref<EnemyBuffBase>& buff : enemy->BuffSet()->GetBuffs(BuffType())) {
        const auto dot = As<EnemyDotBuff>(buff);
        if (!dot) continue;
        // Merges the buff with its own values; `data` serves just for a new buff. The copy keeps
        // the merge from reading values that it is changing.
        dot->MergeData(EnemyDotBuffData(dot->BuffData()));
        dot->RefreshTimer();
        stacked = true;
    }
    // False when something was stacked, so true stands for a newly added buff.
    return !stacked && AddDotBuff::AddBuff(enemy, data);
}

template <class T>
bool AddDotBuffExtern::AddBuff(const EnemyRef& enemy, const EnemyDotBuffData& data,
                               const Ref<IEnemyBuffProvider>& caster) {
    // A known caster keeps the credit for the copy and skips the hit-rate roll. Without one the
    // acting unit casts, and its hero has to pass the roll.
    if (caster) return enemy->BuffSet()->AddBuff<T>(data, caster, _config, BuffType());
    return PassesHitRate(_hero) && enemy->BuffSet()->AddBuff<T>(data, Actor(), _config, BuffType());
}

TreeStatus AddDotBuffExtern::OnUpdate() {
    const Ref<EnemyDotBuff> source = DotBuff;
    if (!source) return TreeStatus::Success;

    // The row, id and type of the source replace the task's own before any enemy is served,
    // because `AddBuff` reads `_config` and `BuffType()`.
    _config = source->Config();
    buffID = _config->Id;
    SetBuffType(TypeOfRow(_config));
    EnemyDotBuffData data = source->BuffData();
    // The lifetime can change after a buff was added, as `ModifyBuffDuration` does, so the present
    // one is copied. A buff of 5 lengthened by 3 is passed on with 8, whatever part of it has run.
    data.Duration = source->Duration();
    // Empty when the attacker cannot provide enemy buffs, which leaves the acting unit to cast.
    const auto caster = As<IEnemyBuffProvider>(source->Attacker());
    ServeLivingEnemies(Enemy, Enemies, [&](const EnemyRef& enemy) {
        // Each enemy overwrites the result, so it tells of the last one served: added to the first
        // but refused by the second gives false. With no living enemy it keeps its old value.
        AddBuffSuccess =
            AlwaysDot ? AddBuff<EnemyAlwaysDotBuff>(enemy, data, caster) : AddBuff<EnemyDotBuff>(enemy, data, caster);
    });
    return TreeStatus::Success;
}

TreeStatus AddDotBuffTime::OnUpdate() {
    // Read first: with the time's output bound to its input, the written order would leave the damage unscaled.
    const float rate = OriginalDamage / OriginalTime;
    OutPutTime = OriginalTime + AddTime;
    // Reads the new time back from the output, so that one has to be written first.
    OutPutDamage = rate * OutPutTime;
    return TreeStatus::Success;
}

TreeStatus AddDreadBuff::OnUpdate() {
    return GiveResisted<EnemyDreadBuff>({Duration, TurnIntervalMin, TurnIntervalMax, Speed});
}

TreeStatus AddEnemyBlindBuff::OnUpdate() {
    // Overrides the type from the row, so the buff is stored as `Blind` whatever the row says. The
    // row is still needed, as `Lands` refuses without one.
    SetBuffType(EnemyBuffType::Blind);
    const EnemyBlindBuffData data{Duration, Probability, MaxSuperpositionCount};
    return Report([&](const EnemyRef& enemy) { return AddBuff(enemy, data); });
}

bool AddEnemyBlindBuff::AddBuff(const EnemyRef& enemy, const EnemyBlindBuffData& data) {
    return AddBuffBase::AddBuff<EnemyBlindBuff>(enemy, data);
}

TreeStatus AddEnemyMarkBuff::OnUpdate() {
    const EnemyMarkBuffData data{Duration, MaxSuperpositionCount};
    return Report([&](const EnemyRef& enemy) { return AddBuff(enemy, data); });
}

bool AddEnemyMarkBuff::AddBuff(const EnemyRef& enemy, const EnemyMarkBuffData& data) {
    // Adds with the unshortened duration, as the blind, max HP and madness mark tasks do;
    // resistance plays no part.
    return AddBuffBase::AddBuff<EnemyMarkBuff>(enemy, data);
}

TreeStatus AddEnemyMaxHpChangeBuff::OnUpdate() {
    const EnemyMaxHpChangeBuffData data{Duration, ChangeMaxHp};
    return Report([&](const EnemyRef& enemy) { return AddBuff(enemy, data); });
}

bool AddEnemyMaxHpChangeBuff::AddBuff(const EnemyRef& enemy, const EnemyMaxHpChangeBuffData& data) {
    return AddBuffBase::AddBuff<EnemyMaxHpChangeBuff>(enemy, data);
}

TreeStatus AddMadnessMarkBuff::OnUpdate() {
    const MadnessMarkBuffData data{Duration,
                                   MaxSuperpositionCount,
                                   MentalBreakdownBonus,
                                   Skill4VulnerableBonus,
                                   DarkStunBuffId,
                                   DarkStunChance,
                                   DarkStunDuration,
                                   EvilGodBlessingBuffId,
                                   Skill6SlowDownBuffId,
                                   Skill6SlowDownRatio,
                                   Skill6SlowDownDuration};
    return Report([&](const EnemyRef& enemy) { return AddBuff(enemy, data); });
}

bool AddMadnessMarkBuff::AddBuff(const EnemyRef& enemy, const MadnessMarkBuffData& data) {
    // `MadnessMarksOf` in the query tasks finds the mark by this class together with the type
    // `CombineHeroVulnerable`, so the row has to carry that type.
    return AddBuffBase::AddBuff<MadnessMarkBuff>(enemy, data);
}

TreeStatus AddShieldBuff::OnUpdate() {
    EnemyShieldBuffData data{Duration, ShieldValue};
    // The share is taken from `SrcEnemy`, which must then be set, and not from the enemy that gets
    // the shield, so all receive the same value. It is rounded down: 0.15 of 990 is 148.5 and
    // gives 148.
    if (IsPercentage) data.Value = Math::FloorToInt(Percentage * SrcEnemy->MaxHp());
    return Report([&](const EnemyRef& enemy) {
        // A value rounded down to 0, such as 0.1 of 9, adds no shield. The zero tests come before
        // `AddBuff`, so they cost no hit-rate roll.
        return data.Value != 0 && data.Duration != 0 && AddBuff<EnemyShieldBuff>(enemy, data);
    });
}

TreeStatus AddShieldByCasterHpBuff::OnUpdate() {
    // No hit points are read here: the percentage goes into the buff as its `Proportion`.
    const EnemyShieldByCasterHpBuffData data{Duration, Percentage};
    return Report([&](const EnemyRef& enemy) {
        return data.Proportion != 0 && data.Duration != 0 && AddBuff<EnemyShieldByCasterHpBuff>(enemy, data);
    });
}

TreeStatus AddTauntBuff::OnUpdate() {
    const EnemyTauntBuffData data{Duration, Speed, BackSpeed, FarFromCenter, TauntGameObject};
    const List<EnemyBuffType> forbidden = ItemsOf(ForbbidenBuffTypes);
    return Report([&](const EnemyRef& enemy) {
        // Tested before `AddResistedBuff`, so an enemy kept from the taunt by another buff does
        // not have its resistance worn down. An empty list forbids nothing.
        return !forbidden.Any([&](EnemyBuffType type) { return enemy->BuffSet()->HasBuffType(type); }) &&
               AddResistedBuff<EnemyTauntBuff>(enemy, data);
    });
}

TreeStatus AddTriggerBuff::OnUpdate() {
    return GiveResisted<EnemyTriggerBuff>({Key, Duration, TriggerOnDeath, TriggerOnBuffFinish, KeyUpdate, UpdateTime});
}

}  // namespace App::GamePlay::Behaviors
