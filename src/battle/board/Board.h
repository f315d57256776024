// The playing field of the merge phase: a grid of slots.
#pragma once

#include "base/Marks.h"
#include "battle/board/Grid.h"
#include "battle/board/TileSlot.h"

namespace App::GamePlay {

class BoardGuardian;
class Game;
namespace Tween {
class ItemsMoveAsyncJob;
}
namespace Tiles::Module {
class TerrainSystem;
}

/// An index is (column, row). Items settle toward row 0 and enter at the last row, which keeps its place in the world.
/// `for (const Ref<TileSlot>& slot : *board)` goes row by row.
class Board : public Object {
public:
    using SlotGrid = Grid<Ref<Tiles::TileSlot>>;

    class Enumerator : public Object {
    public:
        explicit Enumerator(Ref<Board> board) : _board(std::move(board)) {}
        bool MoveNext();
        void Reset();
        /// Empty before the first step and after the last.
        Ref<Tiles::TileSlot> Current() const { return _current; }

    private:
        Ref<Board> _board;
        Vector2Int _index;
        Ref<Tiles::TileSlot> _current;
    };

    struct NOT_REFLECTED Iterator {
        const Board* Owner;
        int Position;

        Ref<Tiles::TileSlot> operator*() const {
            return Owner->Item(Position % Owner->_columnCount, Position / Owner->_columnCount);
        }
        void operator++() { ++Position; }
        bool operator==(const Iterator& other) const { return Position == other.Position; }
    };

    explicit Board(const Ref<GamePlay::Game>& game);

    /// Throws when the board has its slots already.
    void SetSlots(SlotGrid slots);
    void InitSlots();
    /// Rebuilds what the saved level leaves out.
    void Restore();
    /// Creates the views of the slots and of the items that stand in them.
    void LoadBoard();
    void Update(float deltaTime);
    void CheckTerrain(bool fromRestore);

    /// Adds a last row. The caller runs the job, which carries the items to their cells' new places.
    Ref<Tween::ItemsMoveAsyncJob> AddRow();
    /// Loads the item and puts it into the vacant slot at `position`.
    void AddItem(const Ref<Tiles::TileItem>& item, Vector2Int position, bool autoShow);

    /// In the world. The index may lie outside the grid.
    Vector2 Index2Position(Vector2Int index) const;
    Vector2 Index2Position(float x, float y) const;
    Vector2 CenterPosition() const;
    /// The nearest index, which may lie outside the grid.
    Vector2Int Position2Index(Vector3 worldPosition) const;
    /// Writes `index` also when the answer is no.
    bool IsPositionOnBoard(Vector3 worldPosition, Vector2Int& index) const;
    bool CheckIndexValid(Vector2Int index) const;

    /// Throws for an index outside the grid.
    Ref<Tiles::TileSlot> Item(int x, int y) const { return _slots[x][y]; }
    Ref<Tiles::TileSlot> Item(Vector2Int index) const { return CellOf(_slots, index); }

    int RowCount() const { return _rowCount; }
    int ColumnCount() const { return _columnCount; }
    Vector2Int Size() const { return {_columnCount, _rowCount}; }
    Vector2 TileSize() const { return {1, 1}; }
    Ref<GamePlay::Game> Game() const { return _game.Lock(); }
    const Ref<Tiles::Module::TerrainSystem>& TerrainSystem() const { return _terrainSystem; }
    const Ref<GamePlay::BoardGuardian>& BoardGuardian() const { return _boardGuardian; }

    Ref<Enumerator> GetEnumerator() { return New<Enumerator>(this); }
    NOT_REFLECTED Iterator begin() const { return {this, 0}; }
    NOT_REFLECTED Iterator end() const { return {this, _columnCount * _rowCount}; }

private:
    void RefreshCorners(bool checkPrevious);

    Weak<GamePlay::Game> _game;
    SAVED ENCODED_BY(TileSlotJsonConverter) SlotGrid _slots;
    int _rowCount = 0;
    int _columnCount = 0;
    /// The fractional index that lies at the origin of the battle's root.
    Vector2 _centerIndex;
    SAVED Ref<Tiles::Module::TerrainSystem> _terrainSystem;
    SAVED Ref<GamePlay::BoardGuardian> _boardGuardian;
};

}  // namespace App::GamePlay
