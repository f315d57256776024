// One group of cells whose items merge.
#pragma once

#include "battle/board/TileCapabilities.h"
#include "startup/pools/ObjectPool.h"

namespace App::GamePlay {

/// Used as bits of the marks on matched cells.
enum class MatchType { Horizontal = 1, Vertical = 2, Cross = 3, Quad = 7 };

/// Pooled: valid only during the solve that found it.
class Match : public Object, public Pool::IReusable {
public:
    using MergeMap = Grid<Ref<Tiles::Module::IMerge>>;
    static constexpr Vector2Int InvalidIndex{-1, -1};

    /// Whether the cells are a square of two by two.
    static bool IsSquare(const List<Vector2Int>& indices);

    void Add(Vector2Int index) { _indices.Add(index); }
    const List<Vector2Int>& Indices() const { return _indices; }
    int Size() const { return _indices.Count(); }
    /// The integer mean of the cells.
    Vector2Int CenterTileTile() const;

    /// Marks the cells whose items are used up. True when an item can match again.
    bool MarkMatched(const MergeMap& mergeMap, Grid<int>& matchedMark, int type) const;
    /// The free cells in the order in which results land, or only `InvalidIndex`. Also reorders `Indices`.
    List<Vector2Int> IterateIndicesWithPriority(const Grid<bool>& occupiedMap);
    /// Negative when `a` lands first: nearest to the moved cell, or else to the centre, rows before columns.
    int PrioritySorter(Vector2Int a, Vector2Int b) const;

    void OnActive() override {}
    void OnRecycle() override;
    void Destroy() override;

    /// The cell of the group that the player's move touched, if any.
    Vector2Int MovedIndex = InvalidIndex;

private:
    List<Vector2Int> _indices;
    Vector2 _preciseCenter;
};

}  // namespace App::GamePlay
