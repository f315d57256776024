// What matches, what it yields, and how cascades run.
#include "battle/board/merging/MergeSolver.h"

#include "battle/board/automerge/AutoMergeCore.h"
#include "battle/board/items/TileItemBox.h"
#include "battle/board/items/TileItemObstacle.h"
#include "battle/board/terrain/TerrainSystem.h"
#include "battle/skills/SkillSet.h"
#include "config/tables/SkillTables.h"
#include "config/tables/TileTables.h"
#include "engine/lua/LuaEnv.h"
#include "tests/battle/board/BoardTest.h"
#include "tests/support/Tables.h"

namespace App::GamePlay {

using Tiles::Module::TileItemBox;
using MergeTest = BoardTest;

// Sets up boards as text and checks which lines and squares merge, where the results land, and
// what happens to steps, obstacles and chests around them. A move or a direct call starts the
// solver, which merges, refills and searches again until nothing matches. Some tests wait for that
// end; others read the board right after the call, to catch a state that later rounds would
// change. The last test leaves single matches aside and lets the automatic merge spend the steps.
TEST_F(MergeTest, LinesYieldHeroesAroundTheMovedCell) {
    // Each case moves the item in row 1 up into row 0. Three alike leave one hero a grade higher
    // in the moved cell, four leave two. Another hero, another grade or the top grade gives no
    // match, and the step is spent all the same.
    const struct {
        List<std::string> Layout;
        int Column;
        const char* Result;
    } cases[] = {
        {{"aa_", "__a"}, 2, "__A___"}, {{"aa_a", "__a"}, 2, "_AA___"}, {{"_AA", "A"}, 0, "+_____"},
        {{"aa_", "__b"}, 2, "aab___"}, {{"aa_", "__A"}, 2, "aaA___"},  {{"**_", "__*"}, 2, "***___"},
    };
    for (const auto& [layout, column, result] : cases) {
        Lay(layout);
        Move({column, 1}, {column, 0});
        EXPECT_EQ(Row(0), result) << layout[0];
        EXPECT_EQ(StepsSpent(), 1);
    }

    Lay({"aaaaa"});
    game->Solver()->Solve(game->CancellationToken()).Forget();
    // Read before any time passes: five in a line have left three heroes of grade 2 in the middle,
    // which form a line themselves and would merge next.
    EXPECT_EQ(Row(0), ".AAA._") << "before the three merge in their turn";
}

// The first step sorts the cells and starts with the middle one, 3. The grid is looked at again on
// each step, so a cell marked in between is passed over. With the whole match taken, the order
// yields InvalidIndex one time, which a caller must not use as a cell.
TEST_F(MergeTest, TheLandingOrderSortsAtItsFirstStepAndPassesOverCellsMarkedOnTheWay) {
    const auto match = New<Match>();
    for (const int x : {2, 3, 4}) match->Add({x, 0});
    const auto occupied = New<BoolGrid>(Vector2Int(5, 1));
    const auto order = match->IterateIndicesWithPriority(occupied);
    EXPECT_EQ(match->Indices().First(), Vector2Int(2, 0)) << "nothing is sorted before the first step";
    ASSERT_TRUE(order->MoveNext());
    EXPECT_EQ(order->Current(), Vector2Int(3, 0));
    const Vector2Int second = match->Indices()[1], third = match->Indices()[2];
    occupied->SetItem(second, true);
    ASSERT_TRUE(order->MoveNext());
    EXPECT_EQ(order->Current(), third);
    EXPECT_FALSE(order->MoveNext());

    for (const int x : {2, 3, 4}) occupied->SetItem({x, 0}, true);
    const auto taken = match->IterateIndicesWithPriority(occupied);
    ASSERT_TRUE(taken->MoveNext());
    EXPECT_EQ(taken->Current(), Match::InvalidIndex) << "every cell taken is said once";
    EXPECT_FALSE(taken->MoveNext());

    // A script walks the very grid it marks.
    const auto env = New<LuaEnv>();
    // The middle cell 1 comes first. Cell 2 is marked before the next step, so 0 is the last one
    // seen.
    EXPECT_EQ(env->DoString(R"(
        local match, grid = Native.App.GamePlay.Match(), Native.App.GamePlay.BoolGrid({x = 3, y = 1})
        for x = 0, 2 do match:Add({x = x, y = 0}) end
        local order, seen = match:IterateIndicesWithPriority(grid), {}
        while order:MoveNext() do
            seen[#seen + 1] = order:Current().x
            grid:SetItem({x = 2, y = 0}, true)
        end
        return table.concat(seen, " "))")
                  .ToText(),
              "1 0");
}

TEST_F(MergeTest, ACornerBelongsToBothOfItsLinesButHoldsOneResult) {
    Lay({"aaa", "a", "a"});
    // Without a move the solver knows no moved cell, so the corner is named by hand.
    game->Solver()->MovedIndices().Add({0, 0});
    Solve();
    // The row's result takes the corner, and the column's has to find another cell of its line, so
    // column 0 holds two.
    EXPECT_EQ(Row(0), "A_____");
    EXPECT_EQ(Column(0), "AA____");
}

// The same four cells stay untouched at first and yield two heroes once the skill is granted. In
// the last layout the line of four goes first; one a of the lower pair then moves up into the
// vacated corner. The counter rises for the single square that was merged.
TEST_F(MergeTest, SquaresNeedTheirSkillAndGiveWayToLongLines) {
    Lay({"aa", "aa"});
    Solve();
    EXPECT_EQ(Row(0), "aa____");

    const int squares = game->QuadMergeCount;
    Grant(SkillField::QuadMatches, 1);
    Solve();
    EXPECT_EQ(Row(0), "AA____");
    Lay({"aaaa", "aa"});
    Solve();
    EXPECT_EQ(Row(0), "aAA___");
    EXPECT_EQ(game->QuadMergeCount, squares + 1);
}

TEST_F(MergeTest, SkillsAddToAMerge) {
    Grant(SkillField::ExtraUpgradeIn5Match, 1);
    Grant(SkillField::ExtraCoinIn5Match, 1);
    Lay({"aaaaa"});
    Solve();
    // One of the three results is raised to grade 3, so they no longer form a line and the cascade
    // ends here.
    EXPECT_EQ(Row(0), "$A+A__");

    Grant(SkillField::ExtraCreateForEveryDayFirstMatch, 1);
    Lay({"bb_", "__b", "cc_", "__c"});
    Move({2, 1}, {2, 0});
    EXPECT_EQ(Row(0), "_BB___");
    Lay({"cc_", "__c"});
    // Has to come after Lay, which sets the day's round back to 0. With the round at 1 the extra
    // hero is not given, and the merge leaves the usual one.
    game->Solver()->SetCurrentDayMergeRound(1);
    Move({2, 1}, {2, 0});
    EXPECT_EQ(Row(0), "__C___");

    Grant(SkillField::GlobalTalentStepAddedOnMergeMaxHero, 2.5f);
    Lay({"+++", "___", "+++"});
    Solve();
    // No move was made, so nothing was paid. Both lines merge into the top grade, yet the 2.5
    // steps are granted a single time, and the half is dropped.
    EXPECT_EQ(StepsSpent(), -2) << "once a day";
}

// The first merge puts an A next to the other two, and these merge in round 2, which gives one
// step back: 1 - 1 = 0. In the second layout each vacated column receives a b at its far end; the
// three meet in a row there and make round 3, worth two more steps.
TEST_F(MergeTest, LaterRoundsOfACascadeGiveStepsBack) {
    Lay({"aa_AA", "__a"});
    Move({2, 1}, {2, 0});
    EXPECT_EQ(Row(0), "___+__");
    EXPECT_EQ(StepsSpent(), 0);

    Lay({"aa_AA", "__a"});
    Supply(0, "b");
    Supply(1, "b");
    Supply(2, "b");
    const int longCombos = game->ThreeComboCount;
    Move({2, 1}, {2, 0});
    EXPECT_EQ(game->Solver()->CurrentMoveMergeRound(), 3);
    EXPECT_EQ(game->ThreeComboCount, longCombos + 1);
    EXPECT_EQ(StepsSpent(), 1 - 1 - 2);
}

// The 3 touches one matched cell and drops to 2. The 2 lies in the bend of both lines, touches two
// matched cells and is gone.
TEST_F(MergeTest, AnObstacleLosesAPointForEachMatchedNeighbour) {
    Lay({"aaa3", "a2", "a"});
    Solve();
    EXPECT_EQ(Row(0)[3], '2');
    EXPECT_EQ(Column(1).find_first_of("12"), std::string::npos);
}

// The limit is tested on the points before the addition, not on the sum: 1 + 5 reaches 6, while an
// obstacle that already has 3 gains nothing.
TEST_F(MergeTest, AnObstacleHealsOnlyBelowThreePointsAndPastItsLastPicture) {
    Lay({"1", "2", "3"});
    for (const auto& [y, added, hp] : {std::tuple{0, 5, 6}, {1, 1, 3}, {2, 1, 3}}) {
        const auto obstacle = Slot({0, y})->GetComponent<Tiles::Module::TileItemObstacle>();
        obstacle->AddHp(added);
        EXPECT_EQ(obstacle->Hp(), hp) << "row " << y;
    }
}

TEST_F(MergeTest, CoinsMakeAChestWhoseGradeFollowsTheLine) {
    for (const auto& [coins, grade] : {std::pair{"$$$", 1}, {"$$$$", 2}, {"$$$$$$", 3}}) {
        Lay({coins});
        // Each case gets its own token. The chest is read before it can open, and cancelling then
        // stops the rest, so that the next layout starts on a quiet board.
        const auto source = New<CancellationTokenSource>();
        game->Solver()->Solve(source->Token()).Forget();
        const auto chest = Slot({static_cast<int>(Row(0).find('#')), 0})->GetComponent<TileItemBox>();
        // Three coins give grade 1, four give grade 2 and five give grade 3.
        EXPECT_EQ(chest->Grade(), grade);
        EXPECT_EQ(Row(0)[5], grade == 3 ? '$' : '_') << "a sixth coin is left over";
        source->Cancel();
        Settle();
    }
}

TEST_F(MergeTest, AChestOpensOnTheQuietBoardPausesItAndLeaves) {
    // A box without offers needs no answer from the player.
    InstallTable<SkillBoxConfigTable>({"Id=1"});
    Lay({"$$$", "_b"});
    // The box is drawn before the chest's cell becomes the one being opened.
    std::optional<Vector2Int> openingWhenDrawn;
    chapter->OnSkillBoxAsked = [&](int) { openingWhenDrawn = game->SkillSet()->CurrentSkillBoxIndex; };
    // An index off the board, so that the two readings below cannot pass on a value left from
    // before.
    game->SkillSet()->CurrentSkillBoxIndex = {-1, -1};
    game->Solver()->Solve(game->CancellationToken()).Forget();
    ASSERT_TRUE(StepUntil([this] { return game->Pause(); }));
    EXPECT_EQ(Column(1), "#b____");
    EXPECT_EQ(game->SkillSet()->CurrentSkillBoxIndex, Vector2Int(1, 0));
    EXPECT_EQ(openingWhenDrawn, Vector2Int(-1, -1));
    // The callback holds a reference to a local of this test, so it is removed once it has done
    // its work.
    chapter->OnSkillBoxAsked = nullptr;
    Settle();
    // The chest has left its cell, and the b behind it has moved up into row 0.
    EXPECT_EQ(Column(1), "b_____");
}

// The layout starts with 10 steps, so the row that asks for 12 is out of reach, and the two that
// ask for 5 come before the one that asks for 0. Of these two, Id=3 stands first in the table and
// is taken, although its second piece cannot be read.
TEST_F(MergeTest, TheAutomaticMergeFollowsTheBestRecipeThatTheStepsAllow) {
    InstallTable<OneClickFormationConfigTable>({
        "Id=1 MinStep=0 CreateRule=1:1:9:9 FillRule=0:1:6 FreeWeight=1",
        // A draw of 0 takes the first row of a group whatever its weight.
        "Id=3 MinStep=5 CreateRule=2:4:30:30|2:x FillRule=0:4:1 DiamonWeight=1",
        "Id=2 MinStep=5 CreateRule=1:4:3:3| FillRule=2:4:7 FreeWeight=1",
        "Id=4 MinStep=12 CreateRule=1:1:9:9 FillRule=0:1:6 FreeWeight=1",
    });
    const auto core = game->CreateAsyncOperator<AutoMerge::AutoMergeCore>();
    core->DoAutoMerge(1, game->CancellationToken()).Forget();
    // The steps are gone at once, while the board changes about three seconds later: row 2 is
    // still inert after 2.9 and full of top heroes after 3.1.
    EXPECT_EQ(game->Step(), 0);
    StepSeconds(2.9f);
    EXPECT_EQ(Row(2), "______");
    StepSeconds(0.2f);
    EXPECT_EQ(Row(2), "******");
    // No vacancy and no inert item is left in any column.
    for (int x = 0; x < 6; ++x) EXPECT_EQ(Column(x).find_first_of("._"), std::string::npos);
    Settle();
    EXPECT_EQ(game->Step(), 0);

    core->MergeBoard(99, 2);
    // Both merges drew the group's first row, whose bad piece each reported.
    EXPECT_EQ(TakeErrors().Count(), 2);
    for (int x = 0; x < 6; ++x) EXPECT_EQ(Column(x), "******");
}

}  // namespace App::GamePlay
