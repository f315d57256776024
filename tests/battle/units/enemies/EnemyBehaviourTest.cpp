// The movers and abilities that templates give to enemies.
#include "base/Random.h"
#include "battle/units/enemies/ai/EnemyAIHelper.h"
#include "battle/units/enemies/ai/EnemyAILine.h"
#include "battle/units/enemies/ai/EnemyBehaviours.h"
#include "battle/units/enemies/ai/EnemyMovers.h"
#include "battle/units/enemies/ai/EnemyTemporaryMoves.h"
#include "battle/units/heroes/HeroBarrack.h"
#include "battle/units/tower/Tower.h"
#include "tests/support/EnemyTest.h"
#include "tests/support/Tables.h"

using namespace App::GamePlay;

namespace {

// The tests summon enemies from templates, let frames pass and compare positions. Many repeat a
// check on a pooled object's second life or on the mirrored board, since state left in a component
// or a wrong direction shows only there.
class EnemyBehaviourTest : public EnemyTest {
protected:
    /// Kills the enemy, and gives the same object in its next life.
    Ref<Enemy> Reuse(const Ref<Enemy>& enemy, float column = 0) {
        const int id = enemy->ID();
        // The pool may hand out another object of the same template first. Killing everything on
        // each try sends that one back too, and the step gives the dead time to return before the
        // next summon.
        for (int tries = 0; tries < 5; ++tries) {
            Spawner().KillAll();
            Step();
            const auto next = Summon(id, column);
            if (next == enemy) return next;
        }
        // A test about a second life proves nothing on a different object, so it must fail here
        // and not go on.
        throw Error("the pool never gave the enemy out again");
    }

    float ColumnX(float column) { return Battle()->Board()->Index2Position(column, 0).x; }
};

TEST_F(EnemyBehaviourTest, EachMoverReachesTheTowerInItsColumnInBothLivesAndOnBothBoards) {
    // Pairs a template with the column it should end in. All start in column 1, and only the
    // sideways one leaves it, for column -1.
    const std::pair<int, float> routes[] = {{Walker, 1}, {Curved, 1}, {SideWay, -1}, {Surround, 1}};
    for (const bool mirrored : {false, true}) {
        Battle()->ReverseY = mirrored;
        for (const auto [id, endColumn] : routes) {
            SCOPED_TRACE(Format("enemy {0}, mirrored {1}", id, mirrored));
            Ref<Enemy> enemy = Summon(id, 1);
            for (int life = 0; life < 2; ++life) {
                if (life > 0) enemy = Reuse(enemy, 1);
                // Arrivals in earlier rounds cost the tower hit points, and eight of them must not
                // bring it down.
                Battle()->Tower()->SetHp(Battle()->Tower()->MaxHp());
                // Proves that the enemy is alive in this life before the wait for its death, which
                // would otherwise end at once on a stale flag.
                Step(2);
                ASSERT_FALSE(enemy->Dead());
                ASSERT_TRUE(StepUntil([&] { return enemy->Dead(); }));
                // The dead enemy keeps its last position, which is where it reached the tower.
                EXPECT_NEAR(At(enemy).x, ColumnX(endColumn), 0.15f);
                EXPECT_NEAR(At(enemy).y, Battle()->Tower()->Y(), 0.15f);
            }
        }
    }
}

TEST_F(EnemyBehaviourTest, AnIdleCurveFallsDownOnEitherBoard) {
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(Format("mirrored {0}", mirrored));
        Battle()->ReverseY = mirrored;
        // Created without Summon, so it has to be placed and switched on by hand.
        const auto idle = Spawner().CreateEnemy(Curved);
        idle->GetTransform()->SetPosition(Spawner().GetDefaultStartPosition(3));
        idle->GetGameObject()->SetActive(true);
        const float idleY = At(idle).y;
        StepSeconds(0.5f);
        // Two units in half a second is a speed of 4, downwards in world coordinates whichever way
        // the board is turned.
        EXPECT_NEAR(At(idle).y, idleY - 2, 0.1f);
        // Clears the field before the board is turned for the next round.
        Spawner().KillAll();
        Step();
    }
}

