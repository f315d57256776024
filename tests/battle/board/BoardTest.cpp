// The grid, its slots, and how it is filled.
#include "tests/battle/board/BoardTest.h"

#include "battle/board/BoardFiller.h"
#include "battle/board/BoardGuardian.h"
#include "battle/board/TileFactory.h"
#include "battle/board/UpgradeHeroesAsync.h"
#include "battle/board/items/TileItemBox.h"
#include "battle/board/items/TileItemCoin.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/board/items/TileItemObstacle.h"
#include "battle/board/merging/MergeSolver.h"
#include "battle/board/terrain/TerrainSystem.h"
#include "battle/skills/SkillSet.h"
#include "config/tables/HeroTables.h"
#include "config/tables/TileTables.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/InertTile.h"
#include "tests/support/Tables.h"

namespace App::GamePlay {

using namespace Tiles;
using namespace Tiles::Module;

namespace {

// Lays out a real board from text, lets the game work on it and compares the rows and columns as
// text again. MakeItem and LetterOf translate between letters and items in opposite directions and
// must agree on every sign. The fixture's Supplier replaces the random draw, so whatever enters a
// column is known in advance. A test calls Lay, changes something, waits with Settle or
// StepSeconds and then reads Row or Column. Hero ids count up from this one: a is 101, b is 102
// and so on.
constexpr int FirstHero = 101;
constexpr int TopGrade = 4;

// The signs are tested before the letters, and whatever is left becomes an inert item, which is
// how _ works. For example, B gives hero 101 + 1 = 102 at grade 2. Both + and * make the first
// hero, at grade 3 and at the top grade.
Ref<TileItem> MakeItem(char letter) {
    if (letter == '$') return TileFactory::CreateCoin();
    if (letter == '#') return TileFactory::CreateBox(1, TileItemBox::DrawnOnOpening);
    if (letter == '+' || letter == '*') return TileFactory::CreateHero(FirstHero, letter == '+' ? 3 : TopGrade, 1);
    if (std::isdigit(letter)) return TileFactory::CreateObstacle(letter - '0');
    if (std::isalpha(letter)) {
        return TileFactory::CreateHero(FirstHero + std::tolower(letter) - 'a', std::isupper(letter) ? 2 : 1, 1);
    }
    Ref<TileItem> item = TileItem::Create();
    item->AddComponent<InertTile>();
    return item;
}

// Grades above 2 share + and * among all heroes, so those signs do not tell whose hero it is: a B
// that goes up one grade is read as +. An obstacle shows its points as one character, which is a
// digit up to 9.
char LetterOf(const TileSlot& slot) {
    if (slot.Vacant()) return '.';
    if (slot.GetComponent<TileItemCoin>()) return '$';
    if (slot.GetComponent<TileItemBox>()) return '#';
    if (const auto obstacle = slot.GetComponent<TileItemObstacle>()) return static_cast<char>('0' + obstacle->Hp());
    const auto hero = slot.GetComponent<TileItemHero>();
    if (!hero) return '_';
    const int grade = hero->GradeConfig()->Grade;
    if (grade > 2) return grade == TopGrade ? '*' : '+';
    return static_cast<char>((grade == 1 ? 'a' : 'A') + hero->HeroConfig()->Id - FirstHero);
}

}  // namespace

// Feeds each column from a text of its own, front letter first, and falls back on inert items when
// the text is used up. Inert items match nothing, so refills start no merges that a test did not
// ask for.
class BoardTest::Supplier : public Object, public ITileItemCreator {
public:
    Ref<TileItem> CreateItem(const Ref<Game>& game, int column) override {
        std::string& queue = Queues.GetOrAdd(column);
        Ref<TileItem> item = MakeItem(queue.empty() ? '_' : queue.front());
        // On an empty queue this erases nothing, since position 0 is still a valid start there.
        queue.erase(0, 1);
        item->Load(game);
        return item;
    }

