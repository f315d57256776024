// The number-gate game on the sample content, and the run around it.
#include <set>

#include "arcade/numbergate/Bullets.h"
#include "arcade/numbergate/EntityManager.h"
#include "arcade/numbergate/NumberGateGame.h"
#include "arcade/numbergate/Screens.h"
#include "arcade/numbergate/TileBoard.h"
#include "arcade/numbergate/TileHero.h"
#include "arcade/numbergate/TouchInputReader.h"
#include "base/Parse.h"
#include "config/tables/NumberGateTables.h"
#include "engine/text/WorldText.h"
#include "tests/support/GameTest.h"
#include "tests/support/Screens.h"
#include "tests/support/Tables.h"

namespace App::Arcade::NumberGate {

namespace {

constexpr int Slime = 101;
constexpr int LaserIndex = 3;
constexpr int SwapBottle = 1, SpeedBottle = 2, CountBottle = 4, RaiseBottle = 6;

/// A loaded mission with an empty board. Its loop does not run: a test updates what it looks at.
class NumberGateTest : public GameTest {
public:
    // Loading runs as a task, so frames are stepped until it completes. The failure is thrown
    // because gtest's fatal assertions cannot be used in a constructor. The board and the entity
    // manager are fetched after the load, and the tests then share them.
    NumberGateTest() {
        // The game runs under the arcade manager, whose pool gives the views.
        ArcadeManager::Instance();
        game->GameId = 2;
        const Task<> load = game->LoadGameAsync({});
        if (!StepUntil([&] { return load.IsCompleted(); })) throw Error("the mission did not load");
        board = game->Board();
        entities = game->EntityManager();
    }

    // Spawns a tile and fixes it in its cell at once, so a test can read or swap it without
    // stepping frames first.
    Ref<TileHero> Put(int x, int y, int index, int grade) const {
        const auto tile = board->SpawnHero(x, y, index, grade);
        tile->SetIndex(x, y, true);
        return tile;
    }

    /// The grades from the left, with "." for an empty cell.
    std::string Grades(int y) const {
        // An empty cell still gives one character, so a position in the text is a column as long
        // as grades have one digit: "3313." is grades 3, 3, 1, 3 and a free fifth cell.
        std::string row;
        for (int x = 0; x < Board::Width; ++x)
            row += board->GetTile(x, y) ? ToText(board->GetTile(x, y)->Grade()) : ".";
        return row;
    }

    // One hit point against a hit of 1 breaks the bottle at once. Its effect is applied within the
    // hit, so callers can check it on the next line without a step.
    void Break(int bottleId) const { entities->BottleRefresher()->CreateBottle(bottleId, 1)->Hit(1, {}); }

