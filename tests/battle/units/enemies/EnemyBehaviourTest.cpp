// The movers and abilities that templates give to enemies.
#include "battle/units/enemies/ai/EnemyAILine.h"
#include "battle/units/enemies/ai/EnemyMovers.h"
#include "battle/units/enemies/ai/EnemyTemporaryMoves.h"
#include "battle/units/heroes/HeroBarrack.h"
#include "battle/units/tower/Tower.h"
#include "tests/support/EnemyTest.h"
#include "tests/support/Tables.h"

using namespace App::GamePlay;

namespace {

class EnemyBehaviourTest : public EnemyTest {
protected:
    /// Kills the enemy, and gives the same object in its next life.
    Ref<Enemy> Reuse(const Ref<Enemy>& enemy, float column = 0) {
        const int id = enemy->ID();
        for (int tries = 0; tries < 5; ++tries) {
            Spawner().KillAll();
            Step();
            const auto next = Summon(id, column);
            if (next == enemy) return next;
        }
        throw Error("the pool never gave the enemy out again");
    }

    float ColumnX(float column) { return Battle()->Board()->Index2Position(column, 0).x; }
};

TEST_F(EnemyBehaviourTest, EachMoverReachesTheTowerInItsColumnInBothLivesAndOnBothBoards) {
    const std::pair<int, float> routes[] = {{Walker, 1}, {Curved, 1}, {Path, 1}, {SideWay, -1}, {Surround, 1}};
    for (const bool mirrored : {false, true}) {
        Battle()->ReverseY = mirrored;
        for (const auto [id, endColumn] : routes) {
            SCOPED_TRACE(Format("enemy {0}, mirrored {1}", id, mirrored));
            Ref<Enemy> enemy = Summon(id, 1);
            for (int life = 0; life < 2; ++life) {
                if (life > 0) enemy = Reuse(enemy, 1);
                Battle()->Tower()->SetHp(Battle()->Tower()->MaxHp());
                Step(2);
                ASSERT_FALSE(enemy->Dead());
                ASSERT_TRUE(StepUntil([&] { return enemy->Dead(); }));
                EXPECT_NEAR(At(enemy).x, ColumnX(endColumn), 0.15f);
                EXPECT_NEAR(At(enemy).y, Battle()->Tower()->Y(), 0.15f);
            }
        }
    }
}

TEST_F(EnemyBehaviourTest, TheDiagonalArrivesAndThePatrolStaysOnItsRow) {
    const auto diagonal = Summon(Diagonal, 1), patrol = Summon(Patrol);
    const float row = At(patrol).y;
    float left = 0, right = 0;
    for (int frame = 0; frame < 400; ++frame) {
        Step();
        left = Math::Min(left, At(patrol).x);
        right = Math::Max(right, At(patrol).x);
    }
    EXPECT_TRUE(diagonal->Dead());
    EXPECT_NEAR(At(diagonal).x, ColumnX(1), 0.2f);
    EXPECT_EQ(At(patrol).y, row);
    EXPECT_LT(left, -2);
    EXPECT_GT(right, 2);
}

TEST_F(EnemyBehaviourTest, ADelayAndAPauseHoldTheWalk) {
    const auto enemy = Summon(Late);
    const float start = At(enemy).y;
    StepSeconds(0.9f);
    Battle()->SetPause(true);
    StepSeconds(1);
    EXPECT_EQ(At(enemy).y, start);
    Battle()->SetPause(false);
    StepSeconds(0.6f);
    EXPECT_NEAR(At(enemy).y, start - 2, 0.15f);
}

TEST_F(EnemyBehaviourTest, EachPushMovesTheEnemyLessThanTheLast) {
    const auto enemy = Summon(Walker);
    enemy->SetInitialSpeed(0);
    List<float> pushed;
    for (int i = 0; i < 2; ++i) {
        const float before = At(enemy).y;
        enemy->GetComponent<AI::EnemyAutoMove>()->AddForce(1);
        StepSeconds(1.1f);
        pushed.Add(At(enemy).y - before);
    }
    EXPECT_GT(pushed[0], 0);
    EXPECT_NEAR(pushed[1] / pushed[0], 0.7f * 0.7f * 0.7f, 0.01f);
}

TEST_F(EnemyBehaviourTest, BlinkAndSpeedUpHappenOnceInEachLife) {
    Ref<Enemy> enemy = Summon(Desperate);
    for (int life = 0; life < 2; ++life) {
        if (life > 0) enemy = Reuse(enemy);
        const float start = At(enemy).y;
        Step(2);
        EXPECT_EQ(At(enemy).y, start);
        Hit(enemy, 500);
        Step(3);
        EXPECT_FLOAT_EQ(At(enemy).y, start - 2);
        EXPECT_EQ(enemy->Speed(), 8);
        EXPECT_EQ(enemy->Attack(), 6);
    }
}

TEST_F(EnemyBehaviourTest, ASplitHappensOnceInAFightAndNeverAtAForcedDeath) {
    Hit(Summon(Splitter), 5000);
    EXPECT_TRUE(Spawner().AliveEnemies().IsEmpty());

    BeginEndlessFight();
    const int others = Spawner().AliveEnemies().Count();
    const auto enemy = Summon(Splitter);
    Hit(enemy, 5000);
    enemy->Die(false, nullptr, false);
    Summon(Splitter)->Die(true, nullptr, false);
    EXPECT_EQ(Spawner().AliveEnemies().Count(), others + 2);
}

TEST_F(EnemyBehaviourTest, ASummonerKeepsItsPaceUntilItsTimeIsUp) {
    BeginEndlessFight();
    const int others = Spawner().AliveEnemies().Count();
    const auto summoner = Summon(Summoner);
    StepSeconds(2.4f);
    EXPECT_FALSE(summoner->Dead());
    StepSeconds(2);
    EXPECT_EQ(Spawner().AliveEnemies().Count(), others + 2);
}

TEST_F(EnemyBehaviourTest, ADyingEnemyBuffsOnlyThoseInItsRing) {
    InstallTable<EnemyBuffConfigTable>({"Id=1 AttributeField=9"});
    const auto dying = Summon(Martyr, 0), near = Summon(Martyr, 1), far = Summon(Martyr, 2);
    Hit(dying, 5000);
    Step(2);
    EXPECT_GT(near->SpeedRate(), 1);
    EXPECT_EQ(far->SpeedRate(), 1);
    Hit(near, 100);
    EXPECT_EQ(near->Hp(), 910);
}

TEST_F(EnemyBehaviourTest, APointToPointMoveEndsEvenWithLongSteps) {
    const auto enemy = Summon(Still);
    enemy->SetInitialSpeed(100);
    int arrivals = 0;
    enemy->GetGameObject()->AddComponent<AI::EnemyMovePosToPos>()->InitMove({0, 0}, {1, 0}, 0, [&] { ++arrivals; });
    Step(5);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(At(enemy), Vector2(1, 0));
}

TEST_F(EnemyBehaviourTest, ALoopOfInstantStepsMakesOneLapAFrame) {
    const auto enemy = Summon(Striker);
    Step();
    int laps = 0;
    enemy->GetComponent<AI::EnemyAILineElement>()->OnEnd += [&] { ++laps; };
    Step(5);
    EXPECT_EQ(laps, 5);
}

TEST_F(EnemyBehaviourTest, ABarrackWithoutARivalSendsNothingOut) {
    const auto enemy = Summon(Still);
    const auto barrack = enemy->GetGameObject()->AddComponent<AI::HeroBarrack>();
    barrack->OnStartFight(Battle());
    StepSeconds(2);
    EXPECT_EQ(Spawner().AliveEnemies().Count(), 1);
}

}  // namespace
