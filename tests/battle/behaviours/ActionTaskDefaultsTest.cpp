// The defaults of the searches, getters, operators and actions, which tree files rely on when they leave a parameter
// out.
#include "engine/behaviour/TreeTask.h"
#include "engine/reflect/TypeOf.h"
#include "gtest/gtest.h"

using namespace Engine;

namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

// Checks the values that tree tasks hold right after they are made, before a tree file sets
// anything. The table names each task with only those parameters that do not start at zero. The
// test finds the task's type by reflection, makes one object of it and passes over its fields
// twice: first the listed ones, compared with their text, then the remaining public ones, which
// must be zero or unset. A new non-zero default therefore fails until its row lists it, and so
// does a row whose parameter was renamed.
struct TaskDefaults {
    // The name under which reflection finds the type, which is the same name that a tree file
    // writes. It must match letter for letter.
    std::string Task;
    /// Every other parameter starts at zero, false, none or empty.
    Values Defaults;
};

// Rows share these lists when their only default is the same. The value is the name of an
// enumeration member, which Reads turns into the type of the field.
const Values OwnBattle = {{"TargetGame", "Self"}};
// The same value as OwnBattle under another parameter name. The two cannot be exchanged, since a
// row with the wrong one finds no such field and stops the test.
const Values OwnSearch = {{"GameFlag", "Self"}};
const Values Hit = {{"DamageCoefficient", "1"}};
// The spelling is that of the field itself. ParameterOf compares whole names, so a corrected
// spelling here would find nothing.
const Values ByCoefficient = {{"Coeffecient", "1"}};
// Listed because -1 is not the zero that unlisted parameters are held to; 0 would be the first
// place of a list.
const Values UnitList = {{"Index", "-1"}};
// The lower case is part of the names. The fixed wait and both ends of the random one start at 1.
const Values Wait = {{"waitTime", "1"}, {"randomWaitMin", "1"}, {"randomWaitMax", "1"}};
const Values Scaled = {{"ScaleX", "1"}, {"ScaleY", "1"}, {"ScaleZ", "1"}};

