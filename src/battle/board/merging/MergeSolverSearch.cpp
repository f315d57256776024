// The solver's search for lines and squares of equal items.
#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/board/merging/MergeSolver.h"
#include "battle/board/terrain/TerrainListeners.h"
#include "battle/board/terrain/TileTerrain.h"
#include "battle/skills/SkillSet.h"

namespace App::GamePlay {

using Tiles::Module::IMerge;
using Tiles::Module::MergeExtension;

namespace {

// Fills _matches from a snapshot of the board. Prepare copies each cell's IMerge component into
// _mergeMap and clears the marks; the line and square searches then read those grids, and each
// match found marks its cells through MarkMatched. IsTileMatch turns down a cell already marked
// for the same match type, so the searches that run earlier have first claim on the cells.
constexpr int ShortestLine = 3;
constexpr int LongestLine = 8;
constexpr Vector2Int SquareCells[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

}  // namespace

// Squares give way to lines of four and more, and lines of three to squares.
void MergeSolver::FindMatches() {
    _matches.Clear();
    Prepare();
    FindLinearMatches(ShortestLine + 1, LongestLine);
    if (Game()->SkillSet()->GetGlobalFieldValue(SkillField::QuadMatches) > 0) FindQuadMatches();
    FindLinearMatches(ShortestLine, ShortestLine);
}

void MergeSolver::Prepare() {
    const Board& board = *Game()->Board();
    // The grids are made anew only when the board's size changes; otherwise the loop below resets
    // the old ones.
    if (board.Size() != Vector2Int(_widthCache, _heightCache)) {
        _widthCache = board.ColumnCount();
        _heightCache = board.RowCount();
        _mergeMap = MakeGrid<Ref<IMerge>>(board.Size());
        _matchedMark = MakeGrid<int>(board.Size());
        _matchCreationOccupied = New<BoolGrid>(board.Size());
    }
    for (const Ref<Tiles::TileSlot>& slot : board) {
        CellOf(_mergeMap, slot->Index()) = slot->GetComponent<IMerge>();
        // A mark left from the last search would keep its cell out of this one.
        CellOf(_matchedMark, slot->Index()) = 0;
        _matchCreationOccupied->SetItem(slot->Index(), false);
    }
}

void MergeSolver::FindLinearMatches(int matchLengthMin, int matchLengthMax) {
    for (int y = 0; y < _heightCache; ++y) {
        // A start must leave room for the shortest line: 7 columns and a minimum of 4 give the
        // starts 0 to 3.
        for (int x = 0; x <= _widthCache - matchLengthMin;) {
            x += MatchLineAt({x, y}, MatchType::Horizontal, matchLengthMin, matchLengthMax);
        }
    }
    for (int x = 0; x < _widthCache; ++x) {
        for (int y = 0; y <= _heightCache - matchLengthMin;) {
            y += MatchLineAt({x, y}, MatchType::Vertical, matchLengthMin, matchLengthMax);
        }
    }
}

int MergeSolver::MatchLineAt(Vector2Int start, MatchType type, int lengthMin, int lengthMax) {
    if (!CanStartMatch(start, type)) return 1;

    const Vector2Int direction = type == MatchType::Horizontal ? Vector2Int::Right : Vector2Int::Up;
    const Ref<IMerge>& origin = CellOf(_mergeMap, start);
    int length = 0;
    do {
        // The first turn takes the start cell, later turns only cells that IsTileMatch has passed,
        // so the index stays on the board.
        const Ref<IMerge>& face = CellOf(_mergeMap, start + direction * length++);
        lengthMin = Math::Max(lengthMin, face->MergeRequireMin());
        lengthMax = Math::Min(lengthMax, face->MergeRequireMax());
    } while (length < lengthMax && IsTileMatch(origin, start + direction * length, type));
    // A run that ended on a mismatch must reach the minimum: two equal items before a different
    // one fail a minimum of 3.
    if (length < lengthMax && length < lengthMin) return 1;

    const Ref<Match> match = _matchPool.Get();
    for (int i = 0; i < length; ++i) match->Add(start + direction * i);
    _matches.Add(match);
    // The step is at least 1, so the caller's loop moves on. When the length is returned, a line
    // of 4 from x = 1 resumes at x = 5.
    return match->MarkMatched(_mergeMap, _matchedMark, static_cast<int>(type)) ? 1 : length;
}

void MergeSolver::FindQuadMatches() {
    for (int x = 0; x < _widthCache - 1; ++x) {
        for (int y = 0; y < _heightCache - 1;) y += MatchQuadAt({x, y});
    }
}

int MergeSolver::MatchQuadAt(Vector2Int corner) {
    if (!CanStartMatch(corner, MatchType::Quad)) return 1;
    for (const Vector2Int cell : SquareCells) {
        if (!IsTileMatch(CellOf(_mergeMap, corner), corner + cell, MatchType::Quad)) return 1;
    }

    const Ref<Match> match = _matchPool.Get();
    for (const Vector2Int cell : SquareCells) match->Add(corner + cell);
    _matches.Add(match);
    return match->MarkMatched(_mergeMap, _matchedMark, static_cast<int>(MatchType::Quad)) ? 1 : 2;
}

bool MergeSolver::CanStartMatch(Vector2Int index, MatchType matchType) const {
    const Ref<IMerge>& face = CellOf(_mergeMap, index);
    return face && IsTileMatch(face, index, matchType);
}

bool MergeSolver::IsTileMatch(const Ref<IMerge>& origin, Vector2Int checkIndex, MatchType matchType) const {
    // The bounds check comes first because the terrain and map lookups need a valid index; callers
    // may thus probe past the edge.
    return Game()->Board()->CheckIndexValid(checkIndex) && !CheckMatchedMark(checkIndex, static_cast<int>(matchType)) &&
           !CheckMergeBlockTerrain(checkIndex) && MergeExtension::CheckMatch(origin, CellOf(_mergeMap, checkIndex));
}

bool MergeSolver::CheckMatchedMark(Vector2Int index, int mark) const {
    // Match types serve as bit masks here: only the bits of the asked type count, whatever else
    // the cell carries.
    return Game()->Board()->CheckIndexValid(index) && (CellOf(_matchedMark, index) & mark) != 0;
}

bool MergeSolver::CheckMergeBlockTerrain(Vector2Int index) const {
    const auto terrains = Game()->Board()->Item(index)->TerrainsOf<Tiles::Module::ITileItemMergeBlockModifier>();
    return terrains.Any([](const auto& terrain) { return terrain->MergeBlocked(); });
}

}  // namespace App::GamePlay
