/*
 * These tests lay terrains on a board through the config tables, start a battle, drive days,
 * steps, matches and fights by hand, and then read back the terrain system, its cached data and
 * the board. A layout has to be in the tables before the battle starts, because the system builds
 * its terrains from the group that the chapter names for the day. Several tests then save, leave
 * and resume the battle to see which state survives. The current battle is reached through the
 * fixture's `game`, so terrains are looked up again after a restart instead of being kept.
 */
#include "battle/LevelCreator.h"
#include "battle/board/Board.h"
#include "battle/board/BoardFiller.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/board/terrain/CellTerrains.h"
#include "battle/board/terrain/TerrainSystem.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/units/heroes/Hero.h"
#include "config/tables/ChapterTables.h"
#include "config/tables/HeroTables.h"
#include "config/tables/TileTables.h"
#include "tests/support/BattleTest.h"
#include "tests/support/Tables.h"

using namespace App::GamePlay;
using namespace App::GamePlay::Tiles::Module;

namespace {

// The sample game's terrains.
enum { Might = 1, Storm, Growth, Switch, Mirror, Chains, Slumber, Pit, Rock, Crate, Embers, Swamp, Vines };

class Terrains : public BattleTest {
public:
    Terrains() : BattleTest(IdleFighters()) {}

    /// `layout` is "x:y:id|...".
    void Start(const std::string& layout) {
        // The row gets id 1, and the chapter line below maps day 1 onwards to group 1, so both
        // must be written before StartBattle reads them.
        InstallTable<TileTerrainGroupConfigTable>({"Id=1 FixedTerrains=" + layout});
        ConfigManager::GetConfig<ChapterConfigTable>()->GetRowData(1)->Terrain = {{1, 1}};
        chapter->LastDay = 20;
        chapter->SceneDays = 20;
        StartBattle();
    }

    // The save has to come before the exit, while the battle still exists. Terrains fetched
    // earlier belong to the battle that was left, so callers ask System() again afterwards.
    void SaveAndResume() {
        LevelCreator::SaveGame(game, 0);
        GameManager::Instance()->ExitGameBefore();
        ResumeBattle();
    }

    Ref<TerrainSystem> System() const { return game->Board()->TerrainSystem(); }
    int Count(int id) const {
        return System()->CurrentTerrainIDs().CountIf([&](int other) { return other == id; });
    }
    Ref<Hero> HeroAt(int x, int y) const { return game->Board()->Item(x, y)->GetComponent<TileItemHero>()->Hero(); }

    // Only the terrains on the first cell hear the match, though they are told of all its cells. A
    // test must therefore put the cell whose terrain should react first.
    void Match(const List<Vector2Int>& cells) const {
        for (const auto& terrain : System()->GetAllTerrains<IElementMatchedListener>(cells[0]))
            terrain->OnMatched(cells);
    }

