// The tasks that walk a row or a column of a board, and those that pick cells.
#include "battle/behaviours/search/LineSearchTasks.h"

#include "base/Random.h"
#include "battle/board/Board.h"
#include "battle/board/TileSlot.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/units/heroes/Hero.h"
#include "config/tables/HeroTables.h"
#include "foundation/extend/ListExtend.h"

namespace App::GamePlay::Behaviors {

namespace {

/// A piece of a line needs this many cells beyond its start.
constexpr int MinRoomAhead = 2;

// Builds runs of cells along a row or column and lets the tasks report the cells, their heroes or
// whole lines. Each run is a start plus a repeated step: this function gives the step along a
// line, and its opposite flag gives the step from one line to the next. Walk follows the step and
// checks every cell against the board, so WholeLine and RandomPiece can't return a cell outside
// it. The last two tasks instead scan all cells for those within a box.
Vector2Int ForwardStep(bool isRow) {
    return isRow ? Vector2Int(1, 0) : Vector2Int(0, 1);
}

List<Vector2Int> Walk(const Board& board, Vector2Int from, Vector2Int step, int count) {
    List<Vector2Int> cells;
    // Ends at count or at the first index off the board, so a piece can be shorter than asked: on
    // 5 columns, a count of 4 from (3, 0) with step (1, 0) gives (3, 0) and (4, 0). A count of 0
    // or less gives no cells.
    for (Vector2Int at = from; cells.Count() < count && board.CheckIndexValid(at); at += step) cells.Add(at);
    return cells;
}

/// Empty for a line that the board does not have.
// A tree's line index beyond the board would otherwise read cells that do not exist.
List<Vector2Int> WholeLine(const Board& board, bool isRow, int line, bool backwards) {
    // The flipped flag moves across lines to find the start: row 2 begins at (0, 1) * 2 = (0, 2)
    // and then runs along (1, 0). IntMax leaves the board's edge as the only stop.
    List<Vector2Int> cells = Walk(board, ForwardStep(!isRow) * line, ForwardStep(isRow), Math::IntMax);
    if (backwards) cells.Reverse();
    return cells;
}

/// In a random direction that has room; empty when neither has.
List<Vector2Int> RandomPiece(const Board& board, Vector2Int from, bool isRow, int count) {
    const List<Vector2Int> steps = {-ForwardStep(isRow), ForwardStep(isRow)};
    // Only the cell two steps away is tested, whatever the count. On 5 columns, a start in column
    // 1 can go right, to column 3, but not left, to column -1.
    const List<Vector2Int> open =
        steps.Where([&](Vector2Int step) { return board.CheckIndexValid(from + step * MinRoomAhead); });
    // An empty list of directions doubles as the empty result, which avoids a random draw from
    // nothing.
    return open.IsEmpty() ? open : Walk(board, from, ListExtend::Random(open), count);
}

// Below 1, count means one whole line in either direction. Otherwise a random start cell is drawn,
// and the result is empty when that cell has no room either way along the line.
List<Vector2Int> RandomLineCells(const Board& board, bool isRow, int count) {
    if (count < 1) {
        const bool backwards = Random::Range(0, 2) == 0;
        return WholeLine(board, isRow, Random::Range(0, isRow ? board.RowCount() : board.ColumnCount()), backwards);
    }
    const int column = Random::Range(0, board.ColumnCount());
    return RandomPiece(board, {column, Random::Range(0, board.RowCount())}, isRow, count);
}

}  // namespace

TreeStatus FindHeroInLine::OnUpdate() {
    const auto board = BoardInFight(TargetGame, Game());
    if (!board) return TreeStatus::Success;
    const bool isRow =
        CurrentLineType == LineType::Random ? Random::Range(0, 2) == 0 : CurrentLineType == LineType::Row;
    ListOf(Tiles) = RandomLineCells(*board, isRow, Count);
    // A dead hero that doesn't count becomes an empty entry and isn't dropped, so the entry at an
    // index still belongs to the cell at that index.
    ListOf(Heros) = Tiles->Select([&](Vector2Int cell) {
        const Ref<Hero> hero = HeroAtIndex(*board, cell);
        return hero && (IncludeDeadHero || !hero->Dead()) ? hero : nullptr;
    });
    return TreeStatus::Success;
}

TreeStatus FindHeroInRowOrColumn::OnUpdate() {
    if (const auto board = BoardInFight(TargetGame, Game())) {
        // A LineIndex off the board gives no cells, so Heros then becomes empty during a fight.
        const List<Vector2Int> cells = WholeLine(*board, CurrentLineType == LineType::Row, LineIndex, true);
        ListOf(Heros) = Collect(cells.Select([&](Vector2Int cell) { return board->Item(cell); }));
    }
    return TreeStatus::Success;
}

bool FindHeroInRowOrColumn::Admits(const Ref<Hero>& hero, int tileGrade) const {
    // The comparison is strict: with MinGrade 2, a tile of grade 2 is refused and one of grade 3
    // passes.
    return tileGrade > MinGrade.Value() && PassesLifeTest(*hero, IncludeDeadHero);
}

TreeStatus FindHeroTileIndexInLine::OnUpdate() {
    // Emptied before the board is looked up, so a run without a board or a fitting start leaves no
    // cells from an earlier run.
    ListOf(Tiles).Clear();
    const auto board = BoardOfGame(Game());
    const Slots starts = (board ? CandidateSlots(*board, OriginalHeros) : Slots()).Where([&](const auto& slot) {
        // The slot parameter is auto, which makes its type dependent; without the template keyword
        // the angle brackets would not parse as a template call.
        const auto tile = slot->template GetComponent<Tiles::Module::TileItemHero>();
        return tile && tile->GradeConfig()->Grade > MinGrade.Value() && tile->GradeConfig()->FightPrefab;
    });
    Collect(starts);
    // Outside a fight a hero tile has no hero to read the index of; its cell is the hero's whenever there is one.
    if (!starts.IsEmpty()) ListOf(Tiles) = RandomPiece(*board, ListExtend::Random(starts)->Index(), IsRow, Count);
    return TreeStatus::Success;
}

bool FindHeroTileIndexInLine::Admits(const Ref<Hero>& hero, int tileGrade) const {
    return tileGrade > MinGrade.Value();
}

TreeStatus FindRandomLine::OnUpdate() {
    // Both lists are emptied before the fight is checked, so outside a fight they end up empty.
    ListOf(LineList).Clear();
    ListOf(LineStartPositionList).Clear();
    const auto board = BoardInFight(TargetGame, Game());
    if (!board) return TreeStatus::Success;
    const bool isRow = LineType == Behaviors::LineType::Row;
    List<int> lines;
    for (int line = 0; line < (isRow ? board->RowCount() : board->ColumnCount()); ++line) lines.Add(line);
    // Each drawn line leaves the pool, so none comes twice. The second condition ends the loop
    // when Count is larger than the pool: a Count of 8 on 5 rows gives 5 lines.
    while (LineList->Count() < Count.Value() && !lines.IsEmpty()) {
        const int line = ListExtend::PopRandomFast(lines);
        LineList->Add(line);
        // The position is that of the line's cell at index 0, (0, 3) for row 3 or (3, 0) for
        // column 3. Both lists grow together, so equal indexes belong together.
        LineStartPositionList->Add(board->Index2Position(ForwardStep(!isRow) * line));
    }
    return TreeStatus::Success;
}

TreeStatus FindRandomTileSlot::OnUpdate() {
    const Vector2 center = SelfCenter ? WorldPointOf(this).XY() : Center.Value();
    List<Vector2Int> cells;
    if (const auto board = BoardOfGame(Game())) {
        for (const Ref<Tiles::TileSlot>& slot : *board) {
            if (IsInBox(slot->Position(), center, Range)) cells.Add(slot->Index());
        }
    }
    // Result keeps its earlier value on either of these exits.
    if (cells.IsEmpty()) return Until ? TreeStatus::Running : TreeStatus::Failure;
    Result = ListExtend::Random(cells);
    return TreeStatus::Success;
}

TreeStatus GetAroundTileSlots::OnUpdate() {
    if (!_slots) _slots = NewList<Vector2Int>();
    // An earlier Result may still be this same list, so clearing it here also empties what that
    // output shows, even if this run then fails.
    _slots->Clear();
    // An object outside any battle would throw here; it finds no slot.
    if (const auto board = BoardOfGame(Game())) {
        for (const Ref<Tiles::TileSlot>& slot : *board) {
            // The box is measured in cell indexes here, while FindRandomTileSlot measures it in
            // world positions.
            if (IsInBox(slot->Index(), CenterIndex.Value(), Range.Value())) _slots->Add(slot->Index());
        }
    }
    if (_slots->IsEmpty()) return TreeStatus::Failure;
    Result = _slots;
    return TreeStatus::Success;
}

}  // namespace App::GamePlay::Behaviors