    Map<int, std::string> Queues;
};

// The battle must be running before its filler can be given the supplier. The empty layout then
// replaces the drawn start board with inert items.
BoardTest::BoardTest() : _supplier(New<Supplier>()) {
    StartBattle();
    game->Filler()->SetTileItemCustomCreator(_supplier);
    Lay({});
}

// Each cell is cleared before it is filled, and a dot leaves it vacant. Short rows and absent rows
// are filled up with inert items. Steps and merge rounds start anew, so one test can use several
// layouts; granted skills, supply queues and the game's counters are not reset here and carry
// over.
void BoardTest::Lay(const List<std::string>& rows) {
    for (const Ref<TileSlot>& slot : *game->Board()) {
        const auto [x, y] = slot->Index();
        const char letter = rows.HasIndex(y) && x < std::ssize(rows[y]) ? rows[y][x] : '_';
        game->RemoveHero(slot->Index(), false);
        if (letter != '.') slot->Place(MakeItem(letter));
    }
    game->SetStep(StartSteps);
    game->Solver()->SetCurrentDayMergeRound(0);
    game->Solver()->SetCurrentMoveMergeRound(0);
}

void BoardTest::Supply(int column, const std::string& items) {
    _supplier->Queues.Set(column, items);
}

std::string BoardTest::Row(int y) const {
    std::string text;
    for (int x = 0; x < game->Board()->ColumnCount(); ++x) text += LetterOf(*Slot({x, y}));
    return text;
}

std::string BoardTest::Column(int x) const {
    std::string text;
    for (int y = 0; y < game->Board()->RowCount(); ++y) text += LetterOf(*Slot({x, y}));
    return text;
}

void BoardTest::Grant(SkillField field, float value) {
    game->SkillSet()->AddGlobalFieldValue(field, value);
}

void BoardTest::Move(Vector2Int source, Vector2Int target) {
    game->MoveTile(source, target);
    Settle();
}

// Starts the solver without a move, so no step is paid and no cell counts as moved. Tests that
// want to look into a running cascade call the solver themselves and leave out the wait.
void BoardTest::Solve() {
    game->Solver()->Solve(game->CancellationToken()).Forget();
    Settle();
}

// Cells are one unit wide and the root lies in the middle of six by six, which puts cell (0, 0) at
// (-2.5, 2.5). Row numbers grow downwards on the screen until ReverseY turns them about the
// centre: row 1 then lies at -1.5 instead of 1.5.
TEST_F(BoardTest, IndexesAndPositionsAgreeAlsoWhenMirrored) {
    const Board& board = *game->Board();
    const Vector2 origin = game->Root()->Position();
    EXPECT_EQ(board.Index2Position({0, 0}) - origin, Vector2(-2.5f, 2.5f));
    EXPECT_EQ(board.CenterPosition(), origin);
    EXPECT_EQ(board.Position2Index(origin), Vector2Int(2, 2)) << "halves go to the even index";

    Vector2Int index;
    EXPECT_FALSE(board.IsPositionOnBoard(origin + Vector2(-3.5f, 2.5f), index));
    // The index is written even when the answer is no, so callers have to look at the answer
    // first.
    EXPECT_EQ(index, Vector2Int(-1, 0));

    game->ReverseY = true;
    EXPECT_EQ(board.Index2Position({5, 1}) - origin, Vector2(2.5f, -1.5f));
    EXPECT_EQ(board.Position2Index(board.Index2Position({5, 1})), Vector2Int(5, 1));
    // A board that already has its slots refuses a second set.
    EXPECT_THROW(game->Board()->SetSlots({{New<TileSlot>()}}), InvalidOperationError);
}

// The new row 6 is vacant and takes the place at -2.5 where row 5 was, while row 0 moves up from
// 2.5 to 3.5. The cut corner is told by the sprite's mask, which has to pass from (5, 5) to (5,
// 6).
TEST_F(BoardTest, AnAddedRowPushesTheOthersAwayAndTakesOverTheCorners) {
    const auto isCut = [&](Vector2Int index) {
        return Slot(index)->GetGameObject()->GetComponent<SpriteRenderer>()->MaskInteraction !=
               SpriteMaskInteraction::None;
    };
    EXPECT_TRUE(isCut({5, 5}));
    game->Board()->AddRow()->ExecuteAsync({}).Forget();
    StepSeconds(0.6f);

    EXPECT_EQ(Column(0), "______.");
    EXPECT_FLOAT_EQ(Slot({0, 0})->Item()->GetTransform()->LocalPosition().y, 3.5f);
    EXPECT_FLOAT_EQ(Slot({0, 6})->GetGameObject()->GetTransform()->LocalPosition().y, -2.5f);
    EXPECT_FALSE(isCut({5, 5}));
    EXPECT_TRUE(isCut({5, 6}));
}

// Items move towards row 0 and new ones enter at the last row. The terrain keeps (0, 1) and (2, 1)
// empty, so the cells before them cannot be reached straight: a slides into (0, 0), and c moves up
// and slides into (2, 0). In column 5 nothing is blocked, so b goes straight and the supplied coin
// ends up last.
TEST_F(BoardTest, ItemsFallStraightAndSlideOnlyUnderCellsThatCannotBeFilled) {
    InstallTable<TileTerrainConfigTable>({"Id=1 Type=107 Layer=1"});
    ASSERT_TRUE(game->Board()->TerrainSystem()->TryCreateTerrain({0, 1}, 1, false));
    ASSERT_TRUE(game->Board()->TerrainSystem()->TryCreateTerrain({2, 1}, 1, false));
    Lay({"._.._.", ".a.._b", "_c_._"});
    Supply(5, "$");
    game->Filler()->Refill(false, 0, {}).Forget();
    Settle();

    EXPECT_EQ(Row(0), "a_c__b");
    EXPECT_EQ(Row(1), "._.___");
    EXPECT_EQ(Column(5), "b____$");
    // The slots could be right while the pictures are still on their way, so the places are
    // checked too.
    for (const Ref<TileSlot>& slot : *game->Board()) {
        if (!slot->Vacant())
            EXPECT_LT(Vector2::Distance(slot->Item()->GetTransform()->Position(), slot->Position()), 0.001f);
    }
}

// Row 2 is the coin's and the one row with a weight at the start, hence the first draw. Merges
// then move the weight between the heroes, so the draw turns from a to b and back.
TEST_F(BoardTest, TheDrawFollowsTheWeightsUntilCoinsAreCancelled) {
    InstallTable<TileCreatorWeightConfigTable>({"Id=0", "Id=1 WeightAdded2=5", "Id=2 Weight=1"});
    TileItemCreator& creator = *game->Filler()->TileItemCreator();
    const auto draw = [&] {
        // A loose slot, not one of the board's, lets LetterOf read the new item.
        const Ref<TileSlot> slot = New<TileSlot>();
        slot->SetItem(creator.CreateItem(game, 0));
        return LetterOf(*slot);
    };
    creator.Init(game, {{101, 1}, {102, 1}});
    EXPECT_EQ(draw(), '$');

    creator.CancelCreateGoldItem({}).Forget();
    EXPECT_EQ(draw(), 'a') << "without any weight, the first hero";
    creator.CalculateHeroMergeWeightAdded(101);
    EXPECT_EQ(draw(), 'b');
    creator.CalculateHeroMergeWeightAdded(102);
    EXPECT_EQ(draw(), 'a');
    // Rows 0 to 2 serve two heroes and the coin; a third hero asks for a row that the table does
    // not have.
    EXPECT_THROW(creator.Init(game, {{101, 1}, {102, 1}, {103, 1}}), KeyError);
}

// The first number picks the hero of the line-up and the second the grade: 1:2 is B, and 0:9 is
// held at the top grade. 7 is beyond the heroes and gives a coin. Four cells are vacant but three
// items are queued, so the last comes from the ordinary draw.
TEST_F(BoardTest, ATutorialsQueueComesBeforeTheDraw) {
    const auto layout = New<TileItemCustomLayoutCreator>();
    for (const char* cell : {"1:2", "7:3", "0:9"}) layout->AddTileItem(cell, 0);
    game->Filler()->SetTileItemCustomCreator(layout);
    Lay({".", ".", ".", "."});
    game->Filler()->Refill(false, 0, {}).Forget();
    Settle();
    EXPECT_EQ(Column(0).substr(0, 5), "__B$*");
    EXPECT_FALSE(Slot({0, 5})->Vacant());
}

// Asking for nine heroes takes the ones that qualify and no more. Going up leaves out the hero at
// the top grade, going down leaves out those at grade 1, and a rise of 9 stops at the top grade.
TEST_F(BoardTest, UpgradesPickOnlyHeroesThatQualify) {
    using Type = UpgradeHeroesAsync::UpgradeType;
    const auto change = [&](int increase, auto choose) {
        Lay({"a*Bc$"});
        const auto job = New<UpgradeHeroesAsync>(game);
        choose(*job);
        if (job->DoUpgrade(increase)) job->ExecuteAsync({}).Forget();
        StepSeconds(0.5f);
        return Row(0);
    };
    EXPECT_EQ(change(1, [](auto& job) { job.AddLowestHeroes(2); }), "A*BC$_");
    EXPECT_EQ(change(1, [](auto& job) { job.AddRandom(9, Type::Upgrade); }), "A*+C$_");
    EXPECT_EQ(change(-1, [](auto& job) { job.AddRandom(9, Type::Downgrade); }), "a+bc$_");
    EXPECT_EQ(change(9, [](auto& job) { job.AddAll(103, 1); }), "a*B*$_");
}

TEST_F(BoardTest, AnUpgradeToAnotherHeroKeepsThisHerosTopGradeAndName) {
    // The first hero tops out at grade 3, the others at grade 4.
    InstallTable<HeroGradeConfigTable>({
        "Id=10101 HeroId=101 Grade=1",
        "Id=10102 HeroId=101 Grade=2",
        "Id=10103 HeroId=101 Grade=3",
        "Id=10201 HeroId=102 Grade=1",
        "Id=10202 HeroId=102 Grade=2",
        "Id=10203 HeroId=102 Grade=3",
        "Id=10204 HeroId=102 Grade=4",
        "Id=10301 HeroId=103 Grade=1",
        "Id=10302 HeroId=103 Grade=2",
        "Id=10303 HeroId=103 Grade=3",
        "Id=10304 HeroId=103 Grade=4",
        "Id=10401 HeroId=104 Grade=1",
        "Id=10402 HeroId=104 Grade=2",
        "Id=10403 HeroId=104 Grade=3",
        "Id=10404 HeroId=104 Grade=4",
    });
    // The grade rows were replaced, so the links between the tables are built again before a hero
    // is made from them.
    ConfigManager::Instance()->BuildRefs();
    const auto upgrade = [&](int increase) {
        Lay({"A"});
        const auto job = New<UpgradeHeroesAsync>(game);
        job->AddAll(FirstHero, 2);
        if (job->DoUpgradeToOtherHero(increase)) job->ExecuteAsync({}).Forget();
        StepSeconds(0.5f);
        const auto hero = Slot({0, 0})->GetComponent<TileItemHero>();
        EXPECT_NE(hero->HeroConfig()->Id, FirstHero);
        return hero->GradeConfig()->Grade;
    };

    EXPECT_EQ(upgrade(1), 3);
    EXPECT_EQ(game->TotalMergeMaxHeroCount, 1) << "grade 3 is the top of the hero that was upgraded";
    // 2 + 5 would be 7, but the limit comes from the hero that is replaced, whose last grade is 3.
    EXPECT_EQ(upgrade(5), 3) << "not the other hero's top grade of 4";
    EXPECT_EQ(game->TotalMergeMaxHeroCount, 2);
    ASSERT_EQ(game->HeroMergeStatistics().Count(), 1);
    // Both upgrades are booked under the hero that was there before, not under the one he turned
    // into.
    EXPECT_EQ(game->HeroMergeStatistics()[0].id, FirstHero);
    EXPECT_EQ(game->HeroMergeStatistics()[0].level, 3);
    EXPECT_EQ(game->HeroMergeStatistics()[0].count, 2);
}

using BoardGuardianTest = BattleTest;

// Uses the plain battle fixture, since the guardians must be set before the battle starts. Neither
// another skill of the guardian nor the right skill of another hero calls him. Skill 501 does, and
// 502 after it leaves the same item in place.
TEST_F(BoardGuardianTest, AGuardianSkillCallsItsHeroOnceAlsoFromAShortList) {
    chapter->Guardians = {{0, 0}, MakeGuardian(105, 1)};
    StartBattle();
    BoardGuardian& guardian = *game->Board()->BoardGuardian();
    guardian.OnSkillLearned(105, 500);
    guardian.OnSkillLearned(101, 501);
    EXPECT_TRUE(guardian.ValidSlots().IsEmpty());

    guardian.OnSkillLearned(105, 501);
    const Ref<TileSlot> slot = guardian.ValidSlots().First();
    const Ref<TileItem> hero = slot->Item();
    guardian.OnSkillLearned(105, 502);
    // Column 6 lies beside the board, whose own columns end at 5.
    EXPECT_EQ(slot->Index(), Vector2Int(6, 0));
    EXPECT_TRUE(slot->Item() == hero);

    game->Board()->AddRow();
    // The guardian's slot moves up with row 0 as soon as the row is added, before the returned job
    // is run.
    EXPECT_FLOAT_EQ(slot->Item()->GetTransform()->LocalPosition().y, 3.5f);
}

}  // namespace App::GamePlay
