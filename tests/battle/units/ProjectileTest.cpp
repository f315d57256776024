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

class ProjectileTest : public GameTest {
protected:
    ProjectileTest() : GameTest({{"test/Step.tree.yaml", "variables: {count: 0, step: 0}\nAdd: [$count, $step]\n"}}) {
        _game->SetPause(false);
        _caster->SetGame(_game);
        _target->GetTransform()->SetPosition({4, 3});
    }

    Ref<FireOut> Fire(const Ref<GameObject>& original) {
        const Ref<FireOut> shot = _game->FireOutFactory()->Create(original, {});
        shot->Init(_caster);
        Random::Seed(1);
        shot->GetGameObject()->SetActive(true);
        Aim(*shot);
        return shot;
    }

    /// What a shooter's tree does.
    void Aim(const FireOut& shot) {
        if (const auto mover = shot.GetComponent<AI::FireOutFollowTarget>()) mover->SetTarget(_target);
        if (const auto mover = shot.GetComponent<AI::FireOutLinearFollowTarget>()) mover->SetTarget(_target);
        if (const auto mover = shot.GetComponent<AI::FireOutMoveToTarget>()) mover->SetTarget(_target);
        if (const auto mover = shot.GetComponent<AI::FireOutProjecticalMove>()) mover->DoStart();
        if (const auto mover = shot.GetComponent<AI::FireOutCircleMove>()) {
            mover->AngularSpeed = 90;
            mover->Radius = 2;
            mover->RadiusVarietySpeed = 5;
            mover->Duration = 3;
            mover->Setup();
        }
    }

    /// The pool keeps its last copy back, so one is queued behind `shot` before it is fired again.
    void FireAgain(const Ref<FireOut>& shot, const Ref<GameObject>& original) {
        const Ref<GameObject> spare = _game->FireOutFactory()->ObjectPool()->Get(original);
        shot->GetComponent<Pool::PooledObject>()->Recycle();
        spare->GetComponent<Pool::PooledObject>()->Recycle();
        ASSERT_EQ(Fire(original), shot);
    }

    static Vector2 At(const Ref<FireOut>& shot) { return shot->GetTransform()->Position(); }

    Ref<Game> _game = New<Game>();
    Ref<FightElement> _caster = GameObject::Create("Caster")->AddComponent<HeroGlobal>();
    Ref<GameObject> _target = GameObject::Create("Target");
};

constexpr const char* Arc = "FireOutProjecticalMove: {TargetPosition: [4, 3], MoveSpeed: 5, height: 1}";
constexpr const char* Boomerang =
    "FireOutBezierPingPongMove: {velocity: [0, 9], backDistance: 4, moveTime: 2, toControlPoints: [[2, 2]]}";

TEST_F(ProjectileTest, EveryMoverFreezesInAPauseAndFliesTheSameInItsSecondLife) {
    for (const char* yaml : {
             "FireOutAutoMove: {velocity: [3, 4], maxDistance: 5}",
             "FireOutPingPongMove: {velocity: [0, 4], backDistance: 2}",
             "FireOutRandomMove: {moveSpeed: 2, xDirectionRandomRange: [-1, 1], moveDistanceSwitchDirection: 9}",
             "FireOutFollowTarget: {}",
             "FireOutLinearFollowTarget: {}",
             "FireOutMoveToTarget: {initalMoveSpeed: 2, finalMoveSpeed: 5, initalAngularSpeed: 400}",
             "FireOutCircleMove: {}",
             Arc,
             Boomerang,
         }) {
        SCOPED_TRACE(yaml);
        const Ref<GameObject> original = Template(yaml);
        const Ref<FireOut> shot = Fire(original);
        Step(45);
        const Vector2 firstLife = At(shot);
        EXPECT_GT(firstLife.Magnitude(), 0.5f);

        FireAgain(shot, original);
        Step(20);
        _game->SetPause(true);
        Step(30);
        _game->SetPause(false);
        Step(25);
        EXPECT_LT(Vector2::Distance(At(shot), firstLife), 1e-3f);

        _game->FireOutFactory()->RecycleAll();
        Step(5);
        EXPECT_EQ(At(shot), Vector2::Zero);
    }
}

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
    const Ref<FireOut> shot = Fire(Template(Arc));
    const auto arc = shot->GetComponent<AI::FireOutProjecticalMove>();
    StepSeconds(0.8f);
    EXPECT_GT(At(shot).y, 3.5f);
    EXPECT_FALSE(arc->End());
    StepSeconds(0.25f);
    EXPECT_TRUE(arc->End());

    arc->TargetPosition = {4.01f, 3};
    arc->DoStart();
    Step(2);
    EXPECT_TRUE(arc->End());
    EXPECT_EQ(At(shot), arc->TargetPosition);
}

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
    _caster->SetGame(rival);
    shot->Init(_caster);

    EXPECT_TRUE(_game->FireOutFactory()->GetActiveFireOuts().IsEmpty());
    _game->FireOutFactory()->RecycleAll();
    EXPECT_TRUE(shot->GetGameObject()->ActiveSelf());
}

TEST_F(ProjectileTest, ATreeGetsItsParametersInEachLifeAndIsNotRerunByAPause) {
    const Ref<GameObject> original = Template(R"(
BehaviorTree: {}
FireOutBehaviorSkill: {externalBehaviorTree: test/Step, treeParams: [{Name: step, Type: Int, IntValue: 7}]})");
    const Ref<FireOut> shot = Fire(original);
    const auto countAfterTick = [&] {
        Trees::BehaviorManager::Tick();
        return shot->GetComponent<Trees::BehaviorTree>()->GetVariable("count")->Value().Get<int>();
    };
    EXPECT_EQ(countAfterTick(), 7);

    _game->SetPause(true);
    _game->SetPause(false);
    EXPECT_FALSE(shot->GetComponent<Trees::BehaviorTree>()->IsRunning());

    FireAgain(shot, original);
    EXPECT_EQ(countAfterTick(), 7);
}

TEST_F(ProjectileTest, ALineWithoutAHeroToFindEndsInThePool) {
    const Ref<FireOut> shot = Fire(Template(R"(
FLFindRandomHeroTile: {}
FireOutAILine: {behaviorOwners: [".:FLFindRandomHeroTile"]})"));
    EXPECT_FALSE(shot->GetGameObject()->ActiveSelf());
}

TEST(BezierUtilsTest, SamplesLeaveADoubleGapAtTheEnd) {
    const List<Vector3> line{{0, 0}, {10, 0}};
    EXPECT_EQ(BezierUtils::GetBezierPointList(5, line), (List<Vector3>{{0, 0}, {2, 0}, {4, 0}, {6, 0}, {10, 0}}));
    EXPECT_TRUE(BezierUtils::GetBezierPointList(1, line).IsEmpty());
    EXPECT_EQ(BezierUtils::BezierPoint(0.5f, {{0, 0}, {1, 2}, {2, 0}}), Vector3(1, 1));
}

}  // namespace
}  // namespace App::GamePlay
