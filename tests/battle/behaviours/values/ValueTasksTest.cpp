// The tasks on lists, numbers and time.
#include "base/Random.h"
#include "battle/behaviours/values/NumberTasks.h"
#include "battle/board/Board.h"
#include "battle/board/TileSlot.h"
#include "tests/support/TreeTaskTest.h"

using namespace App::GamePlay;

namespace {

// Checks the tree tasks that work on lists, numbers, positions and time, mostly by running short
// trees and reading their variables back. Trees are added to this library as text before any test
// runs, and the $ names in them are filled when a test starts one. Several tests give one variable
// as both input and output, since the tasks then read what they are writing. The failing trees are
// run on purpose, and the errors they report are collected and counted. The library must be
// defined above the handles, because they are built in the order of the file.
TreeLibrary trees;

class ValueTasksTest : public TreeTaskTest {
protected:
    ValueTasksTest() : TreeTaskTest(trees) {}
};

const auto Draw = trees.Add("{GetIntListRandomList: [$pool, 3, $drawn]}");
const auto NoDraw = trees.Add("{GetIntListRandomList: [$pool, $count, $drawn]}");

// With a source of 0 the pool 0 1 2 3 4 5 gives 0 and becomes 5 1 2 3 4 0, then gives 5 and
// changes back, then gives 0 again. The draws are appended, so the 9 already in the output stays
// in front.
TEST_F(ValueTasksTest, ADrawTakesFromTheFirstPlacesOfThePoolAndMayRepeatAnEntry) {
    // Each draw takes the first place and trades it with the last one.
    Base::Random::SetSource([] { return 0.0; });
    const auto picked = Start(Draw, first, {{"pool", List<int>{0, 1, 2, 3, 4, 5}}, {"drawn", List<int>{9}}});
    // Takes the fixed source away again before the random rounds below.
    Base::Random::SetSource({});
    EXPECT_EQ(*Read<ListRef<int>>(picked, "drawn"), (List<int>{9, 0, 5, 0}));
    EXPECT_EQ(*Read<ListRef<int>>(picked, "pool"), (List<int>{5, 1, 2, 3, 4, 0}));

    // Three draws reach only the first three places, and what the last place passes on to them.
    Set<int> seen;
    for (int round = 0; round < 40; ++round) {
        const auto drawn = Read<ListRef<int>>(Start(Draw, first, {{"pool", List<int>{0, 1, 2, 3, 4, 5}}}), "drawn");
        ASSERT_EQ(drawn->Count(), 3);
        seen.AddRange(*drawn);
    }
    // 3 and 4 lie beyond the first three places and are not the last one, so no trade brings them
    // within reach. 5 sits last and comes forward with the first trade; in 40 rounds it is all but
    // certain to be drawn.
    EXPECT_FALSE(seen.Contains(3) || seen.Contains(4));
    EXPECT_TRUE(seen.Contains(5));

    // Nothing to draw from, or nothing asked for.
    for (const auto& [pool, count] : {std::pair(List<int>{}, 3), {List<int>{1, 2}, 0}}) {
        // Both cases count as success and leave the output as it was: the 9 is neither cleared nor
        // added to.
        const auto none = Start(NoDraw, first, {{"pool", pool}, {"count", count}, {"drawn", List<int>{9}}});
        EXPECT_EQ(none->ExecutionStatus(), Status::Success);
        EXPECT_EQ(*Read<ListRef<int>>(none, "drawn"), List<int>{9});
        EXPECT_EQ(*Read<ListRef<int>>(none, "pool"), pool);
    }
}

// Traced on 2 1 2: Add gives 2 1 2 9, Remove takes the first 2 and leaves 1 2 9, RemoveAt without
// an index changes nothing, and Get reads the 2 at place 1.
const auto EditInts = trees.Add(R"({IntListOperator: {OperationType: Add, IntList: $list, Target: 9}},
  {IntListOperator: {OperationType: Remove, IntList: $list, Target: 2}},
  {IntListOperator: {OperationType: RemoveAt, IntList: $list}},
  {IntListOperator: {OperationType: Get, IntList: $list, Index: 1, Target: $item}})");
const auto Deal = trees.Add("{HeroListAddRange: [$all, $all]}, {SplitHeroList: [$all, $even, $odd]}");
const auto Tail = trees.Add(
    "{GameObjectListOperator: {OperationType: Sub, GameObjects: $all, Targets: $all, Index: $from, Count: 3}}");
const auto Twice =
    trees.Add("{GameObjectListOperator: {OperationType: Add, GameObjects: $all, Targets: $all, Target: $one}}");

TEST_F(ValueTasksTest, ListsAreEditedInPlaceAlsoWhenInputAndOutputAreOne) {
    const auto ints = Start(EditInts, first, {{"list", List<int>{2, 1, 2}}});
    EXPECT_EQ(*Read<ListRef<int>>(ints, "list"), (List<int>{1, 2, 9}));
    EXPECT_EQ(Read<int>(ints, "item"), 2);

    const auto dealt = Start(Deal, first, {{"all", List<HeroRef>{first, second, third}}});
    // The split shortens its input as well: of three heroes the list keeps the first two, and the
    // third is in neither that list nor the odd one.
    EXPECT_EQ(*Read<ListRef<HeroRef>>(dealt, "all"), (List<HeroRef>{first, second}));
    EXPECT_EQ(*Read<ListRef<HeroRef>>(dealt, "odd"), List<HeroRef>{second});

    using Objects = List<Ref<GameObject>>;
    const Objects two = {first->GetGameObject(), second->GetGameObject()};
    // Place 2 is just past the end of a list of two, which fails the task instead of giving an
    // empty range.
    EXPECT_FALSE(Passes(Tail, first, {{"all", two}, {"from", 2}}));
    // From place 1 one object is left although three are asked for. The count is cut to what the
    // list held at the start, so the appended object is not read again.
    EXPECT_EQ(*Read<ListRef<Ref<GameObject>>>(Start(Tail, first, {{"all", two}, {"from", 1}}), "all"),
              (Objects{two[0], two[1], two[1]}));
    // The target goes in first, and then the list as it stands.
    const Ref<GameObject> one = third->GetGameObject();
    EXPECT_EQ(*Read<ListRef<Ref<GameObject>>>(Start(Twice, first, {{"all", two}, {"one", one}}), "all"),
              (Objects{two[0], two[1], one, two[0], two[1], one}));
}

const auto Numbers = trees.Add(R"({FloatToInt: [Round, 2.5, $even]}, {RotateVector2: [Right, [1, 0], 90, $turned]},
  {GetSignedAngle: [$turned, [1, 0], $angle]}, {AddDotBuffTime: [$time, 100, 2, $time, $damage]})");

// 2.5 lies halfway and goes to the even 2, not up to 3. Turning (1, 0) by 90 degrees gives (0, 1),
// and the signed angle from there back to (1, 0) is -90, so both tasks count anticlockwise as
// positive.
TEST_F(ValueTasksTest, Numbers) {
    const auto tree = Start(Numbers, first, {{"time", 4.0f}});
    EXPECT_EQ(Read<int>(tree, "even"), 2);
    EXPECT_EQ(Read<Vector2>(tree, "turned"), Vector2(0, 1));
    EXPECT_NEAR(Read<float>(tree, "angle"), -90, 0.001f);
    EXPECT_EQ(Read<float>(tree, "damage"), 150);
}

// OnReset leaves storeX and storeY on one variable. Reading (3, 4) stores 3 and then overwrites it
// with 4, so both show 4. In the other direction the 5 stored for x is read for y too. Trees that
// fill both fields with variables of their own do not meet this.
TEST_F(ValueTasksTest, AfterAResetTheTwoIntegersOfAVectorShareOneVariable) {
    Behaviors::Vector2IntGetXY get;
    get.OnReset();
    get.vector2Variable = Vector2Int(3, 4);
    EXPECT_EQ(get.OnUpdate(), Status::Success);
    EXPECT_EQ(get.storeX.Value(), 4);
    EXPECT_EQ(get.storeY.Value(), 4);

    Behaviors::Vector2IntSetXY set;
    set.OnReset();
    set.storeXVariable = 5;
    set.OnUpdate();
    EXPECT_EQ(set.vector2.Value(), Vector2Int(5, 5));
}

const auto Mirror = trees.Add(
    "{AdjustPVPPosition: {InputFloat: 2, OutputFloat: $y, AbsoluteInputPoint2: $at, AbsoluteOutputPoint2: $at}}");

// The point lies (1, 2) away from cell (0, 0) and ends up (1, -2) away: y is turned about that
// cell and x is kept. The plain number is merely negated, from 2 to -2. $at is both read and
// written, so the input has to be taken before the output is stored.
TEST_F(ValueTasksTest, AMirroredBattleFlipsAboutItsFirstCell) {
    game->ReverseY = true;
    const Vector2 cell = game->Board()->Item(0, 0)->Position();
    const auto tree = Start(Mirror, first, {{"at", cell + Vector2(1, 2)}});
    EXPECT_EQ(Read<float>(tree, "y"), -2);
    EXPECT_EQ(Read<Vector2>(tree, "at"), cell + Vector2(1, -2));
}

const auto Tools = trees.Add(R"({AddPercent: {Type: Decrease, Input: 200, Ratio: 0.25, Output: $less}},
  {GetRandomPosition: {OutPutPos: $kept}}, {Not: {ElementComparition: {Enemy1: $enemy}}},
  {ChangeHeroMaxHp: {Hero: $hero, IsPercentage: true, Percentage: -0.1}})");

// 200 less a quarter is 150, and -0.1 as a percentage takes a maximum of 1000 down to 900.
// GetRandomPosition is given no area here and leaves $kept alone. The comparison has a first enemy
// but no second, so it fails and Not turns that into a success, which lets the tree go on.
TEST_F(ValueTasksTest, ToolsThatAreOffLeaveTheirOutputs) {
    const auto tree = Start(Tools, first, {{"kept", Vector2(7, 7)}, {"enemy", enemy}, {"hero", second}});
    EXPECT_EQ(tree->ExecutionStatus(), Status::Success);
    EXPECT_EQ(Read<float>(tree, "less"), 150);
    EXPECT_EQ(Read<Vector2>(tree, "kept"), Vector2(7, 7));
    EXPECT_EQ(second->MaxHp(), 900);
}

const auto InCircle = trees.Add("{GetRandomPositionInCircle: {OuterRadius: 1, Output: $at}}");
const auto GlobalObject = trees.Add("{GetGlobalGameObject: $global}");
const auto BarValue = trees.Add("{SetProgressBarValue: {ProgressBar: $bar, Value: 0.5}}");
const auto Objects = trees.Add("{ElementList2GameObjectList: {HeroList: $heroes, OutPut: $objects}}");
const auto GrowAll = trees.Add("{ChangeHeroMaxHp: {HeroList: $heroes, OffsetHpInt: 5}}");

TEST_F(ValueTasksTest, ToolsFailWithoutTheUnitsAndTheBattleTheyWorkOn) {
    const auto bare = GameObject::Create("bare");
    EXPECT_EQ(Start(InCircle, bare)->ExecutionStatus(), Status::Failure);
    EXPECT_EQ(Start(GlobalObject, bare)->ExecutionStatus(), Status::Failure);
    // Here the unit is a proper hero; what is missing is the progress bar, as $bar is not filled.
    EXPECT_EQ(Start(BarValue, first)->ExecutionStatus(), Status::Failure);
    EXPECT_EQ(Start(Objects, first, {{"heroes", List<HeroRef>{second, nullptr}}})->ExecutionStatus(), Status::Failure);

    // The heroes before an empty entry are changed, those after it are not.
    const int secondBefore = second->MaxHp(), thirdBefore = third->MaxHp();
    EXPECT_EQ(Start(GrowAll, first, {{"heroes", List<HeroRef>{second, nullptr, third}}})->ExecutionStatus(),
              Status::Failure);
    // The change is made hero by hero and not taken back on failure, so a caller cannot assume
    // that a failed task left the list untouched.
    EXPECT_EQ(second->MaxHp(), secondBefore + 5);
    EXPECT_EQ(third->MaxHp(), thirdBefore);
    // Five trees failed above, with one error for each.
    EXPECT_EQ(TakeErrors().Count(), 5);
}

const auto Clock = trees.Add("{GetTime: $time}");

TEST_F(ValueTasksTest, TheBattleClockStandsStillInAPause) {
    // GetTime stores a single reading, so each call starts a new tree to get a fresh one.
    const auto now = [&] { return Read<float>(Start(Clock, first), "time"); };
    const float before = now();
    game->SetPause(true);
    StepSeconds(1);
    EXPECT_EQ(now(), before);
    game->SetPause(false);
    StepSeconds(1);
    // The clock resumes from where it stopped: the second spent in the pause is not made up for,
    // or the difference would be 2.
    EXPECT_NEAR(now(), before + 1, 0.05f);
}

const auto SlowWait = trees.Add("{WaitByEnemySpeedRate: 2}");

// At a speed rate of 0.5 the wait of 2 seconds takes 2 / 0.5 = 4. Of these 3.9 pass before the
// pause and 0.2 after it. If the paused second counted, the tree would have ended before the check
// that it still runs.
TEST_F(ValueTasksTest, ASlowedEnemyWaitsLongerAndAPauseHoldsTheWait) {
    enemy->BuffSet()->ChangeAttribute(Buff::EnemyAttributeField::SpeedDecelerate, 0.5f);
    ASSERT_EQ(enemy->SpeedRate(), 0.5f);
    const auto tree = Start(SlowWait, enemy);
    StepSeconds(3.9f);
    game->SetPause(true);
    StepSeconds(1);
    game->SetPause(false);
    EXPECT_TRUE(tree->IsRunning());
    StepSeconds(0.2f);
    EXPECT_EQ(tree->ExecutionStatus(), Status::Success);
}

}  // namespace
