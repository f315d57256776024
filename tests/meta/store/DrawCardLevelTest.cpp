// What a higher draw level adds to a box.
#include "meta/store/draws/DrawCardLevel.h"

#include "config/tables/ItemTables.h"
#include "config/tables/StoreTables.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tables.h"

namespace App::UI {
namespace {

class DrawCardLevelTest : public GameTest {};

TEST_F(DrawCardLevelTest, FixedAndShownItemsAreEachComparedWithTheirOwnListAtLevelOne) {
    // The first board of the level detail is that of store box 2.
    InstallTable<StoreDrawCardsConfigTable>({"Id=2 LvBox=1:901|2:902|3:903|5:905"});
    InstallTable<DrawCardsConfigTable>({"Id=901 Icon=1 Items=0:100 ShowItem=item:31:2",
                                        // Gold moves from the fixed items to the shown ones: all of it is new there.
                                        "Id=902 Icon=1 ShowItem=item:0:120|item:31:2",
                                        "Id=903 Icon=1 Items=0:150|32:1 ShowItem=item:31:5",
                                        "Id=905 Icon=1 Items=0:90 ShowItem=item:31:1"});
    const auto detail = DrawCardLvDetail::Create();
    Step(2);
    const auto board = detail->GetComponentInChildren<DrawCardLvDetailBoxBoard>();
    ASSERT_TRUE(board);

    struct Case {
        int level;
        Map<int, int> gains;
    };
    for (const auto& [level, gains] : {Case{1, {}}, Case{2, {{0, 120}}}, Case{3, {{0, 50}, {32, 1}, {31, 3}}},
                                       Case{4, {{0, 50}, {32, 1}, {31, 3}}}, Case{5, {}}}) {
        const Map<int, int> found = board->Calculate(level);
        EXPECT_EQ(found.Count(), gains.Count()) << "level " << level;
        for (const auto& [id, count] : gains) EXPECT_EQ(found.GetOrDefault(id), count) << "level " << level;
    }
}

}  // namespace
}  // namespace App::UI
