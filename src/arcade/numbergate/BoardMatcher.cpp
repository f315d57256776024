/*
 * Finds straight lines of equal, settled tiles on the board and merges them. Each check clears the
 * marks, collects the lines in two passes, longer ones first, and then processes them from the
 * largest to the smallest. Two lists travel through that processing: cells that have risen and
 * cells that have gone, so that crossing lines neither raise a tile twice nor use one that is
 * spent. The cell of the player's last move steers which tiles rise.
 */
#include "arcade/numbergate/BoardMatcher.h"

#include "arcade/numbergate/Support.h"
#include "arcade/numbergate/TileBoard.h"
#include "arcade/numbergate/TileHero.h"

namespace App::Arcade::NumberGate {

namespace {

constexpr int ShortestLine = 3;
constexpr int LongestLine = std::max(Board::Width, Board::Height);
constexpr int FreedCells = 2;
constexpr float EffectSeconds = 3;

}  // namespace

List<Vector2Int> BoardMatcher::Match::IterateIndicesWithPriority() const {
    const auto point = [](Vector2Int cell) { return Vector2(cell.x, cell.y); };
    // Indices are in order along the line, so first and last are its ends. A line of four has its
    // middle between two cells, which is why this works in floats.
    const Vector2 middle = (point(Indices.First()) + point(Indices.Last())) / 2;
    const Vector2 centre = PriorityIndex.x >= 0 ? point(PriorityIndex) : middle;
    List<Vector2Int> cells = Indices;
    // Within a straight line one of the first two keys is equal for all cells, so the other
    // decides, and the distance to the middle breaks ties. For x from 0 to 3 with the priority at
    // 1, cells 0 and 2 are both one away; 2 is nearer to the middle at 1.5, so the order is 1, 2,
    // 0, 3.
    cells.SortBy([&](Vector2Int cell) {
        return std::tuple(std::abs(cell.y - centre.y), std::abs(cell.x - centre.x),
                          (point(cell) - middle).SqrMagnitude());
    });
    return cells;
}

BoardMatcher::BoardMatcher(Board& board)
    : _board(&board), _matchedMark(Board::Width * Board::Height), _matchEffect(Detail::LoadTemplate(MatchEffPath)) {}

int& BoardMatcher::MarkOf(Vector2Int cell) {
    // Columns lie one after another. There is no range check, so the cell must be on the board.
    return _matchedMark[cell.x * Board::Height + cell.y];
}

void BoardMatcher::CheckMatches() {
    std::ranges::fill(_matchedMark, 0);
    FindLinearMatches(ShortestLine + 1, LongestLine);
    FindLinearMatches(ShortestLine, ShortestLine);
    if (_matches.IsEmpty()) return;

    // Larger lines go first and so have first claim on a tile that two lines share.
    _matches.SortBy([](const Match& match) { return -match.Size(); });
    List<Vector2Int> globalOccupied;
    List<Vector2Int> consumedIndices;
    // The member list is emptied before the first line is processed, so the next check starts
    // without old matches.
    for (const Match& match : std::exchange(_matches, {})) ProcessMatch(match, globalOccupied, consumedIndices);
    _priorityCenter.reset();
}

void BoardMatcher::FindLinearMatches(int minLength, int maxLength) {
    for (int y = 0; y < Board::Height; ++y) {
        // The last start is the one from which the shortest allowed line still fits.
        for (int x = 0; x <= Board::Width - minLength; ++x)
            FindMatchFrom({x, y}, MatchType::Horizontal, minLength, maxLength);
    }
    for (int x = 0; x < Board::Width; ++x) {
        for (int y = 0; y <= Board::Height - minLength; ++y)
            FindMatchFrom({x, y}, MatchType::Vertical, minLength, maxLength);
    }
}

void BoardMatcher::FindMatchFrom(Vector2Int start, MatchType direction, int minLength, int maxLength) {
    const Board& board = *_board;
    const int flag = static_cast<int>(direction);
    const Vector2Int step = direction == MatchType::Horizontal ? Vector2Int{1, 0} : Vector2Int{0, 1};
    const auto first = board.GetTile(start.x, start.y);
    // The tile test has to come first. It keeps `MarkOf` from being asked about a cell without a
    // tile, and as the first cell tested is the start itself, `first` is not read when it is
    // empty. The mark is checked for this direction only, so a tile can belong to a row and a
    // column at once.
    const auto joins = [&](Vector2Int cell) {
        const auto tile = board.GetTile(cell.x, cell.y);
        return tile && !(MarkOf(cell) & flag) && tile->IsStable() && tile->CanMatch() &&
               tile->HeroIndex() == first->HeroIndex() && tile->Grade() == first->Grade();
    };
    int length = 0;
    while (length < maxLength && joins(start + step * length)) ++length;
    if (length < minLength) return;

    Match match;
    for (int i = 0; i < length; ++i) {
        const Vector2Int cell = start + step * i;
        match.Indices.Add(cell);
        // Without the mark, a row of five would be found again as a row of four from its second
        // cell.
        MarkOf(cell) |= flag;
        if (_priorityCenter == cell) match.PriorityIndex = cell;
    }
    _matches.Add(std::move(match));
}

void BoardMatcher::ProcessMatch(const Match& match, List<Vector2Int>& globalOccupied,
                                List<Vector2Int>& consumedIndices) const {
    const Board& board = *_board;
    const auto isLeft = [&](Vector2Int cell) {
        return board.GetTile(cell.x, cell.y) && !consumedIndices.Contains(cell);
    };
    // A larger line may have used up a shared tile. A line of three that lost one has two left and
    // is dropped.
    if (match.Indices.CountIf(isLeft) < ShortestLine) return;

    // Three tiles give one upgrade, four give two and five give three. The full length counts,
    // even if some cells are already gone.
    const int upgrades = std::max(match.Size() - FreedCells, 1);
    int upgraded = 0;
    for (const Vector2Int cell : match.IterateIndicesWithPriority()) {
        // A tile that rose in a crossing line is passed over without using up an upgrade, so the
        // next cell in the order rises instead.
        if (upgraded >= upgrades || globalOccupied.Contains(cell) || !isLeft(cell)) continue;
        const auto tile = board.GetTile(cell.x, cell.y);
        tile->UpgradeAnimated();
        globalOccupied.Add(cell);
        PlayMatchEffect(*tile);
        ++upgraded;
    }
    // Runs after the upgrades because it removes whatever was not raised. Tiles raised by another
    // line are spared as well.
    for (const Vector2Int cell : match.Indices) {
        if (globalOccupied.Contains(cell) || !isLeft(cell)) continue;
        const auto tile = board.GetTile(cell.x, cell.y);
        // Comes before the destruction because the effect takes its position from the tile's view.
        PlayMatchEffect(*tile);
        tile->DestroyAnimated();
        consumedIndices.Add(cell);
    }
    Detail::PlaySound(Format("Eliminate_{0}", std::clamp(match.Size(), ShortestLine, LongestLine)));
}

void BoardMatcher::PlayMatchEffect(const TileHero& tile) const {
    if (!_matchEffect) return;
    Detail::PlayEffect(_matchEffect, _board->BoardRoot(), tile.View()->Position(), EffectSeconds);
}

}  // namespace App::Arcade::NumberGate
