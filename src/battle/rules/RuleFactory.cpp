// Which class a rule type makes, and how it reads its row.
#include "battle/rules/RuleCenter.h"

#include "battle/rules/EnemyRules.h"
#include "battle/rules/FightStartRules.h"
#include "battle/rules/GameStartRules.h"
#include "battle/rules/HeroRules.h"
#include "battle/rules/KillRules.h"
#include "battle/rules/LordRules.h"
#include "battle/rules/SkillRules.h"
#include "battle/rules/UpgradeRules.h"

namespace App::GamePlay::Rules {

namespace {

using Field = Buff::HeroAttributeField;

/// The values of a rule row. An extra value that is missing reads 0 and marks the row.
struct Row {
    // For the types whose value is a number of things, such as heroes to pick. The types that take
    // a ratio or a probability read Value itself.
    int Count() const { return Math::ToInt(Value); }
    // Not const, because a failed read leaves its mark. With the extra values {5}, Extra(0) gives
    // 5, while Extra(1) gives 0 and sets IsShort. The 0 only lets the running case finish its
    // constructor call; CreateRule then drops the rule that was built from it.
    float Extra(int index) {
        if (ExtraValues.HasIndex(index)) return ExtraValues[index];
        IsShort = true;
        return 0;
    }
    // Goes through Extra, so a missing entry marks the row here too.
    int Whole(int index) { return Math::ToInt(Extra(index)); }
    // The cast is not checked against the enumerators: a number in the row that matches none of
    // them goes on to the rule as it is.
    template <class Enum>
    Enum As(int index) {
        return static_cast<Enum>(Whole(index));
    }

