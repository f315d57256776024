// The tasks that steer movers, switch objects, heal heroes and play tweens.
#include "battle/units/enemies/ai/EnemyTemporaryMoves.h"
#include "battle/units/projectiles/FireOut.h"
#include "battle/units/projectiles/FireOutMovers.h"
#include "engine/physics/Collider2D.h"
#include "tests/support/TreeTaskTest.h"

using namespace App::GamePlay;

namespace {

// Runs small behaviour trees on the units of a battle and checks what their tasks did to movers,
// objects, health and transforms. The trees are written as text next to the tests that use them;
// adding one to this library gives a handle, and the fixture hands the library to TreeTaskTest. A
// test starts a handle on a unit, fills the tree's $ variables by name, steps time and reads the
// status or the variables back. The library has to stay above the handles, because globals of one
// file are built from top to bottom.
TreeLibrary trees;

class SettersTest : public TreeTaskTest {
protected:
    SettersTest() : TreeTaskTest(trees) {}
};

const auto Aim = trees.Add("{SetFireOutVelocity: {Velocity: [1, 0]}}");

// The same tree runs twice on one arrow: it fails while FireOut stands alone and passes once a
// FireOutAutoMove is there to take the velocity. The arrow's up axis then points along that
// velocity.
TEST_F(SettersTest, AVelocityNeedsTheMoverAndTurnsTheProjectile) {
    const auto arrow = GameObject::Create("arrow")->AddComponent<FireOut>();
    EXPECT_FALSE(Passes(Aim, arrow));
    const auto mover = arrow->GetGameObject()->AddComponent<AI::FireOutAutoMove>();
    EXPECT_TRUE(Passes(Aim, arrow));
    EXPECT_EQ(mover->Velocity(), Vector2(1, 0));
    EXPECT_EQ(arrow->GetTransform()->Up(), Vector3::Right);
}

const auto Walk = trees.Add(
    "{SetEnemyMovePosToPos: {Enemy: $enemy, StartPosition: [0, 5], EndPosition: [20, 5], MaxReturnTime: 1.5}}");

// The walk covers 20 units but may last no more than 1.5 seconds. It still runs at 1.4 seconds; at
// 1.6 it has succeeded and the enemy stands on the end position.
TEST_F(SettersTest, AWalkIsCutShortAfterItsTime) {
    enemy->GetGameObject()->AddComponent<AI::EnemyMovePosToPos>();
    const auto tree = Start(Walk, first, {{"enemy", enemy}});
    StepSeconds(1.4f);
    EXPECT_TRUE(tree->IsRunning());
    // Less than half the way is done shortly before the limit, so the arrival checked below is a
    // jump made by the time limit and not the end of a normal walk.
    EXPECT_LT(enemy->GetTransform()->Position().x, 10);
    StepSeconds(0.2f);
    EXPECT_EQ(tree->ExecutionStatus(), Status::Success);
    EXPECT_EQ(enemy->GetTransform()->Position().XY(), Vector2(20, 5));
}

const auto WalkOfObject = trees.Add(R"({SetEnemyMovePosToPos: {EnemyGameObject: $object, Enemy: $enemy,
  StartPosition: [0, 5], EndPosition: [20, 5], MaxReturnTime: 0.5}})");

// EnemyGameObject is given but carries no EnemyMovePosToPos, so the task falls back on the mover
// of Enemy instead of failing.
TEST_F(SettersTest, AnObjectWithoutAMoverLeavesTheWalkToTheEnemy) {
    enemy->GetGameObject()->AddComponent<AI::EnemyMovePosToPos>();
    const auto bystander = GameObject::Create("bystander");
    const auto tree = Start(WalkOfObject, first, {{"enemy", enemy}, {"object", bystander}});
    StepSeconds(0.6f);
    EXPECT_EQ(tree->ExecutionStatus(), Status::Success);
    EXPECT_EQ(enemy->GetTransform()->Position().XY(), Vector2(20, 5));
}

// The second task looks for a child that the enemy does not have. The tree still has to pass, so a
// search without a result must not count as a failure.
const auto SwitchOff = trees.Add(R"({SetActive: {Find: a/b, Active: false}}, {SetActive: {Find: none}},
  {SetComponentEnable: {Type: Collider2D, Enadble: false}})");

TEST_F(SettersTest, SwitchesADescendantAndAComponentByName) {
    const auto child = GameObject::Create("a", enemy->GetTransform());
    const auto grandchild = GameObject::Create("b", child->GetTransform());
    EXPECT_TRUE(Passes(SwitchOff, enemy));
    // The path a/b switches its last part and leaves the parent on. Likewise the component is
    // picked by type, so the enemy's own component stays enabled next to its disabled collider.
    EXPECT_TRUE(child->ActiveInHierarchy());
    EXPECT_FALSE(grandchild->ActiveSelf());
    EXPECT_FALSE(enemy->GetComponent<Collider2D>()->Enabled());
    EXPECT_TRUE(enemy->Enabled());
}

const auto SpendBullets = trees.Add(R"({SetShootBulletCount: 2},
  {GetBehaviorVariable: {VariableName: ShootBulletCount, VariableValue: $left}}, {IntToFloat: {param: $left}})");