    Ref<NumberGateGame> game = New<NumberGateGame>();
    Ref<Board> board;
    Ref<EntityManager> entities;
};

// The tile from row 3 completes a line in row 4. A line of 3 frees two cells and leaves one tile,
// raised from grade 0 to 1, in the swap's column 1. A line of 4 leaves two raised tiles and a line
// of 5 leaves three, which is 5 - 2.
TEST_F(NumberGateTest, ALineFreesTwoCellsAndRaisesTheRestAroundTheSwap) {
    for (const auto& [length, expected] : {std::pair{3, ".1..."}, {4, ".11.."}, {5, "111.."}}) {
        // Column 1 gets a different hero, so the row is no line until the swap brings in the
        // matching tile.
        for (int x = 0; x < length; ++x) Put(x, 4, x == 1 ? 1 : 0, 0);
        // Before the swap the tile is placed over the target cell, where a drag would have brought
        // it.
        Put(1, 3, 0, 0)->PlaceAt(Board::Index2Position({1, 4}));
        board->AttemptSwap({1, 3}, {1, 4});
        StepSeconds(0.6f);
        EXPECT_EQ(Grades(4), expected);
    }
}

// The grades 2 and 1 are already rising to 3 and 2 when the bottle breaks. The first then has no
// room left, nor has the tile of grade 3, while 0 becomes 1 and the rising 1 ends at 3. Both tiles
// with room are raised, so the random choice cannot change the result.
TEST_F(NumberGateTest, ARandomRaiseTakesRisingTilesTooButNoneBeyondTheTop) {
    Put(0, 0, 0, 2)->UpgradeAnimated();
    Put(1, 0, 0, 3);
    Put(2, 0, 0, 0);
    Put(3, 0, 0, 1)->UpgradeAnimated();
    Break(RaiseBottle);
    StepSeconds(0.6f);
    EXPECT_EQ(Grades(0), "3313.");
}

TEST_F(NumberGateTest, AHeroChangeKeepsGradesWhileTheFingerHoldsTheOldTileAndFailsForAHeroGone) {
    const auto held = Put(0, 0, 0, 2);
    const auto reader = game->GamePlayLayer()->InputReader();
    PointerEvent press;
    // The reader takes pointer events in screen coordinates, so the tile's world position goes
    // through the main camera.
    press.Position = Camera::Main()->WorldToScreenPoint(held->TargetPosition());
    reader->OnPointerDown(press);
    ASSERT_TRUE(held->IsDragging());

    Break(SwapBottle);
    // The hero that it replaces has left the mission's list with the first.
    EXPECT_THROW(Break(SwapBottle), IndexError);
    EXPECT_EQ(reader->DraggingHero(), held) << "the finger holds on until it is lifted";
    // The cell shows the new hero while the reader still holds the tile that was pressed.
    EXPECT_EQ(board->GetTile(0, 0)->HeroConfig()->Id, 5);
    EXPECT_EQ(Grades(0), "2....");

    // Lifting the finger lets go of the old tile. The next press at the same point must find the
    // tile that the board holds now.
    reader->OnPointerUp(press);
    EXPECT_FALSE(reader->DraggingHero());
    reader->OnPointerDown(press);
    EXPECT_EQ(reader->DraggingHero(), board->GetTile(0, 0));
}

TEST_F(NumberGateTest, BottlesQuickenAHeroAndFanItsBullets) {
    // Each speed bottle multiplies the rate by 1.1, and each count bottle adds one bullet, so two
    // of them make three.
    const auto hero = Put(2, 4, 1, 1);
    const float rate = hero->AttacksPerSec();
    Break(SpeedBottle);
    EXPECT_FLOAT_EQ(hero->AttacksPerSec(), rate * 1.1f);

    Break(CountBottle);
    Break(CountBottle);
    // Two seconds in one update are enough for the hero to fire. No frame is stepped afterwards,
    // so the bullets are measured where the shot left them.
    hero->Update(2);
    const auto bullets = board->BoardRoot()->GetComponentsInChildren<NormalBullet>();
    ASSERT_EQ(bullets.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        // The fan opens from a point 0.28 below the hero's target position, hence the offset. Seen
        // from there the three bullets lie at 45, 90 and 135 degrees.
        const Vector2 ray =
            Vector2(bullets[i]->GetTransform()->Position()) - hero->TargetPosition() + Vector2{0, 0.28f};
        EXPECT_NEAR(std::atan2(ray.y, ray.x) * 180 / Math::Pi, 45 * (i + 1), 0.1f);
    }
}

// Both slimes stand in the hero's column. The far one is created first, so the laser cannot pick
// the right target by order of creation: the near one drops from 50 to 47 and the far one keeps
// its 50.
TEST_F(NumberGateTest, ALaserHitsOneEntityOfItsColumn) {
    const auto hero = Put(1, 4, LaserIndex, 1);
    const auto spawn = [&](float y) {
        return entities->EnemyRefresher()->CreateEnemy(Slime, 2, 50, 1, {hero->TargetPosition().x, y}, false);
    };
    const auto far = spawn(4);
    const auto near = spawn(0);
    Step(3);
    hero->Update(2);
    EXPECT_EQ(near->HP(), 47);
    EXPECT_EQ(far->HP(), 50);
}

// Killing a whole generation doubles it twice and then ends it: 1, 2, 4, 0. The family counts as
// one kill of an original enemy. A slime that reaches the gate costs one hit point, leaves no
// children and still raises that count, here to 2.
TEST_F(NumberGateTest, EnemiesSplitTwiceInTheFieldButNotAtTheGate) {
    entities->EnemyRefresher()->CreateEnemy(Slime, 0, 10, 1, {-1, 2}, false);
    for (const int alive : {1, 2, 4, 0}) {
        // The list is taken before the hits, so one round kills one generation and not the
        // children that follow from it.
        const auto enemies = entities->GetEntities<Enemy>();
        EXPECT_EQ(enemies.Count(), alive);
        for (const auto& enemy : enemies) enemy->Hit(1000, {});
        // An update of zero seconds settles deaths and splits without moving anything.
        entities->Update(0);
    }
    EXPECT_EQ(entities->OriEnemyKillCount(), 1);

    entities->EnemyRefresher()->CreateEnemy(Slime, 0, 10, 1, {-1, Enemy::TowerY}, false);
    entities->Update(FrameSeconds);
    EXPECT_TRUE(entities->GetEntities<Enemy>().IsEmpty());
    EXPECT_EQ(game->CurrentHp(), game->MaxHp() - 1);
    EXPECT_EQ(entities->OriEnemyKillCount(), 2);
}

// Both entities are dead from the start, and each would be noticed if it were treated as alive:
// the enemy is 0.01 from the gate, and the bottle would quicken the hero. They must go without
// damage or effect, though the enemy still counts as a kill.
TEST_F(NumberGateTest, EntitiesWithoutHitPointsLeaveUnheardAndGiveTheirViewsBack) {
    const auto hero = Put(2, 4, 1, 1);
    const float rate = hero->AttacksPerSec();
    const auto enemy = entities->EnemyRefresher()->CreateEnemy(Slime, 0, 0, 1, {-1, Enemy::TowerY + 0.01f}, false);
    const auto bottle = entities->BottleRefresher()->CreateBottle(SpeedBottle, 0);
    EXPECT_TRUE(enemy->IsDead() && bottle->IsDead());
    // The views are noted before the update, because the entities give them back when they are
    // removed.
    const List<Ref<GameObject>> views{enemy->Collider()->GetGameObject(), bottle->Collider()->GetGameObject()};

    entities->Update(FrameSeconds);
    EXPECT_TRUE(entities->GetEntities<Entity>().IsEmpty());
    EXPECT_EQ(game->CurrentHp(), game->MaxHp());
    EXPECT_FLOAT_EQ(hero->AttacksPerSec(), rate);
    EXPECT_EQ(entities->OriEnemyKillCount(), 1);
    for (const auto& view : views) EXPECT_FALSE(view->ActiveInHierarchy());
}

TEST_F(NumberGateTest, AReusedViewCountsFromWhatItShowsToTheNewestHitPoints) {
    const auto label = [&] { return board->EnemyRoot()->GetComponentInChildren<WorldText>()->Text(); };
    const auto make = [&](int hp) { return entities->EnemyRefresher()->CreateEnemy(Slime, 2, hp, 1, {-1, 2}, false); };
    // The first enemy dies right after a hit that starts a count on its label, so a count left
    // behind on the pooled view would show up under the second enemy.
    const auto first = make(50);
    first->Hit(10, {});
    first->Hit(1000, {});
    entities->Update(0);

    // The view of the first comes back from the pool for the second.
    const auto second = make(20);
    EXPECT_EQ(label(), "20");
    second->Hit(4, {});
    EXPECT_EQ(label(), "16") << "a hit shows the new hit points before the count begins";
    std::set<int> shown;
    for (int frame = 0; frame < 30; ++frame) {
        Step(1);
        shown.insert(ParseInt(label()));
        // A second hit within the count ends on the newest value all the same.
        if (frame == 3) second->Hit(4, {});
    }
    EXPECT_EQ(label(), "12");
    // The set is sorted, so its ends are the lowest and highest numbers shown. The label may count
    // down from 20 to 12, but a number above 20 would come from the first enemy's 50.
    EXPECT_LE(*shown.rbegin(), 20);
    EXPECT_GE(*shown.begin(), 12);
}

// Quarter seconds show the half-second rhythm: after 7 of them, 1.75 s, there are 7 / 2 = 3
// bottles. By 30 quarters 15 would be due, but the field stays at 10. The row lists more than ten
// boxes, so the limit does not come from a list that has run out.
TEST_F(NumberGateTest, BottlesComeHalfASecondApartAndTenAtMost) {
    InstallTable<NumberGateMissionConfigTable>({"Id=2 Box=2|2|2|2|2|2|2|2|2|2|2|2 BoxHP=1_1 BoxHpControl=99:1"});
    // The game was loaded before the table was replaced, so the test makes its own refresher. As
    // the game's loop does not run, no other refresher adds bottles.
    const auto bottles = New<BottleRefresher>(game);
    for (int quarters = 1; quarters <= 30; ++quarters) {
        bottles->Update(0.25f);
        EXPECT_EQ(entities->GetEntities<Bottle>().Count(), std::min(quarters / 2, 10));
    }
    // Breaking one bottle makes room, and the next half second fills it again.
    entities->GetEntities<Bottle>().First()->Hit(1000, {});
    entities->Update(0);
    bottles->Update(0.5f);
    EXPECT_EQ(entities->GetEntities<Bottle>().Count(), 10);
}

// Hands out a game that exists before the run starts, so a test can set its mission and reach into
// it later. Results are appended, so a result reported twice would read "lostlost" and fail the
// comparison.
class Delegator : public Object, public IArcadeDelegator {
public:
    Ref<ArcadeBase> CreateGame() override { return Game; }
    void ProcessGameResult(Ref<ArcadeBase>, bool won) override { Results += won ? "won" : "lost"; }