TEST_F(EnemyBehaviourTest, TheDiagonalArrivesAndThePatrolStaysOnItsRow) {
    const auto diagonal = Summon(Diagonal, 1), patrol = Summon(Patrol);
    const float row = At(patrol).y;
    float left = 0, right = 0;
    // The patrol is sampled each frame, because its turning points lie somewhere between the start
    // and the end of the run.
    for (int frame = 0; frame < 400; ++frame) {
        Step();
        left = Math::Min(left, At(patrol).x);
        right = Math::Max(right, At(patrol).x);
    }
    EXPECT_TRUE(diagonal->Dead());
    EXPECT_NEAR(At(diagonal).x, ColumnX(1), 0.2f);
    // Compared exactly: the patrol never writes a new height, so not even a rounding error may
    // appear.
    EXPECT_EQ(At(patrol).y, row);
    EXPECT_LT(left, -2);
    EXPECT_GT(right, 2);
}

TEST_F(EnemyBehaviourTest, APooledPatrollerGoesOnAsItLeftOff) {
    Ref<Enemy> patrol = Summon(Patrol);
    float lastStep = 0;
    // Only the last frame's step is kept. Its sign is the direction and its size the speed at the
    // moment of the kill.
    for (int frame = 0; frame < 100; ++frame) {
        const float x = At(patrol).x;
        Step();
        lastStep = At(patrol).x - x;
    }
    // Without any movement the comparison of the two lives would hold trivially.
    ASSERT_NE(lastStep, 0);
    patrol = Reuse(patrol);
    const float x = At(patrol).x;
    Step();
    // The new life starts elsewhere, but its first step has the size and direction of the old
    // life's last one.
    EXPECT_FLOAT_EQ(At(patrol).x - x, lastStep);
}

TEST_F(EnemyBehaviourTest, ADelayAndAPauseHoldTheWalk) {
    const auto enemy = Summon(Late);
    const float start = At(enemy).y;
    // Just short of the delay, so the enemy has not moved when the pause begins.
    StepSeconds(0.9f);
    Battle()->SetPause(true);
    StepSeconds(1);
    EXPECT_EQ(At(enemy).y, start);
    Battle()->SetPause(false);
    // With the 0.9 seconds before the pause this makes 1.5, which fits one second of delay and
    // half a second of walking at 4. Had the pause counted towards the delay, the enemy would be
    // 2.4 down and outside the tolerance.
    StepSeconds(0.6f);
    EXPECT_NEAR(At(enemy).y, start - 2, 0.15f);
}

TEST_F(EnemyBehaviourTest, EachPushMovesTheEnemyLessThanTheLast) {
    const auto enemy = Summon(Walker);
    // Stops the walk, so that the pushes alone move the enemy.
    enemy->SetInitialSpeed(0);
    List<float> pushed;
    for (int i = 0; i < 2; ++i) {
        const float before = At(enemy).y;
        enemy->GetComponent<AI::EnemyAutoMove>()->AddForce(1);
        // Long enough for one push to run out before the next begins.
        StepSeconds(1.1f);
        pushed.Add(At(enemy).y - before);
    }
    EXPECT_GT(pushed[0], 0);
    // The second push carries the enemy 0.343 times as far as the first.
    EXPECT_NEAR(pushed[1] / pushed[0], 0.7f * 0.7f * 0.7f, 0.01f);
}

TEST_F(EnemyBehaviourTest, BlinkAndSpeedUpHappenOnceForThePooledObject) {
    Ref<Enemy> enemy = Summon(Desperate);
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(Format("life {0}", life));
        if (life > 0) enemy = Reuse(enemy);
        const float start = At(enemy).y;
        Step(2);
        // This template does not walk, so a later change in height can only come from the blink.
        EXPECT_EQ(At(enemy).y, start);
        Hit(enemy, 500);
        Step(3);
        // In the first life the hit triggers a jump of 2 down and doubles the speed from 4 to 8.
        // In the second life the same hit does neither, as the object has used them up.
        EXPECT_FLOAT_EQ(At(enemy).y, life == 0 ? start - 2 : start);
        EXPECT_EQ(enemy->Speed(), life == 0 ? 8 : 4);
        EXPECT_EQ(enemy->Attack(), 6);
    }
}