    // What it means depends on the type: a Camp for some rules, the id of a skill value row for
    // GameStartExtraSkill, and nothing for the types whose case does not read it.
    int Param;
    float Value;
    // A reference, not a copy. The caller's list must outlive the Row, which holds as CreateRule
    // keeps its Row as a local. A rule that needs the list later must not rely on this reference.
    const List<float>& ExtraValues;
    // Set by Extra and not reset by any member, so one missing entry condemns the row however many
    // other reads succeed. CreateRule looks at it after each group.
    bool IsShort = false;
};

// Many types here share one class and differ only in the field they hand it. RuleCenter stores the
// type on the rule afterwards, so GetRule can still tell them apart.
Ref<RuleBase> CreateHeroRule(RuleType type, Row& row) {
    switch (type) {
        // The general form: the row names the field in extra value 0. The cases below that fix the
        // field in code need no extra values.
        case RuleType::HeroAttributeModifer:
            return New<HeroAttributeModifyRule>(row.Param, row.Value, row.As<Field>(0));
        case RuleType::HeroAttackDamageModifier:
            return New<HeroAttributeModifyRule>(row.Param, row.Value, Field::AttackDamageAddedRatio);
        case RuleType::HeroAttackSpeedModifier:
            return New<HeroAttributeModifyRule>(row.Param, row.Value, Field::AttackSpeedAddedRatio);
        case RuleType::HeroCriticalRatioModifier:
            return New<HeroAttributeModifyRule>(row.Param, row.Value, Field::CriticalAddedRatio);
        case RuleType::HeroCriticalDamageModifier:
            return New<HeroAttributeModifyRule>(row.Param, row.Value, Field::CriticalDamageAddedRatio);
        case RuleType::HeroDamageToNormalEnemy:
            return New<HeroAttributeModifyRule>(row.Param, row.Value, Field::DamageToNormalEnemy);
        case RuleType::HeroDamageToEliteEnemy:
            return New<HeroAttributeModifyRule>(row.Param, row.Value, Field::DamageToBossEnemy);
        case RuleType::HeroAttackDamageModifierByAppear:
            return New<HeroAttributeModifyByAppearRule>(row.Param, row.Value, Field::AttackDamageAddedRatio);
        case RuleType::HeroAttackSpeedModifierByAppear:
            return New<HeroAttributeModifyByAppearRule>(row.Param, row.Value, Field::AttackSpeedAddedRatio);
        case RuleType::HeroCriticalRatioModifierByAppear:
            return New<HeroAttributeModifyByAppearRule>(row.Param, row.Value, Field::CriticalAddedRatio);
        case RuleType::HeroCriticalDamageModifierByAppear:
            return New<HeroAttributeModifyByAppearRule>(row.Param, row.Value, Field::CriticalDamageAddedRatio);
        // The whole list is passed on, rounded, without a call to Extra. A row of any length is
        // therefore accepted here, even an empty one.
        case RuleType::HeroAttackDamageModifierByHeroID:
            return New<HeroAttributeModifyByHeroIDRule>(row.Param, row.Value, row.ExtraValues.Select(Math::RoundToInt));
        case RuleType::TopGradeHeroAttributeModifier:
            return New<TopGradeHeroAttributeModifyRule>(row.Param, row.Value, row.As<Field>(0));
        case RuleType::BuffTowerHpCondition:
            // Needs two extra values, the field and then a number. The reads are arguments of one
            // call, so their order is not fixed; that does no harm, as each names its own index
            // and can only set the same flag.
            return New<TowerHpConditionAttributeRule>(row.Param, row.Value, row.As<Field>(0), row.Extra(1));
        case RuleType::BuffEnemyHpCondition:
            return New<EnemyHpConditionAttributeRule>(row.Param, row.Value, row.As<Field>(0), row.Extra(1),
                                                      row.Whole(2));
        case RuleType::HeroAddTransferBuff:
            // The rule reads its six entries itself; a shorter row is refused here like any other.
            row.Extra(5);
            // Extra(5) is called for its mark alone. With five entries, at indexes 0 to 4, it sets
            // IsShort, the null returned here keeps the rule from being constructed on too short a
            // list, and CreateRule writes the report.
            return row.IsShort ? nullptr : New<HeroAddTransferBuffRule>(row.Param, row.Count(), row.ExtraValues);
        case RuleType::HeroAttackDamageModifierOnTransferEnd:
            return New<HeroAttributeModifyOnTransferEndRule>(row.Param, row.Value, Field::AttackDamageAddedRatio);
        // Mind the order: the field is at index 1 here, after a plain number, while the other
        // cases that read a field have it at index 0.
        case RuleType::HeroAttributeModifyByHeroCountOnBeforeFightStart:
            return New<HeroAttributeModifyByHeroCountRule>(row.Param, row.Value, row.Extra(0), row.As<Field>(1));
        // Null means that the type is not one of this group, and CreateRule goes on to the next
        // function.
        default: return nullptr;
    }
}

Ref<RuleBase> CreateEnemyRule(RuleType type, Row& row) {
    switch (type) {
        case RuleType::EnemyHealthModifer: return New<CreatedEnemyHealthModifyRule>(row.Param, row.Value);
        case RuleType::EnemySpeedModifier: return New<CreatedEnemySpeedModifyRule>(row.Param, row.Value);
        case RuleType::EnemyAttackModifier: return New<CreateEnemyAttackModifyRule>(row.Param, row.Value);
        case RuleType::EnemySpeedModifierByAppear: return New<EnemySpeedModifierByAppearRule>(row.Param, row.Value);
        case RuleType::TargetGameEnemySpeedModifierByAppear:
            return New<TargetGameEnemySpeedModifierByAppearRule>(row.Param, row.Value);
        case RuleType::EnemyAttribute: return New<CreatedEnemyChangeAttributeRule>(row.Param, row.Value, row.Whole(0));
        // Four extra values are needed, as the highest index read is 3. The type below reads up to
        // index 4 and needs five.
        case RuleType::EnemyDamageAddAttributeBuffToEnemy:
            return New<EnemyDamageAddAttributeBuffRule>(row.Param, row.Value, row.Whole(0), row.Extra(1), row.Whole(2),
                                                        row.Whole(3));
        case RuleType::EnemyDamageAddDotBuffToEnemy:
            return New<EnemyDamageAddDotBuffRule>(row.Param, row.Count(), row.Extra(0), row.Extra(1), row.Whole(2),
                                                  row.Whole(3), row.Whole(4));
        // Param is a camp here, not a filter of enemies or heroes.
        case RuleType::AddEnemyAfterKillEnemy:
            return New<AddEnemyAfterKillEnemyRule>(static_cast<Camp>(row.Param), row.Count(), row.Whole(0),
                                                   row.Whole(1));
        case RuleType::EnemyDeadAddAddShieldBuffToHero:
            return New<EnemyDeadAddShieldBuffToHeroRule>(row.Param, row.Count(), row.Extra(0), row.Extra(1));
        // The extra value goes first and the row's main value second, here and in the next case.
        // Both are ints, so swapping them would still compile.
        case RuleType::KillEnemyAddLordEnergy: return New<KillEnemyAddLordEnergyRule>(row.Whole(0), row.Count());
        case RuleType::KillEnemyHealTower: return New<KillEnemyHealTowerRule>(row.Whole(0), row.Count());
        case RuleType::LordKillEnemyRandomAddEnergy:
            return New<LordKillEnemyRandomAddEnergyRule>(row.Value, row.Whole(0));
        case RuleType::EnterFinalBattle: return New<GameFinalBattleRule>(row.Param);
        // The extra values go in as a list of any length, with no check that there are any.
        case RuleType::EnemyDeadHealHeroHp:
            return New<EnemyDeadHealHeroHpRule>(row.Param, row.ExtraValues.Select(Math::ToInt), row.Value);
        default: return nullptr;
    }
}

Ref<RuleBase> CreateStartRule(RuleType type, Row& row) {
    switch (type) {
        // Param is the id of the skill value row to learn, and the value is passed on with its
        // fraction.
        case RuleType::GameStartExtraSkill: return New<GameStartExtraSkillRule>(row.Param, row.Value);
        case RuleType::GameExtraRefresh: return New<GameSkillFreeRefreshRule>(row.Count());
        case RuleType::GameStartCreateBox:
            return New<GameStartCreateBoxRule>(row.Param, row.Count(), row.ExtraValues.Select(Math::ToInt));
        // Param is the number of a skill field, and the value says how many heroes are drawn.
        case RuleType::GameStartHeroTurning: return New<GameStartHeroTurning>(row.Param, row.Count());
        case RuleType::GameStartCancelGold: return New<GameStartCancelGold>(row.Param, row.Count());
        case RuleType::GameStartStepAdded: return New<GameStepAddedRule>(row.Count());
        // The field comes from extra value 0; Param is not read.
        case RuleType::GameStartAttributeGlobalSkillField:
            return New<GameStartGlobalSkillFieldRule>(row.Whole(0), row.Value);
        case RuleType::TowerInitialHpAddRatioRule: return New<TowerInitialHpAddRatioRule>(row.Value);
        case RuleType::ChangeLowestHeroToCoin: return New<ChangeLowestHeroToCoinRule>(row.Param, row.Count());
        // The value passes through int on its way to a float parameter, so only a whole number
        // reaches the rule.
        case RuleType::EnemyDeadExperienceAddedRatio:
            return New<ExperienceAddedRatioRule>(static_cast<float>(row.Count()));
        // This rule and the next two take nothing from the row: its parameter, value and extra
        // values have no effect.
        case RuleType::GameStartAddHeroAllSkillsRule: return New<GameStartAddHeroAllSkillsRule>();
        case RuleType::GameStartAddGuardianHeroSkillsRule: return New<GameStartAddGuardianHeroSkillsRule>();
        case RuleType::GameStartAddAllGlobalSkillsRule: return New<GameStartAddAllGlobalSkillsRule>();
        default: return nullptr;
    }
}

Ref<RuleBase> CreateBoardRule(RuleType type, Row& row) {
    switch (type) {
        // Everything comes from the extra values: with {3, 2, 1}, two heroes drawn from the four
        // highest are raised, and 1 is passed on as the upgrade. The row's main value is not read.
        case RuleType::TopGradeHeroesUp: return New<TopGradeHeroesUpRule>(row.Whole(0), row.Whole(1), row.Whole(2));
        // The value is the number of heroes and extra value 0 the change of grade, which may also
        // be zero or negative: the rule picks its candidates by the sign.
        case RuleType::RandomUpgradeHeroInBeforeFightStart:
            return New<RandomUpgradeHeroOnBeforeFightStartRule>(static_cast<Camp>(row.Param), row.Count(),
                                                                row.Whole(0));
        case RuleType::RandomUpgradeToOtherHeroBeforeFightStart:
            return New<RandomUpgradeToOtherHeroBeforeFightStartRule>(static_cast<Camp>(row.Param), row.Count(),
                                                                     row.Whole(0));
        case RuleType::RandomRemoveHeroInBeforeFightStart:
            return New<RandomRemoveHeroOnBeforeFightStartRule>(static_cast<Camp>(row.Param), row.Count());
        // The value is the number of heroes and extra value 0 the number of days, in that order.
        case RuleType::RandomUpgradeHeroOnPassDay:
            return New<RandomUpgradeHeroOnPassDayRule>(row.Count(), row.Whole(0));
        // The other way round from the case above: the change of grade, from extra value 0, comes
        // first and the number of heroes second. Both are ints, so the compiler would not notice a
        // mix-up.
        case RuleType::RandomUpgradeHeroOnGameRevived:
            return New<RandomUpgradeHeroOnGameRevivedRule>(row.Whole(0), row.Count());
        case RuleType::GameStepAddedOnTransferEnd: return New<GameStepAddedOnTransferEndRule>(row.Count());
        case RuleType::RandomUpgradeTargetAttributeHeroOnPassDay:
            return New<RandomUpgradeTargetAttributeHeroOnPassDayRule>(row.Param, row.Count(), row.Whole(0));
        case RuleType::ProbabilityHeroUpgradeDuringQuadMerge:
            return New<ProbabilityHeroUpgradeDuringQuadMergeRule>(row.Value);
        case RuleType::AddShieldBuffToRandomHeroOnFightStart:
            return New<AddShieldBuffToRandomHeroOnFightStartRule>(row.Param, row.Count(), row.Extra(0), row.Extra(1));
        case RuleType::ChangeMaxGradeHeroIdToOtherBeforeFightStart:
            return New<ChangeMaxGradeHeroIdToOtherBeforeFightStartRule>(row.Count());
        case RuleType::ReduceTowerHpBeforeFightStart: return New<ReduceTowerHpBeforeFightStartRule>(row.Value);
        default: return nullptr;
    }
}

Ref<RuleBase> CreateLordRule(RuleType type, Row& row) {
    switch (type) {
        case RuleType::GameStartLordEnergyAdd: return New<GameStartLordEnergyAddRule>(row.Count());
        case RuleType::LordDamageModifyBySameAttrHero:
            return New<LordAttributeModifyBySameAttrHeroRule>(row.Value, LordAttributeField::DamageRatio);
        case RuleType::LordHpRatioModifyBySameAttrHero: return New<LordHpRatioAddBySameAttrHeroRule>(row.Value);
        // Both types read the field from extra value 0, so a LordDamageRatioAdded row must name
        // its field as well; the type alone does not choose it.
        case RuleType::LordDamageRatioAdded:
        case RuleType::LordAttributeModify:
            return New<LordAttributeModifyRule>(row.Value, row.As<LordAttributeField>(0));
        // The three extra values are a plain number, the hero field and the buff type, at indexes
        // 0, 1 and 2.
        case RuleType::LordReleaseSkillAddHeroAttributeBuff:
            return New<LordReleaseSkillAddHeroAttributeBuffRule>(static_cast<float>(row.Count()), row.Extra(0),
                                                                 row.As<Field>(1), row.As<Buff::HeroBuffType>(2));
        default: return nullptr;
    }
}

}  // namespace

// Offers the type to each group in turn until one makes a rule. A type should have its case in one
// group only, since the earlier group would win. An unknown type passes through all five and ends
// as null without a report; a short row ends as null with one.
Ref<RuleBase> RuleFactory::CreateRule(int type, int typeParam, float value, const List<float>& extraValues) {
    Row row{typeParam, value, extraValues};
    // The loop runs over a list of function pointers, which can be deduced only while all five
    // functions have the same signature.
    for (const auto create : {CreateHeroRule, CreateEnemyRule, CreateStartRule, CreateBoardRule, CreateLordRule}) {
        const auto rule = create(static_cast<RuleType>(type), row);
        // Tested before the rule itself, because a short row has usually still made one, with
        // zeros in place of the missing values. For EnemyAttribute without extra values, Whole(0)
        // gives 0 and a rule exists, but it is dropped here and the log says that more than 0 are
        // needed.
        if (row.IsShort) {
            Log::Error(Format("A rule of type {0} needs more than {1} extra values", type, extraValues.Count()));
            // The mark stays on the row, so going on would report the same row again after each
            // remaining group.
            break;
        }
        if (rule) return rule;
    }
    return nullptr;
}

}  // namespace App::GamePlay::Rules
