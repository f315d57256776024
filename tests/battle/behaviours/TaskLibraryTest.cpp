// What holds for every task of the battle.
#include "engine/reflect/TypeOf.h"
#include "tests/support/TreeTaskTest.h"

namespace {

// Tells battle tasks by the namespace in their full name. Abstract bases drop out because they
// cannot be default constructed, and a '<' marks an instance of a class template, whose name a
// tree file could not use.
bool IsBattleTask(const Type& type) {
    const std::string name(type.FullName());
    return type.IsA(TypeOf<Trees::TreeTask>()) && type.IsDefaultConstructible() &&
           name.find("::Behaviors::") != std::string::npos && name.find('<') == std::string::npos;
}

// Collects each battle task by reflection and makes one tree for it that holds only its name, with
// no parameters. A new task is covered as soon as its type is registered, without an entry here.
struct EveryTask {
    EveryTask() {
        for (const Type* type : AllTypes()) {
            if (IsBattleTask(*type)) TreeByName.Add(std::string(type->Name()), Library.Add(std::string(type->Name())));
        }
    }

    TreeLibrary Library;
    Map<std::string, std::string> TreeByName;
};

/// Tasks that need a battle, an acting hero, a bar or a template: without them they fail, and the tree says where.
const Set<std::string> NeedsItsInputs = {
    "AddAssignHeroAttributeBuff",
    "EnemyMoveSwitch",
    "EnemySuicideAction",
    "EnemySummonAction",
    "EnemySummonOneEnemy",
    "EnemySummonSetHpAction",
    "TweenPath",
    "GetAttackDamage",
    "GetBaseAttackDamage",
    "GetSkillField",
    "GetSkillFieldsFactor",
    "AddProgressBar",
    "AddSkillStatusBar",
    "AddVFXController",
    "AddVFXControllerMulti",
    "CountAndClearMadnessMark",
    "GetBoardBuffCount",
    "GetGlobalGameObject",
    "GetRandomPositionInCircle",
    "SetCurrentDayInRecord",
    "SetGameIntRecord",
    "SetProgressBarValue",
};

// The order of the bases matters. Bases are constructed from left to right, so EveryTask has
// filled the library by the time TreeTaskTest receives it. The other way round, a library not yet
// constructed would be passed on.
class TaskLibraryTest : protected EveryTask, public TreeTaskTest {
protected:
    TaskLibraryTest() : TreeTaskTest(Library) {}
};

// Starts every task without parameters on three kinds of object and allows only the errors that
// are expected of it.
TEST_F(TaskLibraryTest, EveryTaskLoadsByItsNameAndIsSafeWithNothingBound) {
    // Guards against an empty search: if the scan of types found nothing, the loops below would
    // pass without testing anything.
    ASSERT_TRUE(TreeByName.ContainsKey("IsRival"));
    for (const auto& [name, tree] : TreeByName) {
        // A bare object without components, a hero and an enemy, because a task may look for its
        // inputs on the object it runs on and behave differently on each.
        for (const auto& object : {GameObject::Create("nobody"), first->GetGameObject(), Summon()->GetGameObject()}) {
            Destroy(Start(tree, object));
            // The errors are taken after each start, so a message is charged to the task and
            // object that caused it.
            for (const std::string& error : TakeErrors()) {
                // A task that needs a table row says that it has none.
                const bool lacksRow = error == "注意！错误！配置表没东西" || error.starts_with("Can't get row data");
                // Being listed is not enough. The message must also begin with the tree's own
                // path, its second line and the task's name, so an error raised anywhere else
                // still fails. The list permits an error but does not demand one: a listed task
                // that stays silent passes.
                const bool failedInItsTree =
                    NeedsItsInputs.Contains(name) && error.starts_with("test/" + tree + ".tree.yaml:2: " + name + ": ");
                EXPECT_TRUE(lacksRow || failedInItsTree) << name << " on " << object->Name() << ": " << error;
            }
            Step();
        }
    }
}

TEST(TreeEditor, TasksNameWhereTheyStandAndWhatTheirParametersMean) {
    const struct {
        const char* Task;
        const char* Category;
    } cases[] = {
        {"GetRandomPositionInCircle", "GameCore/Getter"},
        {"GetEnemyListHasBuff", "GameCore/Operation"},
        {"EnemyHpCondition", "GameCore/EnemyCondition"},
        {"ElementEnteredTrigger2D", "GameCore/New"},
        {"OnHeroDamaged", "GameCore/Events"},
        {"SetActive", "GameCore/Setter"},
        {"OnEnemyDeadInCircle", "GameCore"},
        {"AddHeroStunBuff", "GameCore"},
        {"IsHeroEqual", "GameCore"},
        {"FindHeroAll", "GameCore/Search"},
        {"FindFireOutInCircle", "GameCore/Search"},
        {"FindAnotherEnemy", "GameCore/EnemyAction"},
        {"SortEnemyList", "GameCore"},
        {"SortHeroList", "GameCore/Operation"},
        {"GetTopHpHero", "GameCore/Getter"},
        {"HeroListOperator", "GameCore/Operation"},
        {"EnemyHeal", "GameCore/EnemyAction"},
        {"SwapHerosLocation", "GameCore"},
    };
    for (const auto& [task, category] : cases) {
        const auto types = FindTypes(task, &TypeOf<Trees::TreeTask>());
        // The name must belong to one tree task only, since a tree file refers to tasks by this
        // short name. The check also makes the front element below valid.
        ASSERT_EQ(types.size(), 1u) << task;
        EXPECT_EQ(Trees::CategoryOf(*types.front()), category) << task;
    }
    // Goes through reflection to the field, as the tooltip is attached to the parameter and not to
    // the task.
    const auto stacks =
        FindTypes("AddHeroMadnessMarkBuff", &TypeOf<Trees::TreeTask>()).front()->FindField("StackCount");
    EXPECT_EQ(Trees::TooltipOf(*stacks), "一次添加的层数");
    EXPECT_EQ(Trees::TooltipOf(*FindTypes("AddHeroMadnessMarkBuff", nullptr).front()->FindField("Duration")), "");
}

}  // namespace
