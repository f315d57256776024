// The player's gestures, and the tip for one who makes none.
#include "battle/board/input/TouchInputReader.h"

#include "battle/board/TileCapabilities.h"
#include "battle/board/merging/MergeTip.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/battle/board/BoardTest.h"

namespace App::GamePlay {

namespace {

class GestureTest : public BoardTest {
public:
    // Cells may be fractional or off the board, which lets a test end a drag between cells or past
    // an edge.
    PointerEvent At(Vector2 cell) const {
        PointerEvent event;
        event.Position = Camera::Main()->WorldToScreenPoint(game->Board()->Index2Position(cell.x, cell.y));
        return event;
    }

    // The pointer makes one jump to its target instead of a path, so the reader has to judge the
    // gesture from the start and end points.
    void Drag(Vector2 from, Vector2 to) {
        reader->OnPointerDown(At(from));
        reader->OnDrag(At(to));
        reader->OnPointerUp(At(to));
    }

    // 1.6 seconds pass with the pointer still, enough for the hold to act before the pointer goes
    // up.
    void Hold(Vector2 cell) {
        reader->OnPointerDown(At(cell));
        StepSeconds(1.6f);
        reader->OnPointerUp(At(cell));
    }

    // The item's offset from its slot in world units, which is zero at rest. An upward offset has
    // a positive y although row numbers grow downwards.
    Vector2 Displacement(Vector2Int index) const {
        return Vector2(Slot(index)->Item()->GetTransform()->Position()) - Slot(index)->Position();
    }

    bool IsOutlined(Vector2Int index) const {
        const auto renderer = Slot(index)->GetComponent<Tiles::Module::IRenderer>()->SpriteRenderer();
        return renderer->SharedMaterial()->IsKeywordEnabled("_OUTLINEENABLED");
    }

    Ref<TouchInputReader> reader = GameObject::Create("Pointer")->AddComponent<TouchInputReader>();
};

}  // namespace

// A drag moves an item by one cell at most: `a` pulled three cells to the right only trades places
// with `b`. Past the left, right or first row's edge the item is thrown away for a step, and half
// a cell is enough. Refused drags cost nothing.
TEST_F(GestureTest, ADragExchangesThrowsOrSpringsBack) {
    const struct {
        const char* Name;
        Vector2Int From;
        Vector2 To;
        const char* FirstRow;
        int Steps;
    } cases[] = {
        {"exchange", {0, 0}, {3, 0.4f}, "ba2.cd", 1},     {"left edge", {0, 0}, {-1, 0}, "_b2_cd", 1},
        {"right edge", {5, 0}, {5.5f, 0}, "ab2_c_", 1},   {"first row's edge", {1, 0}, {1, -1}, "a_2_cd", 1},
        {"last row's edge", {1, 5}, {1, 6}, "ab2.cd", 0}, {"obstacle", {2, 0}, {2, -1}, "ab2.cd", 0},
        {"vacant target", {4, 0}, {3, 0}, "ab2.cd", 0},   {"too short", {0, 0}, {0.15f, 0}, "ab2.cd", 0},
    };
    for (const auto& [name, from, to, firstRow, steps] : cases) {
        Lay({"ab2.cd"});
        Drag(from, to);
        Settle();
        EXPECT_EQ(Row(0), firstRow) << name;
        EXPECT_EQ(StepsSpent(), steps) << name;
        // Whatever the outcome, the item now in the starting slot must rest exactly in place, so a
        // drag that was refused has sprung back.
        EXPECT_LT(Displacement(from).Magnitude(), 0.001f) << name;
    }
}

TEST_F(GestureTest, NothingIsPickedUpDuringACascadeOrAgainstATutorial) {
    Lay({"aa_", "__a", "____bc"});
    // This completes three `a` in the first row. The next drag comes 0.3 seconds later, while that
    // merge is still running, and is ignored.
    Drag({2, 1}, {2, 0});
    StepSeconds(0.3f);
    Drag({4, 2}, {5, 2});
    Settle();
    EXPECT_EQ(Row(2), "____bc");

    // The condition is given the target cell and lets only row 3 through. The drag below ends in
    // row 2, so `b` and `c` stay put and the one step spent is still the merge's.
    reader->OnPointerUpCondition = [](Vector2Int target) { return target.y == 3; };
    Drag({4, 2}, {5, 2});
    Settle();
    EXPECT_EQ(Row(2), "____bc");
    EXPECT_EQ(StepsSpent(), 1);
}

TEST_F(GestureTest, DiagonalDragsNeedTheirSkill) {
    Grant(SkillField::DiagonallyMove, 1);
    Lay({"a", "_b"});
    Drag({0, 0}, {0.9f, 1.1f});
    Settle();
    // With six cells to a row, `a` at index 7 is column 1 of row 1, so the two items have traded
    // places across the diagonal.
    EXPECT_EQ(Row(0) + Row(1), "b______a____");
}

TEST_F(GestureTest, AHoldDestroysForAStepOrLeavesACoinForFree) {
    Lay({"a2b"});
    // The obstacle outlasts its hold and costs nothing. The one step spent belongs to `a`, held
    // next.
    Hold({1, 0});
    Hold({0, 0});
    Settle();
    EXPECT_EQ(Row(0), "_2b___");
    EXPECT_EQ(StepsSpent(), 1);

    Grant(SkillField::GlobalTalentCreateCoinWhenDestroyHero, 1);
    // The gesture is spelled out instead of using Hold(), because the checks have to run after the
    // item is gone but before the pointer goes up.
    reader->OnPointerDown(At({2, 0}));
    StepSeconds(1.6f);
    EXPECT_TRUE(game->OperationFinished()) << "the coin's swap runs beside the operators";
    const Ref<GameObject> effect = GameObject::Find("hold_to_destroy");
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->ActiveSelf()) << "the hold's effect waits for the pointer to go up";
    reader->OnPointerUp(At({2, 0}));
    EXPECT_FALSE(effect->ActiveSelf());
    Settle();
    EXPECT_EQ(Row(0), "_2$___");
    EXPECT_EQ(StepsSpent(), 1);
}

