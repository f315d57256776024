// Projectiles flown from templates: their movers, pauses and second lives.
#include "base/Random.h"
#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/units/heroes/HeroGlobal.h"
#include "battle/units/projectiles/BezierUtils.h"
#include "battle/units/projectiles/FireOut.h"
#include "battle/units/projectiles/FireOutMovers.h"
#include "battle/units/projectiles/FireOutPathMovers.h"
#include "engine/behaviour/BehaviorTree.h"
#include "startup/pools/GameObjectPool.h"
#include "tests/support/GameTest.h"

namespace App::GamePlay {
namespace {

// Fixture for shots fired at the origin by a caster in a running battle, with a target at (4, 3),
// five units away. The helpers split a shot's life into creation, aiming and reuse, so that a test
// can leave out the aiming and see what a mover kept.
class ProjectileTest : public GameTest {
protected:
    ProjectileTest() : GameTest({{"test/Step.tree.yaml", "variables: {count: 0, step: 0}\nAdd: [$count, $step]\n"}}) {
        _game->SetPause(false);
        _caster->SetGame(_game);
        _target->GetTransform()->SetPosition({4, 3});
    }

    /// Without aiming, only what the shot keeps from an earlier life moves it.
    Ref<FireOut> Fire(const Ref<GameObject>& original, bool aim = true) {
        const Ref<FireOut> shot = _game->FireOutFactory()->Create(original, {});
        shot->Init(_caster);
        // Seeding right before the activation gives each life the same random choices, so two
        // flights of a random mover can be compared.
        Random::Seed(1);
        shot->GetGameObject()->SetActive(true);
        if (aim) Aim(*shot);
        return shot;
    }

    /// What a shooter's tree does.
    void Aim(const FireOut& shot) {
        if (const auto mover = shot.GetComponent<AI::FireOutFollowTarget>()) mover->SetTarget(_target);
        if (const auto mover = shot.GetComponent<AI::FireOutLinearFollowTarget>()) mover->SetTarget(_target);
        if (const auto mover = shot.GetComponent<AI::FireOutMoveToTarget>()) mover->SetTarget(_target);
        if (const auto mover = shot.GetComponent<AI::FireOutProjecticalMove>()) mover->DoStart();
        if (const auto mover = shot.GetComponent<AI::FireOutCircleMove>()) {
            // The radius of 2 at a speed of 5 takes 0.4 seconds, and with the duration of 3 the
            // whole flight lasts 3.4 seconds. The values are set before `Setup()` starts the
            // orbit.
            mover->AngularSpeed = 90;
            mover->Radius = 2;
            mover->RadiusVarietySpeed = 5;
            mover->Duration = 3;
            mover->Setup();
        }
    }

    /// The pool keeps its last copy back, so one is queued behind `shot` before it is fired again.
    void FireAgain(const Ref<FireOut>& shot, const Ref<GameObject>& original, bool aim = true) {
        const Ref<GameObject> spare = _game->FireOutFactory()->ObjectPool()->Get(original);
        // The shot goes back ahead of the spare, so it is the next to be handed out. One that has
        // ended its flight is already in the pool and must not be put back twice.
        if (shot->GetGameObject()->ActiveSelf()) shot->GetComponent<Pool::PooledObject>()->Recycle();
        spare->GetComponent<Pool::PooledObject>()->Recycle();
        ASSERT_EQ(Fire(original, aim), shot);
    }

    static Vector2 At(const Ref<FireOut>& shot) { return shot->GetTransform()->Position(); }