// An empty list is a claim too: it says that the second pass may find nothing but zero, false,
// none or empty in the task's own public fields. A task that is not in the table is not checked at
// all.
const std::vector<TaskDefaults> Tasks = {
    // Hurting.
    {"DamageEnemies", {{"DamageCoefficient", "1"}, {"Color", "white"}}},
    {"DamageHeroes", Hit},
    {"DamageHeroesPure", Hit},
    {"LordDamageEnemies", Hit},
    {"DamageTower", OwnBattle},
    // Finding heroes.
    {"FindTargetHeroInSquare", {}},
    {"CommonFindHeroInRectangle", OwnBattle},
    {"EnemyFindHeroInRectangle", OwnBattle},
    {"FireOutFindHeroInRectangle", OwnBattle},
    {"FindHeroInRectangle", OwnBattle},
    {"FindHeroInCross", OwnBattle},
    {"ElementFindHeroInRectangle", OwnBattle},
    {"EnemyFindHeroInCircle", OwnBattle},
    {"EnemyFindHeroInCircleInclude", {}},
    {"FindHeroInCircle", OwnBattle},
    {"FindHeroAll", OwnBattle},
    {"FindHeroAllByID", {}},
    {"FindHeroInCustomerBuff", OwnBattle},
    {"FindHeroInGlobal", OwnBattle},
    {"FindHeroPositionsInGlobal", OwnBattle},
    {"FindRivalHeroInGlobal", {}},
    {"FindHeroByReviveCount", {{"RequireOperation", "LessThan"}}},
    {"FindHeroRandom", OwnBattle},
    {"FindHeroRandomInBuff", OwnBattle},
    {"FindHeroRandomFromBoard", OwnBattle},
    {"EnemyFindHeroRandomFromBoard", {}},
    {"FindHeroInLine", OwnBattle},
    {"FindHeroInRowOrColumn", OwnBattle},
    {"FindHeroTileIndexInLine", {}},
    {"FindRandomLine", OwnBattle},
    {"FindRandomTileSlot", {}},
    {"GetAroundTileSlots", {}},
    // Finding enemies and projectiles.
    {"FindEnemiesInCircle", OwnSearch},
    {"FindEnemiesInRectangle", OwnSearch},
    {"FindRandomEnemiesInRectangle", OwnSearch},
    {"FindEnemiesInColumn", {{"GameFlag", "Self"}, {"ColumnWidth", "1"}}},
    {"FindEnemiesInRow", {{"GameFlag", "Self"}, {"RowWidth", "1"}}},
    {"FindEnemyNearestTower", OwnSearch},
    {"FindFireOutInCircle", {}},
    {"FindFireOutInRectangle", {}},
    {"FindAnotherEnemy", {}},
    {"FindEnemyByID", {}},
    // Sorting and ranking; `SortHeroList` has no flag of its own.
    {"SortEnemyList", OwnSearch},
    {"SortHeroList", {}},
    {"GetHeroListByHpSort", {}},
    {"GetTopHeroList", {}},
    {"GetTopHpEnemy", {}},
    {"GetTopHpHero", OwnBattle},
    {"GetHighestHpEnemy", {}},
    {"GetHighestHpEnemyList", {}},
    {"GetBestHero", {}},
    // Attack values.
    {"GetFinalAttackInterval", {}},
    {"GetExtraAttackSpeedRatio", {}},
    {"GetAttackDamage", ByCoefficient},
    {"GetBaseAttackDamage", ByCoefficient},
    {"GetAverageAttackDamage", OwnBattle},
    {"GetTargetHeroAttackDamage", {{"DamageType", "MinDamage"}}},
    {"GetEnemyBaseAttackDamage", ByCoefficient},
    {"GetLordAttackDamage", ByCoefficient},
    {"GetLordBaseAttackDamage", ByCoefficient},
    {"GetGlobalMaxDamage", {}},
    {"GetSkillField", {}},
    {"GetTargetHeroSkillField", {}},
    {"GetSkillFieldsFactor", {}},
    {"GetCampFactor", {{"UsingDefaultCamp", "true"}}},
    {"GetLordSkillField", {}},
    {"GetHeroAttributeValue", {}},
    {"GetHeroExtraAttribute", {}},
    {"GetEffectDuration", {}},
    {"GetHeroPermaGrowProperty", {}},
    // Heroes.
    {"GetHeroID", {}},
    {"GetHeroHashID", {}},
    {"GetHeroGrade", {}},
    {"GetTargetHeroGrade", {}},
    {"GetHeroAttackAttributeType", {}},
    {"GetHeroHp", {}},
    {"GetHeroGameObject", {}},
    {"GetTargetHeroGameObject", {}},
    {"GetHeroPosition", {}},
    {"GetHeroTileIndex", {}},
    {"GetHeroBoardIndex", {}},
    {"GetSelfElement", {}},
    {"GetBoardHero", {}},
    {"GetTargetHeroMaxHp", {{"Type", "Min"}}},
    {"GetHeroAverageHp", OwnBattle},
    {"GetHeroListPositions", {}},
    {"GetHeroListTotalGrade", {}},
    {"GetHeroMaxAndSumGrade", {}},
    {"GetAttackAttributeHeroCount", {}},
    {"GetAppearHeroAttackAttribute", {}},
    {"GetFormationList", OwnBattle},
    {"GetFormationExistCount", OwnBattle},
    {"GetSkillCoreFormationList", {}},
    // Enemies, projectiles, the tower and the day.
    {"GetEnemyCasterID", {}},
    {"GetEnemyHpProgress", {}},
    {"GetEnemyBaseHp", {}},
    {"GetEnemyGameObject", {}},
    {"GetEnemyHealth", {}},
    {"GetEnemyPosition", {}},
    {"GetEnemyListPositions", {}},
    {"GetTriggerEnteredEnemies", {}},
    {"GetEnemyDeadKilledData", {}},
    {"ClearEnemyDeadKilledData", {}},
    {"GetTodayEnemyCount", {}},
    {"GetFireOutGameObject", {}},
    {"GetFireOutMoveStatistics", {}},
    {"GetFireOutOwner", {}},
    {"GetTowerHp", OwnBattle},
    {"GetTowerState", {}},
    {"GetCurDay", {}},
    {"GetGameIntRecord", {}},
    // The board and directions.
    {"GetBoardBorder", {}},
    {"GetBoardGameObject", {}},
    {"GetBoardSize", OwnBattle},
    {"GetBoardCenterPosition", {}},
    {"GetBoardColumnPosition", OwnBattle},
    {"GetBoardRowPosition", OwnBattle},
    {"GetBoardCornerPosition", OwnBattle},
    {"GetBoardRandomIndexList", OwnBattle},
    {"GetRandomTileSlot", {}},
    {"GetTileSlotPosition", OwnBattle},
    {"GetRandomPositionInBoard", OwnSearch},
    {"GetRandomPositionInRectangle", {}},
    {"GetEnemyAppearPosition", OwnBattle},
    {"GetEnemyAppearPositionY", OwnBattle},
    {"GetEnemyFowardDirection", OwnBattle},
    {"GetSelfTowerPositionY", OwnBattle},
    {"GetTowerPosY", {}},
    {"GetAttackDirection", OwnBattle},
    {"GetDirectionPoint2D", {}},
    {"GetShootDirection", {{"Type", "Origin"}}},
    {"GetTargetDistance", {{"Type", "Origin"}}},
    // Hero life and the lord.
    {"AddHeroHp", {}},
    {"AddHeroHpByRatio", {}},
    {"ReviveHero", {}},
    {"AddHeroAutoReviveCount", {{"Count", "1"}}},
    {"GetHeroAutoReviveCount", {}},
    {"GetHeroRevivedCount", {}},
    {"HeroStartFight", {}},
    {"HeroStopFight", {}},
    {"AddLordEnergy", {}},
    {"GetLordEnergy", {}},
    {"GetLordHp", {}},
    {"GetLordGameObject", {}},
    {"DoLordSkillCallBack", {}},
    {"CheckLordSkillFieldEvent", {}},
    // Lists.
    {"ElementListOperator", UnitList},
    {"EnemyListOperator", UnitList},
    {"FireOutListOperator", UnitList},
    {"HeroListOperator", UnitList},
    {"GameObjectListOperator", UnitList},
    {"FloatListOperator", UnitList},
    {"IntListOperator", UnitList},
    {"Vector2IntListOperator", UnitList},
    {"Vector2ListOperator", UnitList},
    {"HeroListAddRange", {}},
    {"SplitHeroList", {}},
    {"GetIntListRandomList", {}},
    {"GetVector2FromList", {}},
    // Numbers, vectors and objects.
    {"FloatAndIntOperator", {}},
    {"FloatToInt", {}},
    {"IntToFloat", {}},
    {"RotateVector2", {{"Type", "Right"}}},
    {"GetSignedAngle", {}},
    {"Vector2IntGetXY", {}},
    {"Vector2IntSetXY", {}},
    {"Vector2IntOperator", {}},
    {"Vector2ToVector3", {}},
    {"Vector3ToVector2", {}},
    {"SetGameObject", {}},
    {"GetGameObjectName", {}},
    {"GetSelfGameObject", {}},
    {"GetPosition2", {}},
    {"FindGameObject", {}},
    {"GetBoxCollider2DField", {}},
    {"GetCollider2D", {}},
    // Time.
    {"GetTime", {}},
    {"WaitByEnemySpeedRate", Wait},
    {"WaitTimeScale", Wait},
    // Tweens: ease 6 is out-quadratic.
    {"TweenTransform", {{"duration", "1"}, {"autoKill", "true"}, {"easeType", "6"}, {"loops", "1"}}},
    {"TweenTransformGroup", {}},
    {"TweenPath", {}},
    // Editing the board.
    {"AddHeroGrade", {{"EffectShield", "true"}}},
    {"ChangeHero", {}},
    {"ChangeHeroGrade", {{"EffectShield", "true"}}},
    {"RemoveHero", {{"EffectShield", "true"}}},
    {"CloseNet", {}},
    {"InitNet", {}},
    {"SwapBoardItemLocation", OwnSearch},
    {"SwapHeroLocation", {}},
    {"SwapHerosLocation", {}},
    {"Board1X2GridSelector", {}},
    // Enemies.
    {"CalculateEnemyMoveDistance", {}},
    {"ChangeEnemyAttributeWhenCreated", OwnBattle},
    {"ChangeEnemyMaxHpWhenCreated", OwnBattle},
    {"CreateEnemyToTargetGameAction", OwnBattle},
    {"EnemyGetCreatorSkillField", {}},
    {"EnemyHeal", {}},
    {"EnemyMoveSwitch", {{"Stop", "true"}}},
    {"EnemySuicideAction", {{"ShowEffect", "true"}}},
    {"EnemySummonAction", {}},
    {"EnemySummonOneEnemy", {}},
    {"EnemySummonSetHpAction", {}},
    {"HideEnemy", {}},
    {"RemoveScriptEnemySummon", {}},
    {"SetEnemyDisableHero", {}},
    {"SetEnemyMaxHpByHeroGradeAndLevelAction", {}},
    {"PushForceEnemies", {}},
    // Effects and looks.
    {"PlayVFX", {{"Direction", "-1 0"}, {"ScaleX", "1"}, {"ScaleY", "1"}, {"ScaleZ", "1"}}},
    {"PlayVFXToEnemy", {{"Direction", "-1 0"}, {"ScaleX", "1"}, {"ScaleY", "1"}}},
    {"PlayLineSegmentVFX", {{"ScaleX", "1"}, {"ScaleY", "1"}}},
    {"PlayVFXOnPoints", {}},
    {"VFXRecycle", {}},
    {"SapphireLinkBlessingEffectAction", {}},
    {"SkinInstantiate", {{"rotation", "identity"}}},
    {"ShowBubble", {{"Self", "true"}, {"ShowTime", "3"}}},
    {"PlaySound", {}},
    {"PlaySkeletonAnimation", {}},
    {"SetSkeletonSkin", {}},
    {"SetStateNodeActive", {}},
    {"SetBoxCollider2DField", {}},
    {"SetRotateAngle", {}},
    {"SetHero", {}},
    // Projectiles.
    {"ShootBullet", {{"EnableRotation", "true"}, {"ScaleX", "1"}, {"ScaleY", "1"}, {"ScaleZ", "1"}}},
    {"ShootMoveAroundBullet", Scaled},
    {"FireOutRecycle", {{"MaxHitCount", "1"}}},
    {"FireOutVelocityOperator", {}},
    {"AutoRecycle", {}},
    // The tower.
    {"TowerHeal", {}},
    {"TowerAddShield", {}},
};

