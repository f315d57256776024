// The defaults of the condition, buff, setter and utility tasks, which tree files rely on when they leave a
// parameter out.
#include "engine/behaviour/TreeTask.h"
#include "engine/reflect/TypeOf.h"
#include "gmock/gmock.h"
#include "tests/support/Content.h"

using namespace Engine;

namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

// Pairs a task name with the parameters that do not start at zero. The test also checks every
// public parameter that is not listed, so an entry with an empty list is a full claim: nothing in
// that task starts at anything but zero. The texts are written as a tree file would write them and
// are parsed by the type of the field.
struct TaskDefaults {
    std::string Task;
    /// Every other parameter starts at zero, false, none or empty.
    Values Defaults;
};

// Takes the first list by value, so the shared constants handed in stay as they are. Entries are
// appended and never replaced: a name found in both lists would be checked against both texts, and
// one of them would fail if they differ. To override a shared default, leave it out of the shared
// list.
Values Join(Values first, const Values& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// What the tasks that put a buff on heroes share.
const Values HeroBuff = {{"DistinctID", "0"}, {"EffectColor", "white"}};
// Built from HeroBuff while the program starts. Objects at namespace scope in one file are
// initialised in the order they are written, so HeroBuff has to stay above this line, and both
// have to stay above Tasks, which copies them.
const Values HeroBuffOrSelf = Join(HeroBuff, {{"HeroNullAddSelf", "true"}});

// One row for each task under test. Parameter names must match the fields letter for letter, which
// is why both "Type" and "type" occur, and "condition" is in lower case. A task name that no tree
// task bears, or a parameter that is not a public field, stops the test instead of being passed
// over. A task that is not in the table is not checked here.
const std::vector<TaskDefaults> Tasks = {
    // Putting buffs on enemies.
    {"AddAttributeBuff", {}},
    {"AddBoostDotBuff", {}},
    {"AddChaosBuff", {{"AngularSpeed", "5"}}},
    {"AddCombineEnemyAttributeBuff", {}},
    {"AddDiffusibleExplosiveCurseBuff", {}},
    {"AddDotBuff", {}},
    {"AddDotBuffExtern", {}},
    {"AddDotBuffTime", {}},
    {"AddDreadBuff", {{"Speed", "1"}}},
    {"AddEnemyBlindBuff", {}},
    {"AddEnemyMarkBuff", {}},
    {"AddEnemyMaxHpChangeBuff", {}},
    {"AddMadnessMarkBuff", {}},
    {"AddShieldBuff", {}},
    {"AddShieldByCasterHpBuff", {}},
    {"AddTauntBuff", {{"Speed", "1"}, {"BackSpeed", "1"}, {"FarFromCenter", "0.5"}}},
    {"AddTriggerBuff", {{"TriggerOnBuffFinish", "true"}}},
    {"SuperpositionDotBuff", {}},
    {"AddAssignHeroAttributeBuff", {}},
    {"AddCombineHeroAttributeBuff", {}},
    {"AddSingleHeroAttribute", {}},
    // The battle and its tower.
    {"AddGameAttributeBuff", {{"EffectColor", "white"}}},
    {"AddInvincibleCountTowerShield", {}},
    {"AddPushForceTowerShield", {}},
    {"AddTaraTowerExtraShield", {}},
    {"AddTowerCountShield", {}},
    {"AddTowerExtraShield", {}},
    {"AddTowerTempMaxHp", {{"TargetGame", "Self"}}},
    // Waiting for events.
    {"OnEnemyDead", {}},
    {"OnEnemyDeadInBuff", {}},
    {"OnEnemyDeadInCircle", {{"Radius", "1"}}},
    {"OnEnemyDeadWithBuff", {}},
    {"OnEnemyDeadWithHeroInfo", {}},
    {"OnEnemyKilledBySelfHero", {}},
    {"OnHeroDamaged", {{"Filter", "None"}}},
    {"OnHeroDeadInCircle", {{"Radius", "1"}}},
    {"OnHeroDeadWithCustomerBuff", {}},
    {"OnHeroDeadWithTargetBuff", {{"GameFlag", "Self"}}},
    {"HasBehaviorEvent", {{"BehaviorEvent", "DeadOnDread"}}},
    {"SendEventToMany", {}},
    // Units and objects.
    {"IsHeroEqual", {}},
    {"IsHeroIdEqual", {}},
    {"IsHeroInCamp", {}},
    {"IsHeroTopGrade", {}},
    {"IsHeroValid", {}},
    {"HasHeroBuff", {}},
    {"IsFightElementEqualSelf", {}},
    {"IsEnemyEqual", {}},
    {"IsEnemyValid", {}},
    {"IsEnemyBoss", {}},
    {"CheckEnemyHasBuffs", {{"Type", "One"}}},
    {"EnemyHpCondition", {{"condition", "GreaterThan"}}},
    {"ElementEnteredTrigger2D", {{"TargetGame", "Self"}}},
    {"EnemyEnteredTrigger2D", {}},
    {"HasTag", {}},
    {"IsGameObjectNull", {}},
    {"IsProjecticalMoveEnd", {}},
    {"CheckTargetDistance", {{"Type", "xAxis"}}},
    {"CheckHeroInBorder", {{"type", "XAxis"}}},
    {"IsEnemyInBoardRect", {{"GameFlag", "Self"}}},
    {"IsIndexInBoard", {{"GameFlag", "Self"}}},
    // The battle as a whole.
    {"HasHero", {}},
    {"HasRivalGame", {}},
    {"IsGameOnFighting", {{"TargetGame", "Self"}}},
    {"IsGameReverseY", {}},
    {"IsOnPVP", {}},
    {"IsRival", {}},
    {"IsLordInCamp", {{"GameFlag", "Self"}}},
    {"IsDayCooldownReady", {}},
    {"OnKilledAnEnemy", {}},
    {"OnTowerBeAttacked", {}},
    {"OnTowerBeHit", {}},
    {"OnTowerHpCompared", {{"operation", "LessThan"}}},
    {"OnTowerShieldCompared", {{"operation", "LessThan"}}},
    {"SkillFieldComparison", {{"operation", "LessThan"}}},
    // Putting buffs on heroes.
    {"AddHeroAttributeBuff", HeroBuffOrSelf},
    {"AddHeroCustomAttributeBuff", Join(HeroBuffOrSelf, {{"CustomField", "1"}})},
    {"AddHeroStepBuff", Join(HeroBuff, {{"EffectColorTransfer", "white"}})},
    {"AddHeroMadnessMarkBuff", Join(HeroBuffOrSelf, {{"StackCount", "1"}})},
    {"AddHeroAttributeVulnerableBuff", HeroBuffOrSelf},
    {"AddHeroDebuffVulnerableBuff", HeroBuffOrSelf},
    {"AddHeroIDVulnerableBuff", HeroBuffOrSelf},
    {"AddHeroMaxHpChangeBuff", HeroBuff},
    {"AddHeroGradeChangeBuff", HeroBuffOrSelf},
    {"AddHeroPromotionBuff", HeroBuff},
    {"AddHeroRenderBuff", HeroBuffOrSelf},
    {"AddHeroShieldBuff", HeroBuffOrSelf},
    {"AddHeroShieldControlBuff", HeroBuffOrSelf},
    {"AddHeroShieldStunBuff", HeroBuffOrSelf},
    {"AddHeroProbabilityShieldBuff", HeroBuffOrSelf},
    {"AddHeroShieldHpBuff", HeroBuffOrSelf},
    {"AddHeroShieldHpDecayBuff", HeroBuffOrSelf},
    {"AddHeroAttributeShieldHpBuff", HeroBuffOrSelf},
    {"AddDiffusibleHeroShieldBuff", HeroBuffOrSelf},
    {"AddNephthysShieldBuff", HeroBuff},
    {"AddHeroStunBuff", Join(HeroBuffOrSelf, {{"HeroColor", "white"}})},
    {"AddHeroSilenceBuff", HeroBuffOrSelf},
    {"AddHeroBlindBuff", Join(HeroBuffOrSelf, {{"MissRatio", "1"}})},
    {"AddHeroInvincibleBuff", HeroBuffOrSelf},
    {"AddDiffusibleHeroRenderCurseBuff", HeroBuff},
    {"AddHeroDotBuff", HeroBuff},
    {"AddHeroDelayDamageBuff", HeroBuff},
    {"AddHeroHurtListenerBuff", Join(HeroBuffOrSelf, {{"AttackerType", "Hero"}})},
    {"AddHeroHealUponKillBuff", HeroBuff},
    {"AddHeroTriggerBuff", HeroBuff},
    // Reading and purging the buffs of heroes.
    {"AddHeroAttributeBuffDuration", {}},
    {"ChangeHeroBuffAttribute", {}},
    {"CountAndClearHeroMadnessMark", {{"ClearAfterCount", "true"}, {"VfxDuration", "1"}}},
    {"GetHeroBuffCount", {}},
    {"GetHeroBuffSuperposition", {}},
    {"GetHeroCustomAttributeBuffValue", {}},
    {"GetHeroShieldHPBuffValue", {}},
    {"HeroHasBuffType", {}},
    {"RemoveHeroBuff", {}},
    {"RemoveHeroBuffByProviderType", {}},
    {"RemoveHeroBuffByType", {}},
    {"RemoveHeroBuffMultiple", {}},
    // Reading and changing the buffs of enemies.
    {"EnemyHasBuff", {}},
    {"EnemyHasBuffByCaster", {}},
    {"HasBuffDistinctByID", {}},
    {"HasBuffType", {}},
    {"HasBuffButExpectType", {}},
    {"HasBuffTypes", {}},
    {"GetAttributeBuffLevel", {}},
    {"GetBuffLevelCount", {}},
    {"GetEnemyDotBuffSuperposition", {}},
    {"GetEnemyBuffCount", {}},
    {"GetEnemyBuffDuration", {}},
    {"GetEnemyBuffResistantDuration", {}},
    {"GetEnemyDotBuffInfo", {}},
    {"GetEnemyDotCount", {}},
    {"GetMadnessMarkStack", {}},
    {"CountAndClearMadnessMark", {{"ClearAfterCount", "true"}, {"VfxDuration", "1"}}},
    {"GetBoardBuffCount", {}},
    {"EnemiesOperationByBuffId", {{"OperationType", "Inclusive"}}},
    {"EnemiesOperationByBuffType", {{"OperationType", "Inclusive"}}},
    {"GetEnemyListHasBuff", {}},
    {"ModifyBuffDuration", {}},
    {"RefreshBuffDuration", {}},
    {"RemoveEnemyBuff", {}},
    // Setters.
    {"SetFireOutAutoMove", {}},
    {"SetFireOutAutoMoveDistance", {}},
    {"SetFireOutVelocity", {}},
    {"SetFireOutCircleMove", {}},
    {"SetFireOutFollowTarget", {}},
    {"SetFireOutLinearFollowTarget", {}},
    {"SetFireOutMoveToTarget", {}},
    {"SetFireOutMoveToTargetValue", {}},
    {"SetFireOutPingPongMove", {}},
    {"SetFireOutProjecticalTarget", {}},
    {"SetCloseToTargetEnemy", {}},
    {"SetEnemyMovePosToPos", {}},
    {"SetActive", {}},
    {"SetChildActive", {}},
    {"SetComponentEnable", {}},
    {"SetEnemy", {}},
    {"SetGameIntRecord", {}},
    {"SetCurrentDayInRecord", {}},
    {"SetShootBulletCount", {}},
    {"SetVariable", {}},
    {"ShowTips", {}},
    // Bars, effect controllers and other tools.
    {"AddProgressBar", {{"MaxValue", "1"}}},
    {"SetProgressBarValue", {{"MaxValue", "1"}}},
    {"AddSkillStatusBar", {}},
    {"SetSkillStatusBarValue", {}},
    {"AddVFXController", {}},
    {"AddVFXControllerMulti", {}},
    {"GetVFXController", {}},
    {"SetVFXControllerProgress", {}},
    {"SetVFXControllerValue", {}},
    {"GetBoomVFXController", {}},
    {"PlayBoomVFX", {}},
    {"GetBehaviorVariable", {}},
    {"SetBehaviorVariable", {}},
    {"AdjustPVPPosition", {}},
    {"GetRandomPosition", {{"Width", "6"}, {"Height", "10"}}},
    {"GetRandomPositionInCircle", {}},
    {"GetRowCount", {{"TargetGame", "Self"}}},
    {"AddPercent", {{"Type", "Increase"}}},
    {"AddOneFrameTime", {}},
    {"GetOneFrameTime", {}},
    {"ChangeHeroMaxHp", {}},
    {"ElementList2GameObjectList", {}},
    {"ElementComparition", {}},
    {"GetGlobalGameObject", {}},
    {"AddRule", {}},
};

const Type& SharedBaseType() {
    return TypeOf<Trees::SharedBase>();
}

/// The value that a parameter holds by itself, or the plain field.
ValueRef OwnValueOf(ValueRef field) {
    const Type& type = field.GetType();
    // A parameter declared as a plain number, flag or enumeration is its own value. Only the
    // shared kinds, which can also be bound to a variable of the tree, wrap it one level deeper.
    if (!type.IsA(SharedBaseType())) return field;
    // The inner field is found by its name through reflection, so renaming it in the shared types
    // breaks this lookup without a compile error. A shared type that has no such field yields an
    // empty reference. The plain Trees::SharedVariable is told apart by the caller in the zero
    // check, before it gets here.
    const Field* own = type.FindField("_own");
    return own ? own->Of(field) : ValueRef();
}

/// Whether `value` reads as `text`, a number, a name of its enumeration, "true" or "false", or "white".
bool Reads(ValueRef value, const std::string& text) {
    // Colours are compared by hand and "white" is the one name known. Any other text makes a
    // colour field fail, so a task with a different default colour needs a further case here.
    if (value.GetType() == TypeOf<Color>()) return text == "white" && value.As<Color>() == Color::White;
    // The expected value takes the type of the field and parses the text as that type. So "1"
    // becomes an integer for an integer field and a floating-point number for a ratio, and
    // "GreaterThan" is looked up in the enumeration of that very field. The table therefore needs
    // no types of its own.
    Value expected(value.GetType());
    expected.SetFromText(text);
    return value.Equals(expected);
}

// Compares with a newly made value of the same type, so one check serves numbers, flags,
// enumerations and texts alike: zero is whatever an untouched value of that type holds.
bool IsZero(ValueRef value) {
    return value.Equals(Value(value.GetType()));
}

// Walks the fields that the type reports and takes the first public one with exactly this name. A
// private field with that name is ignored, and the caller turns the null answer into a failure
// that names the parameter.
const Field* ParameterOf(const Type& task, const std::string& name) {
    for (const Field* field : task.Fields()) {
        if (field->IsPublic() && field->Name() == name) return field;
    }
    return nullptr;
}

// Checks each task in two passes. The first goes from the table to the fields and proves the
// listed defaults; the second goes from the fields to the table and proves that everything else is
// zero. Neither is enough alone: the first would miss a new parameter with a default, the second
// skips the listed ones.
TEST(ConditionAndBuffTaskDefaultsTest, EachParameterStartsAtTheDefaultOfItsTask) {
    for (const auto& [name, defaults] : Tasks) {
        SCOPED_TRACE(name);
        const Type* task = FindType(name, &TypeOf<Trees::TreeTask>());
        // An assertion ends the whole test and not just this row, so the rows after a bad name are
        // not tried. It has to, because the next line creates an object through this pointer.
        ASSERT_TRUE(task && !task->IsAbstract());
        // The object comes straight from its type and no tree file is read, so the fields show
        // what construction alone leaves in them.
        const Ref<Object> made = task->NewObject();

        for (const auto& [parameter, text] : defaults) {
            const Field* field = ParameterOf(*task, parameter);
            ASSERT_TRUE(field) << parameter;
            // An expectation, unlike the assertion above it, lets the loop go on, so one run
            // reports all wrong defaults of a task.
            EXPECT_TRUE(Reads(OwnValueOf(field->Of(*made)), text)) << parameter << " is not " << text;
        }
        // Because this pass starts from the fields, a parameter that is added to a task with a
        // default other than zero fails here until the table lists it.
        for (const Field* field : task->Fields()) {
            const bool listed =
                std::ranges::any_of(defaults, [&](const auto& entry) { return entry.first == field->Name(); });
            // Three kinds are left out: fields that are not public and so are no parameters,
            // fields declared by a type of the engine, whose defaults are not the concern of this
            // table, and listed ones, which the first pass has compared. Owner is the declaring
            // type, so parameters inherited from a base within the battle code are still checked.
            if (!field->IsPublic() || field->Owner().FullName().starts_with("Engine::") || listed) continue;
            const ValueRef value = field->Of(*made);
            // A variable without a fixed type has no zero to compare with. Its default is to hold
            // nothing at all, so it is asked whether it is set.
            if (field->GetType() == TypeOf<Trees::SharedVariable>()) {
                EXPECT_FALSE(value.As<Trees::SharedVariable>().IsSet()) << field->Name();
            } else {
                EXPECT_TRUE(IsZero(OwnValueOf(value))) << field->Name() << " is not zero";
            }
        }
    }
}

// A base exists for other tasks to derive from, and a tree file that names one must be turned down
// when it is packed. A new shared base belongs in this list.
TEST(ConditionAndBuffTaskDefaultsTest, TheBasesThatTasksShareCannotBeNamedInATree) {
    for (const std::string base :
         {"ElementAction", "ElementConditional", "EnemyConditional", "AddBuffBase", "EnemyBuffTask", "EnemyMarkerTask",
          "HeroBuffTask", "HeroBuffQueryTask", "EventConditional", "BattleConditional", "DropConditional",
          "TriggerConditional", "FireOutSetter", "AddVisualTask"}) {
        // The tree file is a single task without parameters, such as "ElementAction: {}", so the
        // name itself is the only thing that can be objected to.
        const List<std::string> errors = ContentTest::PackErrors({{"ai/Base.tree.yaml", base + ": {}"}});
        // Exactly one error is wanted: none would mean the base was accepted, and more would mean
        // that the refusal drags further messages behind it. It is an assertion because the next
        // line reads the first entry.
        ASSERT_EQ(errors.Count(), 1) << base;
        EXPECT_THAT(errors[0], testing::HasSubstr("only a base")) << base;
    }
}

}  // namespace