    // The day is set first because the pass acts on the current day. A failed ASSERT leaves only
    // this helper, so the calling test carries on after it.
    void RunBeforeFight(int day) {
        game->SetDay(day);
        const auto pass = System()->OnBeforeFightStart(game->CancellationToken());
        ASSERT_TRUE(StepUntil([&] { return pass.IsCompleted(); }));
        pass.Result();
    }
};

TEST_F(Terrains, ADayHasTheGroupOfTheLastKeyReached) {
    const auto row = New<ChapterConfig>();
    row->Terrain = {{2, 10}, {3, 20}, {6, 30}};
    // Keys 2, 3 and 6 split the days: day 1 is before the first key and gives 0, day 5 still has
    // the group of key 3, and day 9 keeps that of the last key.
    for (const auto [day, group] : {std::pair(1, 0), {2, 10}, {5, 20}, {6, 30}, {9, 30}}) {
        EXPECT_EQ(TerrainSystem::GetCurrentTerrainGroupId(row, day), group) << day;
    }
}

TEST_F(Terrains, ACellHoldsOneTerrainOfEachLayerAndANewRowGetsItsOwn) {
    // Cell 0:1 takes Might, refuses Storm in the same layer, and takes Chains in another. 9:9
    // places nothing, and row 6 does not exist yet, so four terrains stand at the start.
    Start("0:1:1|0:1:2|0:1:6|0:0:8|9:9:1|1:6:7|2:6:1|2:6:2|5:0:10");
    EXPECT_EQ(System()->CurrentTerrainIDs(), (List<int>{Pit, Might, Chains, Crate}));
    EXPECT_TRUE(game->Board()->Item(0, 0)->Vacant());
    EXPECT_FALSE(game->Board()->Item(0, 1)->Interactable());
    EXPECT_EQ(RowText(0).back(), '?');
    // This list keeps the order of the layout, while CurrentTerrainIDs above goes by cell: 0:0,
    // then 0:1, then 5:0.
    EXPECT_EQ(System()->AppearedTileTerrains(), (List<int>{Might, Chains, Pit, Crate}));
    // The new row brings Slumber at 1:6 and a second Might at 2:6, where Storm is refused in turn.
    game->Board()->AddRow();
    EXPECT_EQ(Count(Slumber), 1);
    EXPECT_EQ(Count(Might), 2);
    // A new row records what it refused, not what it placed.
    EXPECT_EQ(System()->AppearedTileTerrains(), (List<int>{Might, Chains, Pit, Crate, Storm}));
}

TEST_F(Terrains, ObstaclesWearDownAndStaySoAfterARestore) {
    Start("0:0:9|5:0:9");
    // The lookup runs on each call, so the same lambda finds the restored rocks after the resume.
    const auto rock = [&](int x) { return System()->GetAllTerrains<TerrainWithObstacle>({x, 0}).First(); };
    rock(0)->SetHp(3);
    rock(5)->SetHp(3);
    // The rock at 0 goes from 3 to 0 and opens its cell, while the one at 5 only drops to 2 and
    // goes on blocking.
    for (const int x : {0, 0, 0, 5}) rock(x)->OnSideMatched(nullptr);
    SaveAndResume();
    EXPECT_TRUE(game->Board()->Item(0, 0)->CanFill());
    EXPECT_FALSE(rock(0)->TerrainView()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(game->Board()->Item(5, 0)->CanFill());
    EXPECT_EQ(rock(5)->Hp(), 2);
}

TEST_F(Terrains, ASwampGrowsOncePerStepUnlessAMatchClearsIt) {
    Start("2:2:12");
    System()->ApplyTerrainGroup(1, false);
    game->SetStep(9);
    // Each step spent adds one swamp to those standing: 1 becomes 2, then 3.
    for (const int expected : {2, 3}) {
        game->ConsumeStep(1);
        Step(5);
        EXPECT_EQ(Count(Swamp), expected);
    }
    game->ConsumeStep(1);
    // The match comes after the step is spent but before its growth has run. It clears 2:2 and no
    // copy grows, so 3 becomes 2.
    Match({{2, 2}});
    Step(5);
    EXPECT_EQ(Count(Swamp), 2);

    SetBoard({});
    SaveAndResume();
    // The cache is keyed by "x_y". A cleared cell reads false, so counting the true values gives
    // the swamps that should be restored.
    const auto& cells = System()->CacheData()->CurrentSwampIndexes;
    EXPECT_FALSE(cells["2_2"]);
    EXPECT_EQ(Count(Swamp), cells.Values().CountIf(std::identity()));
}

TEST_F(Terrains, ALeftBattlesSwampKeepsItsStateAndHearsNoLaterStep) {
    Start("2:2:12");
    // System() will answer for the next battle, so the old system and its cache are held here to
    // be examined after the exit.
    const Ref<TerrainSystem> left = System();
    const Ref<TileTerrainCacheData> cache = left->CacheData();
    // The flag must already be true here, or finding it true after the other battle's step would
    // prove nothing.
    ASSERT_TRUE(cache->SwampCopyChecked);
    GameManager::Instance()->ExitGameBefore();

    StartBattle();
    game->SetStep(9);
    game->ConsumeStep(1);
    EXPECT_TRUE(cache->SwampCopyChecked) << "the step was spent in another battle";
    EXPECT_EQ(left->CurrentTerrainIDs(), List<int>{Swamp});
    EXPECT_TRUE(cache->CurrentSwampIndexes["2_2"]);
}

TEST_F(Terrains, EmbersSpreadWithFireMatchesOnly) {
    Start("0:0:11");
    System()->ApplyTerrainGroup(1, false);
    SetBoard({"A2"});
    // The same three cells are matched twice. The A hero leaves the single ember alone, while the
    // B hero spreads embers over all three.
    Match({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(Count(Embers), 1);
    SetBoard({"B2"});
    Match({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(Count(Embers), 3);
    SaveAndResume();
    EXPECT_GE(Count(Embers), 3);
}

TEST_F(Terrains, TimedKindsActOnEveryThirdDay) {
    // Growth lies under A1, the two Switch cells under C3 and the gap beside it, and Mirror under
    // B2.
    Start("0:0:3|1:0:4|2:0:4|3:0:5");
    SetBoard({"A1 C3 . B2"});
    List<int> switchDays;
    std::string grades;
    for (int day = 1; day <= 6; ++day) {
        // This is read before the pass, because the mirrored hero must differ from the one of the
        // day before on each of the six days, not just on the third.
        const int before = game->Board()->Item(3, 0)->GetComponent<TileItemHero>()->HeroConfig()->Id;
        RunBeforeFight(day);
        if (System()->CacheData()->LastSwitchDay == day) switchDays.Add(day);
        // The second character of the row is the grade in the first cell. It rises on days 3 and
        // 6, which gives 112223.
        grades += RowText(0)[1];
        const auto mirrored = game->Board()->Item(3, 0)->GetComponent<TileItemHero>();
        EXPECT_NE(mirrored->HeroConfig()->Id, before);
        EXPECT_EQ(mirrored->GradeConfig()->Grade, 2);
        // Only one hero shares the two Switch cells, so exactly one of them is vacant whether or
        // not they switched that day.
        EXPECT_NE(game->Board()->Item(1, 0)->Vacant(), game->Board()->Item(2, 0)->Vacant());
    }
    EXPECT_EQ(switchDays, (List<int>{3, 6}));
    EXPECT_EQ(grades, "112223");
}

TEST_F(Terrains, TimedKindsCountDownFromTheDayRecordedBeforeThem) {
    // Gives the key of the first visible effect of the terrain at `x`, or -1 when none is showing.
    // That key is the number of days left.
    const auto shown = [&](int x) {
        const auto terrain = System()->GetAllTerrains<TileTerrain>({x, 0}).First();
        for (const auto& entry : terrain->TerrainView()->GetComponent<TileVFXSelect>()->VFXList) {
            if (entry.ShowObject->ActiveSelf()) return entry.Key;
        }
        return -1;
    };
    Start("0:0:3|1:0:4");
    // On day 1 with day 0 recorded, one of three days has passed and 2 are left.
    EXPECT_EQ(shown(0), 2);
    EXPECT_EQ(shown(1), 2);
    // Placed again on day 3, both were last recorded on day 0, and so are due now.
    game->SetDay(3);
    System()->ApplyTerrainGroup(1, false);
    EXPECT_EQ(shown(0), 0);
    EXPECT_EQ(shown(1), 0);
    // Placing the terrain on day 3 records day 2. On day 4 two of the three days have then passed,
    // so the count below shows 1.
    EXPECT_EQ(System()->CacheData()->LastSwitchDay, 2);
    System()->GetAllTerrains<IDayChangeListener>({1, 0}).First()->OnDayChanged(4);
    EXPECT_EQ(shown(1), 1);
}

TEST_F(Terrains, FightersAreStrengthenedAndStunned) {
    chapter->Wave.FixedEnemies = {{1001, 60, {2, 0}}};
    Start("0:0:1|1:0:2");
    SetBoard({"A2 B2 C2"});
    StartFight();
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(HeroAt(1, 0)); }));
    const float start = Time::GameSeconds();
    const auto stunned = [&] { return HeroAt(1, 0)->BuffSet()->HasBuffType(Buff::HeroBuffType::Stun); };
    for (const float second : {3.0f, 8.0f}) {
        // Waiting for the stun to lift first keeps the second round from accepting the first stun
        // again. The stuns begin 3 and 8 seconds after the hero appears.
        ASSERT_TRUE(StepUntil([&] { return !stunned(); }));
        ASSERT_TRUE(StepUntil(stunned));
        EXPECT_NEAR(Time::GameSeconds() - start, second, 0.2f);
    }

    const auto bonus = [&](int x) {
        return HeroAt(x, 0)->BuffSet()->GetAttribute(Buff::HeroAttributeField::AttackDamageAddedRatio);
    };
    EXPECT_FLOAT_EQ(bonus(0), 0.3f);
    // The bonus belongs to the cell: the hero that comes to 0:0 gains it, and the one moved to 2:0
    // loses it.
    game->SwapTilesInstantly({0, 0}, {2, 0});
    EXPECT_FLOAT_EQ(bonus(0), 0.3f);
    EXPECT_FLOAT_EQ(bonus(2), 0);
}

// Start() is not used, since it would replace the sample groups that this test walks through.
TEST_F(Terrains, EverySampleLayoutPlaysThroughADay) {
    chapter->SceneDays = chapter->LastDay = 20;
    StartBattle();
    game->Filler()->TileItemCreator()->CancelCreateGoldItem({}).Forget();
    SetBoard({});
    for (const auto& [id, group] : ConfigManager::GetConfig<TileTerrainGroupConfigTable>()->Rows()) {
        // Each group is set from day 1 on, so it is the one in force whatever day the loop has
        // reached. Its terrain count must then match its layout, with nothing refused.
        ConfigManager::GetConfig<ChapterConfigTable>()->GetRowData(1)->Terrain = {{1, id}};
        PlayDay();
        EXPECT_EQ(System()->CurrentTerrainIDs().Count(), group->FixedTerrains.Count()) << id;
    }
    PlayDay();
}

}  // namespace