TEST_F(GestureTest, AHoldActsOnWhateverItemItsCellHoldsNow) {
    Lay({"ab"});
    reader->OnPointerDown(At({0, 0}));
    // The swap happens under a pointer that is already down: `b` comes into the held cell and is
    // destroyed, while `a` survives in the next one.
    game->SwapTilesInstantly({0, 0}, {1, 0});
    StepSeconds(1.6f);
    reader->OnPointerUp(At({0, 0}));
    Settle();
    EXPECT_EQ(Row(0), "_a____") << "the item that came into the held cell went";
    EXPECT_EQ(StepsSpent(), 1);
}

TEST_F(GestureTest, ATapOutlinesEqualItemsForAWhile) {
    Lay({"aAba"});
    reader->OnPointerClick(At({0, 0}));
    EXPECT_TRUE(IsOutlined({0, 0}) && IsOutlined({3, 0}));
    // `A` is not equal to `a`, so the outline skips it as well as `b`.
    EXPECT_FALSE(IsOutlined({1, 0}) || IsOutlined({2, 0}));
    StepSeconds(0.7f);
    EXPECT_FALSE(IsOutlined({0, 0}));
}

// In the first layout, `a` moving up from row 1 joins four, which beats the three that `b` could
// join. In the second, the first `A` trades places with the coin to join three, so the nudge is
// sideways and its rise is 0.
TEST_F(GestureTest, TheTipNudgesTheLongestMoveUntilTheBoardIsTouched) {
    const struct {
        List<std::string> Layout;
        Vector2Int Hinted;
        float Rise;
    } cases[] = {
        {{"aa_a", "__a", "", "bb_b"}, {2, 1}, 0.5f},
        {{"_A$AA_", "", "", "", "", ""}, {1, 0}, 0},
    };
    for (const auto& [layout, hinted, rise] : cases) {
        Lay(layout);
        // Restarts the wait for each layout. The tip is still absent at 3.9 seconds and half a
        // cell out at 4.2.
        game->MergeTip()->Reset();
        StepSeconds(3.9f);
        EXPECT_EQ(Displacement(hinted), Vector2::Zero);
        StepSeconds(0.3f);
        EXPECT_NEAR(Displacement(hinted).Magnitude(), 0.5f, 0.02f);
        EXPECT_NEAR(Displacement(hinted).y, rise, 0.02f);
        // The pointer goes up far from the hinted item and without a press before it, and even
        // that puts the item back at once.
        reader->OnPointerUp(At({5, 5}));
        EXPECT_EQ(Displacement(hinted), Vector2::Zero);
    }
}

}  // namespace App::GamePlay