    Ref<Game> _game = New<Game>();
    Ref<FightElement> _caster = GameObject::Create("Caster")->AddComponent<HeroGlobal>();
    Ref<GameObject> _target = GameObject::Create("Target");
};

// The target is five units from the origin, so at a speed of 5 the arc takes one second.
constexpr const char* Arc = "FireOutProjecticalMove: {TargetPosition: [4, 3], MoveSpeed: 5, height: 1}";
constexpr const char* Boomerang =
    "FireOutBezierPingPongMove: {velocity: [0, 9], backDistance: 4, moveTime: 2, toControlPoints: [[2, 2]]}";

// Compares two lives of the same object step for step. The second has a pause in the middle, so it
// fails both when a mover goes on during a pause and when it carries something over from its first
// life.
TEST_F(ProjectileTest, EveryMoverFreezesInAPauseAndFliesTheSameInItsSecondLife) {
    for (const char* yaml : {
             "FireOutAutoMove: {velocity: [3, 4], maxDistance: 5}",
             "FireOutRandomMove: {moveSpeed: 2, xDirectionRandomRange: [-1, 1], moveDistanceSwitchDirection: 9}",
             "FireOutFollowTarget: {}",
             "FireOutLinearFollowTarget: {}",
             "FireOutCircleMove: {}",
             Arc,
             Boomerang,
         }) {
        SCOPED_TRACE(yaml);
        const Ref<GameObject> original = Template(yaml);
        const Ref<FireOut> shot = Fire(original);
        Step(45);
        const Vector2 firstLife = At(shot);
        // Makes sure that the shot has flown at all, or two shots standing still would pass as
        // equal flights.
        EXPECT_GT(firstLife.Magnitude(), 0.5f);

        FireAgain(shot, original);
        // 20 steps before the pause and 25 after it make up the 45 of the first life; the 30 in
        // between must add nothing.
        Step(20);
        _game->SetPause(true);
        Step(30);
        _game->SetPause(false);
        Step(25);
        EXPECT_LT(Vector2::Distance(At(shot), firstLife), 1e-3f);

        // A recycled shot is back at the origin, and the steps after it show that its mover no
        // longer drives it.
        _game->FireOutFactory()->RecycleAll();
        Step(5);
        EXPECT_EQ(At(shot), Vector2::Zero);
    }
}

// Some movers carry state from one life into the next, and this pins down which: the direction of
// a ping-pong flight, the heading of a homing shot, and an orbit that was cut off from outside.
TEST_F(ProjectileTest, AReusedShotKeepsItsTurnItsHeadingAndAnOrbitThatItsMoverDidNotEnd) {
    const Ref<GameObject> pingPong = Template("FireOutPingPongMove: {velocity: [0, 4], backDistance: 2}");
    Ref<FireOut> shot = Fire(pingPong);
    // Long enough for the shot to have turned, so it is recycled on its way back, and the next
    // life starts in that downward direction.
    Step(45);
    FireAgain(shot, pingPong);
    Step(15);
    EXPECT_LT(At(shot).y, -0.9f) << "it sets off the way it last came back";
    // In 0.65 seconds at a speed of 4 the shot covers 2.6 units: 2 down to the turn and 0.6 back
    // up, which leaves it at -1.4.
    StepSeconds(0.4f);
    EXPECT_NEAR(At(shot).y, -1.4f, 0.1f) << "and turns after its full distance";
    StepSeconds(0.7f);
    EXPECT_FALSE(shot->GetGameObject()->ActiveSelf());

    const Ref<GameObject> homing =
        Template("FireOutMoveToTarget: {initalMoveSpeed: 3, finalMoveSpeed: 6, initalAngularSpeed: 900}");
    shot = Fire(homing);
    Step(3);
    EXPECT_LT(Vector2::Dot(At(shot), {4, 3}), 0) << "a new shot sets off away from its target";
    ASSERT_TRUE(StepUntil([&] { return Vector2::Distance(At(shot), {4, 3}) < 0.3f; }, 3));
    // The shot is recycled close to its target while heading for it. That heading survives, so the
    // next life sets off towards the target and not away from it.
    FireAgain(shot, homing);
    Step(3);
    EXPECT_GT(Vector2::Dot(At(shot), {4, 3}), 0) << "a reused one on its last heading";

    const Ref<GameObject> orbit = Template("FireOutCircleMove: {}");
    shot = Fire(orbit);
    Step(45);
    // Without aiming, `Setup()` is not called again, so a radius of 2 can only come from the orbit
    // of the earlier life.
    FireAgain(shot, orbit, false);
    Step();
    EXPECT_NEAR(At(shot).Magnitude(), 2, 0.05f) << "the orbit goes on without a new setup";
    // Recycling through the mover ends the orbit for good, while the pool's own recycling in
    // `FireAgain()` leaves it in place.
    shot->GetComponent<AI::FireOutCircleMove>()->Recycle();
    EXPECT_FALSE(shot->GetGameObject()->ActiveSelf());
    FireAgain(shot, orbit, false);
    Step(10);
    EXPECT_EQ(At(shot), Vector2::Zero) << "until its own recycling ends it";
}

// Each flight is checked 0.1 seconds before and after its expected end, so ending too early fails
// as well as too late. The ping-pong case, for example, goes 5 units out and 5 back at a speed of
// 5, which takes 2 seconds.
TEST_F(ProjectileTest, FlightsEndInThePoolOnTime) {
    const std::pair<const char*, float> cases[] = {
        {"FireOutAutoMove: {velocity: [3, 4]}", 2},
        {"FireOutPingPongMove: {velocity: [0, 5], backDistance: 5}", 2},
        {"FireOutCircleMove: {}", 3.4f},
        {"FireOutAutoRecycle: {delayRecycle: 0.5}", 0.5f},
        {Boomerang, 2},
    };
    for (const auto& [yaml, seconds] : cases) {
        SCOPED_TRACE(yaml);
        Fire(Template(yaml));
        StepSeconds(seconds - 0.1f);
        EXPECT_EQ(_game->FireOutFactory()->GetActiveFireOuts().Count(), 1);
        StepSeconds(0.2f);
        EXPECT_EQ(_game->FireOutFactory()->GetActiveFireOuts().Count(), 0);
    }
}

TEST_F(ProjectileTest, AnArcRisesAboveItsTargetAndLandsOnItEvenFromCloseBy) {
    const Ref<GameObject> original = Template(Arc);
    const Ref<FireOut> shot = Fire(original);
    const auto arc = shot->GetComponent<AI::FireOutProjecticalMove>();
    // At 0.8 of the one-second flight a straight line would be at a height of 2.4. Being above 3.5
    // shows the arc, which is then still higher than its target at 3.
    StepSeconds(0.8f);
    EXPECT_GT(At(shot).y, 3.5f);
    EXPECT_FALSE(arc->End());
    StepSeconds(0.25f);
    EXPECT_TRUE(arc->End());

    // A target only 0.01 away makes a flight of almost no length. It must still end, and exactly
    // on the target.
    arc->TargetPosition = {4.01f, 3};
    arc->DoStart();
    Step(2);
    EXPECT_TRUE(arc->End());
    EXPECT_EQ(At(shot), arc->TargetPosition);

    // Fired without aiming, since `Aim()` would call `DoStart()` and hide the state in which the
    // arc comes back from the pool.
    FireAgain(shot, original, false);
    EXPECT_TRUE(arc->End()) << "a reused arc has landed until it sets off again";
    arc->DoStart();
    EXPECT_FALSE(arc->End());
}

// The target lies above the origin, so a negative height after three steps means that the shot
// first flies away. It then has three seconds to turn and come within 0.3 of the target.
TEST_F(ProjectileTest, HomingSetsOffAwayFromItsTargetAndStillReachesIt) {
    const Ref<FireOut> shot =
        Fire(Template("FireOutMoveToTarget: {initalMoveSpeed: 3, finalMoveSpeed: 6, initalAngularSpeed: 900}"));
    Step(3);
    EXPECT_LT(At(shot).y, 0);
    EXPECT_TRUE(StepUntil([&] { return Vector2::Distance(At(shot), {4, 3}) < 0.3f; }, 3));
}

TEST_F(ProjectileTest, AFactoryLeavesAloneWhatNowFliesForTheOtherBattle) {
    const Ref<FireOut> shot = Fire(Template("FireOutAutoMove: {}"));
    const Ref<Game> rival = New<Game>();
    // The second `Init()` takes the shot over to the rival's battle through its caster. The
    // factory that made it then neither lists it as active nor recycles it.
    _caster->SetGame(rival);
    shot->Init(_caster);

    EXPECT_TRUE(_game->FireOutFactory()->GetActiveFireOuts().IsEmpty());
    _game->FireOutFactory()->RecycleAll();
    EXPECT_TRUE(shot->GetGameObject()->ActiveSelf());
}

// The file sets `step` to 0 and the holder passes 7, so the count after one tick tells whether the
// parameters arrived: 7 with them, 0 without.
TEST_F(ProjectileTest, ATreeGetsItsParametersInEachLifeAndStartsOverAfterAPause) {
    const Ref<GameObject> original = Template(R"(
BehaviorTree: {externalBehavior: test/Step}
FireOutBehaviorSkill: {treeParams: [{Name: step, Type: Int, IntValue: 7}]})");
    const Ref<FireOut> shot = Fire(original);
    const auto runner = shot->GetComponent<Trees::BehaviorTree>();
    const auto countAfterTick = [&] {
        Trees::BehaviorManager::Tick();
        return runner->GetVariable("count")->Value().Get<int>();
    };
    EXPECT_EQ(countAfterTick(), 7);
    EXPECT_FALSE(runner->IsRunning());

    // The tree has finished, yet the resume runs it again, from the file's values alone.
    _game->SetPause(true);
    _game->SetPause(false);
    EXPECT_TRUE(runner->IsRunning());
    EXPECT_EQ(countAfterTick(), 0);

    // A new life passes the parameters again, so the count is 7 and not the 0 left by the resume.
    FireAgain(shot, original);
    EXPECT_EQ(countAfterTick(), 7);
}

// The holder hands its tree only to a runner that it had to add itself. When the template already
// brings a `BehaviorTree`, that runner stays without a tree and does not run, although the holder
// names one.
TEST_F(ProjectileTest, OnlyARunnerThatTheTreeHolderAddsGetsItsTree) {
    const std::string holder = "FireOutBehaviorSkill: {externalBehaviorTree: test/Step}";
    const auto added = Fire(Template(holder))->GetComponent<Trees::BehaviorTree>();
    ASSERT_TRUE(added);
    EXPECT_TRUE(added->ExternalBehavior());
    EXPECT_TRUE(added->IsRunning());

    const auto own = Fire(Template("BehaviorTree: {}\n" + holder))->GetComponent<Trees::BehaviorTree>();
    EXPECT_FALSE(own->ExternalBehavior());
    EXPECT_FALSE(own->IsRunning());
}

// The rotation follows the change of position since the last step, and the remembered position
// outlives the recycling. An angle of 270 means facing right, 90 left and 0 up.
TEST_F(ProjectileTest, TheTurnAlongTheMotionOfAReusedShotStartsWhereItsLastLifeEnded) {
    const Ref<GameObject> original = Template("{SyncRotation: {}, FireOutAutoMove: {velocity: [6, 0]}}");
    const Ref<FireOut> shot = Fire(original);
    Step(30);
    EXPECT_NEAR(shot->GetTransform()->EulerAngles().z, 270, 0.1f);

    FireAgain(shot, original);
    // The first flight ended to the right of the origin, so the first step of the new life looks
    // like a jump to the left. Only the second step shows the real upward motion.
    shot->GetComponent<AI::FireOutAutoMove>()->SetVelocity({0, 6});
    Step();
    EXPECT_NEAR(shot->GetTransform()->EulerAngles().z, 90, 5) << "from the end of the last flight, to the left";
    Step();
    EXPECT_NEAR(shot->GetTransform()->EulerAngles().z, 0, 0.1f);
}

// With no hero to find, the line's first behaviour has no result and the shot is put away during
// its activation, without a step.
TEST_F(ProjectileTest, ALineWithoutAHeroToFindEndsInThePool) {
    const Ref<FireOut> shot = Fire(Template(R"(
FLFindRandomHeroTile: {}
FireOutAILine: {behaviorOwners: [".:FLFindRandomHeroTile"]})"));
    EXPECT_FALSE(shot->GetGameObject()->ActiveSelf());
}

// For five samples the first four lie a fifth of the line apart, at 0, 2, 4 and 6, and the last is
// the end point itself, so the final gap is 4 and not 2. A single sample gives an empty list.
TEST(BezierUtilsTest, SamplesLeaveADoubleGapAtTheEnd) {
    const List<Vector3> line{{0, 0}, {10, 0}};
    EXPECT_EQ(BezierUtils::GetBezierPointList(5, line), (List<Vector3>{{0, 0}, {2, 0}, {4, 0}, {6, 0}, {10, 0}}));
    EXPECT_TRUE(BezierUtils::GetBezierPointList(1, line).IsEmpty());
    // At the middle of a curve with three points the weights are 1/4, 1/2 and 1/4: x is 0.5 + 0.5
    // and y is 1, which gives (1, 1).
    EXPECT_EQ(BezierUtils::BezierPoint(0.5f, {{0, 0}, {1, 2}, {2, 0}}), Vector3(1, 1));
}

}  // namespace
}  // namespace App::GamePlay