// Both components act when the share in percent is at or below their limit. 7 of 10 at 70 is equal
// and counts, while 6 of 10 at 60 lies a rounding error above and does not.
TEST_F(EnemyBehaviourTest, BlinkAndSpeedUpCompareTheHitPointShareInFloats) {
    struct Case {
        int Hp;
        int Percent;
        bool Hurt;
    };
    // Of 10 hit points: 6 is 60.0000038 percent, 3 is 30.0000019, 7 rounds to 70 exactly.
    const Case cases[] = {{6, 60, false}, {6, 61, true}, {3, 30, false}, {7, 70, true}, {5, 50, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("{0} of 10 at {1} percent", c.Hp, c.Percent));
        const auto enemy = Summon(Desperate);
        enemy->GetComponent<AI::EnemyBlink>()->hpRatio = c.Percent;
        enemy->GetComponent<AI::EnemySpeedUp>()->hpRatio = c.Percent;
        // ChangeMaxHp takes a difference, so this brings the maximum to exactly 10 whatever the
        // template says.
        enemy->ChangeMaxHp(10 - enemy->MaxHp());
        enemy->SetHpValue(c.Hp);
        const float start = At(enemy).y;
        Step(2);
        // A changed height shows the blink and the speed shows the speed-up, and both have to
        // agree on each case.
        EXPECT_EQ(At(enemy).y != start, c.Hurt);
        EXPECT_EQ(enemy->Speed(), c.Hurt ? 8 : 4);
        // The object stays out of the pool, or a later case could get one that has already
        // blinked.
        enemy->Die(false, nullptr, false);
    }
}

TEST_F(EnemyBehaviourTest, ASpeedUpMeasuresTheRawWorldYOnEitherBoard) {
    struct Case {
        bool Mirrored;
        float Y;
        bool SpedUp;
    };
    // The tower stands at y -4.5, or 2.5 on the mirrored board.
    const Case cases[] = {{false, -4.4f, true}, {false, -3, false}, {true, -5, true}, {true, 2.3f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("mirrored {0}, y {1}", c.Mirrored, c.Y));
        Battle()->ReverseY = c.Mirrored;
        const auto enemy = Summon(Sprinter);
        enemy->GetTransform()->SetPosition({0, c.Y});
        Step(2);
        // The first case starts a tenth from the tower, and an enemy that had arrived would give
        // no useful speed.
        ASSERT_FALSE(enemy->Dead());
        EXPECT_EQ(enemy->Speed(), c.SpedUp ? 8 : 4);
        // Left unrecycled, so that the next case has an object that never sped up.
        enemy->Die(false, nullptr, false);
    }
}

TEST_F(EnemyBehaviourTest, ASplitHappensOnceInAFightAndNeverAtAForcedDeath) {
    // Before the endless fight begins, the killed enemy leaves nobody behind.
    Hit(Summon(Splitter), 5000);
    EXPECT_TRUE(Spawner().AliveEnemies().IsEmpty());

    BeginEndlessFight();
    // The endless fight may bring enemies of its own, so the counts are taken relative to this
    // one.
    const int others = Spawner().AliveEnemies().Count();
    const auto enemy = Summon(Splitter);
    Hit(enemy, 5000);
    Summon(Splitter)->Die(true, nullptr, false);
    // The killed splitter leaves two enemies, and the one forced to die adds none.
    EXPECT_EQ(Spawner().AliveEnemies().Count(), others + 2);
}

TEST_F(EnemyBehaviourTest, ASummonerKeepsItsPaceUntilItsTimeIsUpAndTakesItUpInItsNextLife) {
    BeginEndlessFight();
    const int others = Spawner().AliveEnemies().Count();
    const auto summoner = Summon(Summoner);
    StepSeconds(2.4f);
    EXPECT_FALSE(summoner->Dead());
    StepSeconds(2);
    // The summoner's time ran out between 2.4 and 4.4 seconds, so the two extra enemies are those
    // it summoned.
    EXPECT_EQ(Spawner().AliveEnemies().Count(), others + 2);

    // About half a second of its last cool-down had run.
    Ref<Enemy> again;
    // Other summoners from the pool are forced to die and discarded until the first object comes
    // up again.
    for (int tries = 0; tries < 5 && again != summoner; ++tries) {
        if (again) again->Die(true, nullptr, false);
        Step();
        again = Summon(Summoner);
    }
    ASSERT_EQ(again, summoner);
    const int before = Spawner().AliveEnemies().Count();
    // Together with the half second left from the former life this completes the cool-down. From
    // zero, 0.7 seconds would not be enough.
    StepSeconds(0.7f);
    EXPECT_EQ(Spawner().AliveEnemies().Count(), before + 1);
}

