// From a wave's cells to active enemies.
#include "tests/support/EnemyTest.h"

#include "config/sheets/GameViewConst.h"
#include "tests/support/Tables.h"

using namespace App::GamePlay;

namespace {

// Steps a battle frame by frame through a wave and checks when its enemies become active, which
// columns they get and how the release ends. Release sets the portal time, installs the wave and
// then starts the summoning task, which the tests move on by stepping frames. An enemy is listed
// as alive before its game object is active, so ActiveCount filters the alive list.
class EnemyRefresherTest : public EnemyTest {
protected:
    Task<> Release(List<EnemyGroupInfo> groups, List<FixedEnemyInfo> fixed = {}) {
        GameManager::Instance()->ViewConst()->EnemyAppearEffectDuration = 1;
        UseWave(groups, fixed);
        return Spawner().SummonEnemiesAsync(Battle()->CancellationToken());
    }

    int ActiveCount() {
        return Spawner().AliveEnemyList().CountIf(
            [](const auto& enemy) { return enemy->GetGameObject()->ActiveSelf(); });
    }
};

TEST_F(EnemyRefresherTest, BatchesBecomeActiveBehindTheirPortals) {
    const Task<> release = Release({{Still, 2, 3}, {Armoured, 1.5f, 2}}, {{Boss, 0.5f, {2, 0}}});
    List<int> frames;
    for (int frame = 1, seen = 0; release.IsPending() && frame < 600; ++frame) {
        Step();
        // exchange hands back the count of the frame before, so a frame is noted when the number
        // changes, however many enemies turn active in it.
        if (std::exchange(seen, ActiveCount()) != ActiveCount()) frames.Add(frame);
    }

    ASSERT_EQ(frames.Count(), 3);
    // The boss is due at 0.5 s and the groups at 2 and 2 + 1.5 = 3.5 s, as group delays add up;
    // each appears 0.7 s later.
    EXPECT_NEAR(frames[0] * FrameSeconds, 1.2f, 0.04f);
    EXPECT_NEAR(frames[1] * FrameSeconds, 2.7f, 0.04f);
    EXPECT_NEAR(frames[2] * FrameSeconds, 4.2f, 0.04f);
    EXPECT_EQ(ActiveCount(), 6);
}

TEST_F(EnemyRefresherTest, AGroupFillsEveryColumnButABossAvoidsTheOuterOnes) {
    const int columns = Battle()->Board()->ColumnCount();
    // As many Still enemies as columns: the set below reaches that size only if no column repeats.
    UseWave({{Still, 0, columns}, {Boss, 0, 20}});

    Set<float> taken;
    for (const auto& entry : Spawner().EnemyCreateInfos()) {
        if (entry.ID == Still) {
            taken.Add(entry.Column);
        } else {
            EXPECT_TRUE(entry.Column >= 1 && entry.Column <= columns - 2) << entry.Column;
        }
    }
    EXPECT_EQ(taken.Count(), columns);
}

TEST_F(EnemyRefresherTest, AnUnknownIdIsReportedByTheTableAndSkipped) {
    ConfigReports reports;
    Release({{404, 0, 1}, {Still, 0, 1}}).Forget();
    StepSeconds(1.5f);
    EXPECT_EQ(ActiveCount(), 1);
    EXPECT_EQ(reports.Take(), List<std::string>{"Can't get row data by key:404 Config:EnemyConfig"});
}

TEST_F(EnemyRefresherTest, APauseHoldsTheWaveAndKillAllEndsIt) {
    const Task<> release = Release({{Still, 0, 2}, {Still, 5, 2}});
    StepSeconds(0.5f);
    Battle()->SetPause(true);
    StepSeconds(3);
    EXPECT_EQ(Spawner().AliveEnemies().Count(), 2);
    EXPECT_EQ(ActiveCount(), 0);

    Battle()->SetPause(false);
    Spawner().KillAll();
    // Unpaused time now passes 6 s, beyond the second group's 5 s, so an empty list shows that it
    // did not come.
    StepSeconds(6);
    EXPECT_EQ(release.Status(), TaskState::Succeeded);
    EXPECT_TRUE(Spawner().AliveEnemies().IsEmpty());
}

TEST_F(EnemyRefresherTest, ACancelledWaitEndsAtOnceAndTakesTheTimelineWithIt) {
    GameManager::Instance()->ViewConst()->EnemyAppearEffectDuration = 1;
    UseWave({{Still, 0, 1}, {Still, 3, 1}});
    const auto source = New<CancellationTokenSource>();
    // Passes a token of its own, where Release would pass the battle's.
    const Task<> release = Spawner().SummonEnemiesAsync(source->Token());
    StepSeconds(1.5f);
    source->Cancel();
    Step();
    EXPECT_EQ(release.Status(), TaskState::Cancelled);

    // Waiting on a timeline with a token kills the timeline once the token is cancelled.
    StepSeconds(3);
    EXPECT_EQ(ActiveCount(), 1);
}

}  // namespace