    Ref<NumberGateGame> Game = New<NumberGateGame>();
    std::string Results;
};

// Plays whole runs through the arcade manager, including the way back home. The main scene and the
// home layer get minimal layouts, enough for ComesHome to find the scene.
class ArcadeRunTest : public GameTest {
public:
    ArcadeRunTest()
        : GameTest({{"builtin/Main.scene.yaml", "/MainScene: {}"},
                    {"ui/home/HomeLayer.yaml", "{rect: fill, LayerContent: {}}"}}) {}

    // The mission id must be set before the manager starts the game. Nothing is asserted about the
    // load, because a mission that fails to load also comes through here.
    static Ref<Delegator> Start(int mission) {
        const auto run = New<Delegator>();
        run->Game->GameId = mission;
        ArcadeManager::Instance()->StartGame(run);
        StepSeconds(4);
        return run;
    }

    // Being home takes both signs: the main scene is there and the transition no longer covers it.
    static bool ComesHome() {
        return StepUntil([] { return Screens::Find("MainScene") && !Screens::Find("TransitionLayer"); }, 10);
    }
};

// Mission 99 fails to load, which is logged and reports neither win nor loss. The second run shows
// that the manager can start a game again after such a failure.
TEST_F(ArcadeRunTest, AFailedLoadAndAFallenGateBothLeadHome) {
    EXPECT_EQ(Start(99)->Results, "");
    EXPECT_TRUE(ComesHome());
    EXPECT_TRUE(TakeErrors().Any([](const std::string& error) { return error.starts_with("Error running subgame"); }));
    Step(5);

    const auto run = Start(1);
    run->Game->AttackPlayer(run->Game->MaxHp());
    StepSeconds(1);
    EXPECT_EQ(run->Results, "lost");
    ASSERT_TRUE(Screens::Find("NumberGateFailLayer"));
    Screens::Find("ButtonClose")->GetComponent<Oxbow::UI::Button>()->ClickSelf();
    EXPECT_TRUE(ComesHome());
}

// The removal is started right before the exit, so its animation is still running when the board
// goes away. It must not log an error then.
TEST_F(ArcadeRunTest, ATileRemovalThatOutlastsTheExitEndsQuietly) {
    const auto run = Start(1);
    const auto tile = run->Game->Board()->Tiles().First();
    run->Game->AttackPlayer(run->Game->MaxHp());
    ASSERT_TRUE(StepUntil([] { return Screens::Find("NumberGateFailLayer") != nullptr; }, 2));
    tile->DestroyAnimated();
    Screens::Find("ButtonClose")->GetComponent<Oxbow::UI::Button>()->ClickSelf();
    EXPECT_TRUE(ComesHome());
    EXPECT_TRUE(TakeErrors().IsEmpty());
}

TEST_F(ArcadeRunTest, AStoppedRunHasNoResult) {
    const auto run = Start(1);
    // Makes sure that a running mission is stopped, since one that had not loaded would have no
    // result either.
    ASSERT_FALSE(run->Game->Board()->Tiles().IsEmpty());
    ArcadeManager::Instance()->StopGame();
    StepSeconds(1);
    EXPECT_EQ(run->Results, "");
}

}  // namespace

}  // namespace App::Arcade::NumberGate