TEST_F(EnemyBehaviourTest, ASpreadSummonDrawsItsColumnAfterTheEnemysOwnDraws) {
    BeginEndlessFight();
    const auto creator = Summon(Still, 2);
    // Height and offset, the new enemy's speed and scale, then its column and its diagonal's start.
    List<double> draws = {0, 0.5, 0.99, 0.99, 0};
    // When the list is used up, further draws give 0.5, and the diagonal's start is the first to
    // get that.
    Random::SetSource([&] { return draws.IsEmpty() ? 0.5 : draws.TakeAt(0); });
    AI::EnemyAIHelper::SummonMonster(creator, Diagonal, 1, 0, 0, creator->GetTransform()->Position(), 0);
    // An empty source ends the fixed draws, and the lambda's reference to the local list with
    // them.
    Random::SetSource({});
    const auto summoned = Spawner().AliveEnemyList().Last();
    ASSERT_EQ(summoned->ID(), Diagonal);
    const float x = At(summoned).x;
    Step(5);
    // The fifth draw, 0, picks a column to the left. Drawn before speed or scale, the column would
    // have received 0.99 instead.
    EXPECT_LT(At(summoned).x, x);
}

TEST_F(EnemyBehaviourTest, ATreeParameterOfAnUnknownTypeFailsTheStart) {
    EXPECT_THROW(Spawner().CreateEnemy(Misconfigured), ArgumentError);
}

TEST_F(EnemyBehaviourTest, ADyingEnemyBuffsOnlyThoseInItsRing) {
    InstallTable<EnemyBuffConfigTable>({"Id=1 AttributeField=9"});
    // One column apart each, so the ring has to reach the first neighbour and stop before the
    // second.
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
    // 100 units a second is about 1.67 a frame, more than the whole distance of 1. The move must
    // still stop exactly on its goal and report once.
    enemy->SetInitialSpeed(100);
    int arrivals = 0;
    enemy->GetGameObject()->AddComponent<AI::EnemyMovePosToPos>()->InitMove({0, 0}, {1, 0}, 0, [&] { ++arrivals; });
    Step(5);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(At(enemy), Vector2(1, 0));
}

TEST_F(EnemyBehaviourTest, APointToPointMoveWaitsWhileDisabledAndEndsWithTheEnemysLife) {
    const auto enemy = Summon(Still);
    int arrivals = 0;
    const auto move = enemy->GetGameObject()->AddComponent<AI::EnemyMovePosToPos>();
    move->InitMove({0, 0}, {1, 0}, 0, [&] { ++arrivals; });
    // Three frames at speed 4 cover 0.2 of the distance, so the move is stopped midway.
    Step(3);
    move->SetEnabled(false);
    const Vector2 stopped = At(enemy);
    Step(30);
    EXPECT_EQ(At(enemy), stopped);
    move->SetEnabled(true);
    Step(30);
    EXPECT_EQ(arrivals, 1) << "a disabled move goes on where it stopped";

    // Begins a second move that the death in Reuse cuts off before it can arrive.
    move->InitMove({0, 0}, {1, 0}, 0, [&] { ++arrivals; });
    const auto next = Reuse(enemy);
    const Vector2 start = At(next);
    Step(30);
    EXPECT_EQ(At(next), start);
    EXPECT_EQ(arrivals, 1) << "nor does the next life finish the last one's move";
}

TEST_F(EnemyBehaviourTest, AFlightLeadsUpwardsOnEitherBoard) {
    // Every turn is straight up, at 0.45 of the enemy's speed of 4.
    Random::SetSource([] { return 0.5; });
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(Format("mirrored {0}", mirrored));
        Battle()->ReverseY = mirrored;
        const auto enemy = Summon(Still);
        enemy->GetTransform()->SetPosition({0, 0});
        enemy->GetGameObject()->Attach(New<AI::EnemyRandomMove>());
        StepSeconds(1);
        EXPECT_NEAR(At(enemy).x, 0, 1e-4f);
        EXPECT_NEAR(At(enemy).y, 1.8f, 0.05f);
        // Leaves the object out of the pool, so the next round does not get one that already
        // carries a random move.
        enemy->Die(false, nullptr, false);
    }
}

