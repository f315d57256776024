// One value for each cell of a board.
#pragma once

#include "foundation/Prelude.h"

namespace App::GamePlay {

/// Addressed [column][row].
template <class T>
using Grid = List<List<T>>;

template <class T>
Grid<T> MakeGrid(Vector2Int size) {
    return Grid<T>(size.x, List<T>(size.y));
}

template <class AnyGrid>
auto& CellOf(AnyGrid& grid, Vector2Int index) {
    return grid[index.x][index.y];
}

/// A grid of flags that its holders share: a cell one of them marks is marked for all, scripts among them.
class BoolGrid : public Object {
public:
    BoolGrid() = default;
    explicit BoolGrid(Vector2Int size) : _cells(MakeGrid<bool>(size)) {}

    int Width() const { return _cells.Count(); }
    int Height() const { return _cells.IsEmpty() ? 0 : _cells.First().Count(); }
    /// Throws for a cell off the grid.
    bool Item(Vector2Int index) const { return CellOf(_cells, index); }
    void SetItem(Vector2Int index, bool value) { CellOf(_cells, index) = value; }

private:
    Grid<bool> _cells;
};

}  // namespace App::GamePlay

namespace App::GamePlay::Tiles {

class IndexHelper {
public:
    /// The four side neighbours, whether on the board or not: x - 1, x + 1, y - 1, y + 1.
    static List<Vector2Int> GetCubicSurround(Vector2Int index) {
        return {index + Vector2Int::Left, index + Vector2Int::Right, index + Vector2Int::Down, index + Vector2Int::Up};
    }
};

}  // namespace App::GamePlay::Tiles