/// The value that a parameter holds by itself, or the plain field.
ValueRef OwnValueOf(ValueRef field) {
    // A parameter is either a plain field or a shared one, which wraps its value so that a tree
    // variable can take its place. Both come out as the bare value, so Reads and IsZero need not
    // know which kind they were given.
    const Type& type = field.GetType();
    if (!type.IsA(TypeOf<Trees::SharedBase>())) return field;
    // Looked up by name through reflection, so renaming that member would turn the results for
    // shared parameters into empty references without a compile error.
    const Field* own = type.FindField("_own");
    // A shared type without such a member gives an empty reference. The test keeps SharedVariable
    // away from this path when it looks for zeros.
    return own ? own->Of(field) : ValueRef();
}

/// Whether `value` reads as `text`: a number, a name of its enumeration, "true" or "false", "white", "identity", or
/// the two numbers of a 2D vector.
bool Reads(ValueRef value, const std::string& text) {
    // The type of the value decides how the text is read, so "1" can stand for a whole number in
    // one row and for a float in another.
    const Type& type = value.GetType();
    // Colours and rotations know one word each. Any other text counts as a mismatch, so a row with
    // a different colour needs a new case here.
    if (type == TypeOf<Color>()) return text == "white" && value.As<Color>() == Color::White;
    if (type == TypeOf<Quaternion>()) return text == "identity" && value.As<Quaternion>() == Quaternion::Identity;
    if (type == TypeOf<Vector2>()) {
        float x = 0;
        float y = 0;
        // Both numbers must be there: "-1 0" reads as (-1, 0), while "-1" alone fills only x,
        // makes sscanf return 1 and counts as a mismatch.
        return std::sscanf(text.c_str(), "%f %f", &x, &y) == 2 && value.As<Vector2>() == Vector2(x, y);
    }
    // Starts as an empty value of the field's own type and takes the text in that type. Equals
    // then compares like with like, for instance "LessThan" with a member of the enumeration.
    Value expected(type);
    expected.SetFromText(text);
    return value.Equals(expected);
}