// The task takes its 2 from the count in the hero's skill tree: 5 - 2 = 3, and 3 - 2 = 1 on the
// second run. The first run puts a new variable into that tree and the second reuses it.
TEST_F(SettersTest, GivesTheSkillTreeItsOwnBulletCount) {
    TreeOf(first)->SetVariableValue("ShootBulletCount", 5);
    const auto before = TreeOf(first)->GetVariable("ShootBulletCount");
    const auto spender = Start(SpendBullets, first);
    EXPECT_EQ(Read<int>(spender, "left"), 3);
    const auto installed = TreeOf(first)->GetVariable("ShootBulletCount");
    EXPECT_NE(installed, before);
    // The variable that was there before keeps its 5, so whatever else holds it does not see the
    // spending.
    EXPECT_EQ(before->Value().Get<int>(), 5);

    spender->EnableBehavior();
    TickTrees();
    EXPECT_EQ(Read<int>(spender, "left"), 1);
    EXPECT_EQ(TreeOf(first)->GetVariable("ShootBulletCount"), installed);
}

const auto Heal = trees.Add(R"({AddHeroHp: {HeroList: $list, Hero: $one, Hp: 10, HpRatio: 0.0049}},
  {ChangeHeroMaxHp: {OffsetHp: 10.5, OffsetHpInt: 5}})");
const auto Revive = trees.Add("{ReviveHero: {Hero: $one, Hp: 40}}, {GetHeroRevivedCount: {Hero: $one, Count: $count}}");

// The empty list entry is skipped and the first hero gains the plain 10. The single hero also gets
// the ratio of his maximum: 1000 * 0.0049 = 4.9, of which 4 counts, so 100 becomes 114. The task
// without a hero works on the tree's owner, where 10.5 + 5 raises 1000 to 1015, again without the
// fraction.
TEST_F(SettersTest, HealsAndRevives) {
    for (const HeroRef& hero : {first, second}) hero->SetHp(100);
    Start(Heal, third, {{"list", List<HeroRef>{nullptr, first}}, {"one", second}});
    EXPECT_EQ(first->Hp(), 110);
    EXPECT_EQ(second->Hp(), 114);
    EXPECT_EQ(third->MaxHp(), 1015);

    // The blow is far above the hero's 110 health, so he has to be revived, and he returns with
    // exactly the 40 that the task names.
    Hit(first, 9999, enemy);
    EXPECT_EQ(Read<int>(Start(Revive, third, {{"one", first}}), "count"), 1);
    EXPECT_EQ(first->Hp(), 40);
}

const auto Grow =
    trees.Add("{TweenTransform: {animationType: 5, endValueV3: [2, 2, 1], duration: 0.5, ReturnUntilFound: true}}");

// The tween has run 0.4 of its 0.5 seconds when the tree is paused for a full second. Had it gone
// on during the pause, the tree would be over after the next step. Instead about 0.1 seconds
// remain, which the last 0.15 cover.
TEST_F(SettersTest, AWaitingTweenHoldsItsTreeAndPausesWithIt) {
    const auto box = GameObject::Create("box");
    const auto tree = Start(Grow, box);
    StepSeconds(0.4f);
    tree->DisableBehavior(true);
    StepSeconds(1);
    tree->EnableBehavior();
    Step();
    EXPECT_TRUE(tree->IsRunning());
    StepSeconds(0.15f);
    EXPECT_EQ(tree->ExecutionStatus(), Status::Success);
    EXPECT_EQ(box->GetTransform()->LocalScale(), Vector3(2, 2, 1));
}

// The closing Idle keeps the tree running while the tweens play. Neither tween holds the tree: two
// in a row would need 0.4 seconds, and the test steps 0.3.
const auto Lift = trees.Add(R"({TweenTransformGroup: {animationType: Move, targets: $all, duration: 0.2,
  endValueV3: [5, 7, 9], ChangeType: Y}}, {TweenPath: {target: $walker, path: [[1, 0, 0], [1, 1, 0]], duration: 0.2}}, Idle)");

// ChangeType Y takes just the 7 from the end value, so (1, 2, 3) becomes (1, 7, 3). The inactive
// object stays where it was, and the empty entry does no harm.
TEST_F(SettersTest, GroupsKeepTheOtherAxesAndPathsEndAtTheirLastPoint) {
    const auto shown = GameObject::Create("shown");
    const auto hidden = GameObject::Create("hidden");
    const auto walker = GameObject::Create("walker");
    shown->GetTransform()->SetPosition({1, 2, 3});
    hidden->SetActive(false);
    Start(Lift, walker, {{"all", List<Ref<GameObject>>{hidden, nullptr, shown}}, {"walker", walker}});
    StepSeconds(0.3f);
    EXPECT_EQ(shown->GetTransform()->Position(), Vector3(1, 7, 3));
    EXPECT_EQ(hidden->GetTransform()->Position(), Vector3::Zero);
    EXPECT_EQ(walker->GetTransform()->Position(), Vector3(1, 1, 0));
}

}  // namespace