TEST_F(EnemyBehaviourTest, ATauntFollowsItsObjectIntoThePoolByWholeStepsAndFreesTheMoverUncounted) {
    const auto enemy = Summon(Walker);
    enemy->GetTransform()->SetPosition({0, 0});
    const auto mover = enemy->GetComponent<AI::EnemyAutoMove>();
    const Ref<GameObject> taunting = GameObject::Create("Taunting");
    taunting->GetTransform()->SetPosition({0, 0.1f});
    // Switched off like an object in the pool, which must not end the taunt.
    taunting->SetActive(false);
    const auto taunt = New<AI::EnemyTauntMove>();
    taunt->Target = taunting->GetTransform();
    taunt->FarFromCenter = 0;
    // The target is set before this, because attaching starts the taunt: the mover is blocked at
    // once, without a frame in between.
    enemy->GetGameObject()->Attach(taunt);
    EXPECT_EQ(mover->Block, 1);

    // A step of 4 / 60 a frame, so the second passes the object.
    Step(2);
    EXPECT_NEAR(At(enemy).y, 8.0f / 60, 1e-4f);
    Step();
    EXPECT_NEAR(At(enemy).y, 4.0f / 60, 1e-4f) << "and turns back towards it";

    // Resets the count by hand, to show that the end of the taunt takes one off without looking at
    // the current value.
    mover->Block = 0;
    DestroyImmediate(taunt);
    EXPECT_EQ(mover->Block, -1);
}

TEST_F(EnemyBehaviourTest, ATauntLeadsToADestroyedObjectAndATauntOfNoObjectHoldsTheEnemy) {
    const auto enemy = Summon(Walker);
    enemy->GetTransform()->SetPosition({0, 0});
    const Ref<GameObject> taunting = GameObject::Create("Taunting");
    taunting->GetTransform()->SetPosition({0, 2});
    const auto taunt = New<AI::EnemyTauntMove>();
    taunt->Target = taunting->GetTransform();
    enemy->GetGameObject()->Attach(taunt);
    Destroy(taunting);
    // 15 frames are a quarter of a second, so speed 4 covers 1 of the 2 units.
    Step(15);
    EXPECT_NEAR(At(enemy).y, 1, 1e-4f) << "four units a second towards where it stood";
    DestroyImmediate(taunt);

    // Without a target there is nowhere to go, and FromPosition serves only for the way back.
    const auto blind = New<AI::EnemyTauntMove>();
    blind->FromPosition = {0, 0};
    enemy->GetGameObject()->Attach(blind);
    Step(15);
    EXPECT_NEAR(At(enemy).y, 1, 1e-4f) << "held where it was";
    blind->End();
    // End does not remove the taunt at once. It first walks the enemy back, and the reference
    // turns empty when the component is destroyed.
    ASSERT_TRUE(StepUntil([&] { return !blind; }, 1.5f));
    EXPECT_EQ(At(enemy), Vector2(0, 0)) << "and led back when the taunt ends";
}

// The steps take no time, so a loop that did not wait for the next frame would never return.
TEST_F(EnemyBehaviourTest, ALoopOfInstantStepsMakesOneLapAFrame) {
    const auto enemy = Summon(Striker);
    // The line gets a frame to start before the laps are counted.
    Step();
    int laps = 0;
    enemy->GetComponent<AI::EnemyAILineElement>()->OnEnd += [&] { ++laps; };
    Step(5);
    EXPECT_EQ(laps, 5);
}

TEST_F(EnemyBehaviourTest, ADisabledLineStillHandsOverToItsNextElement) {
    const auto enemy = Summon(Waiter);
    Step();
    int strikes = 0;
    enemy->GetComponent<AI::ELAttackCircleHero>()->OnEnd += [&] { ++strikes; };
    const auto line = enemy->GetComponent<AI::EnemyAILine>();
    line->SetEnabled(false);
    // No frame passes between the call and the check, so the next element runs to its end inside
    // GoNext, although the line itself is disabled.
    line->GoNext();
    EXPECT_EQ(strikes, 1);
    line->GoNext();
    EXPECT_EQ(strikes, 1) << "the line has ended";
}

TEST_F(EnemyBehaviourTest, ABarrackWithoutARivalSendsNothingOut) {
    const auto enemy = Summon(Still);
    const auto barrack = enemy->GetGameObject()->AddComponent<AI::HeroBarrack>();
    barrack->OnStartFight(Battle());
    StepSeconds(2);
    // The one enemy alive is the barrack's owner.
    EXPECT_EQ(Spawner().AliveEnemies().Count(), 1);
}

}  // namespace