bool IsZero(ValueRef value) {
    // A value made from nothing but its type is that type's zero, so this one comparison serves
    // numbers, flags, enumerations, references and lists alike.
    return value.Equals(Value(value.GetType()));
}

const Field* ParameterOf(const Type& task, const std::string& name) {
    // Returns null when no public field has the name, which the caller reports with the parameter
    // it looked for. A field that has the name but is not public is passed over.
    for (const Field* field : task.Fields()) {
        if (field->IsPublic() && field->Name() == name) return field;
    }
    return nullptr;
}

TEST(ActionTaskDefaultsTest, EachParameterStartsAtTheDefaultOfItsTask) {
    for (const auto& [name, defaults] : Tasks) {
        // Adds the task's name to the failures reported inside this round, which otherwise show
        // only a parameter or nothing at all.
        SCOPED_TRACE(name);
        // The base type is passed along so that the name is looked for among tree tasks, since
        // other classes may go by the same short name.
        const Type* task = FindType(name, &TypeOf<Trees::TreeTask>());
        // An abstract type could not be made below. A failure here ends the whole test, so the
        // rows after a wrong name are not looked at until it is corrected.
        ASSERT_TRUE(task && !task->IsAbstract());
        // Made directly and not read from a tree file, so the fields still hold what the
        // constructor gave them. The reference must outlive the loops below, because the field
        // values point into this object.
        const Ref<Object> made = task->NewObject();

        for (const auto& [parameter, text] : defaults) {
            // For PlayVFX and "Direction" this finds the field, takes the value out of its wrapper
            // and compares it with the vector (-1, 0) read from "-1 0".
            const Field* field = ParameterOf(*task, parameter);
            ASSERT_TRUE(field) << parameter;
            EXPECT_TRUE(Reads(OwnValueOf(field->Of(*made)), text)) << parameter << " is not " << text;
        }
        // The second pass catches defaults that the table does not mention. Without it a task
        // could gain one and still pass.
        for (const Field* field : task->Fields()) {
            const bool listed =
                std::ranges::any_of(defaults, [&](const auto& entry) { return entry.first == field->Name(); });
            // Fields declared by engine types are left out, since they come from the base classes
            // of a task and not from the task itself. Listed ones were compared above and are not
            // zero.
            if (!field->IsPublic() || field->Owner().FullName().starts_with("Engine::") || listed) continue;
            const ValueRef value = field->Of(*made);
            // This kind can stand for a value of any type, so it has no zero to compare with.
            // Being unset is its empty state.
            if (field->GetType() == TypeOf<Trees::SharedVariable>()) {
                EXPECT_FALSE(value.As<Trees::SharedVariable>().IsSet()) << field->Name();
            } else {
                EXPECT_TRUE(IsZero(OwnValueOf(value))) << field->Name() << " is not zero";
            }
        }
    }
}

}  // namespace
