// One group of cells whose items merge.
#pragma once

#include "base/Marks.h"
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
    class LandingOrder;
    /// The free cells in the order in which results land, or only `InvalidIndex`. The first step reorders
    /// `Indices`; each cell is tested when it is reached, so a cell marked between two steps is passed over.
    Ref<LandingOrder> IterateIndicesWithPriority(const Ref<BoolGrid>& occupiedMap);
    /// Negative when `a` lands first: nearest to the moved cell, or else to the centre, rows before columns.
    int PrioritySorter(Vector2Int a, Vector2Int b) const;

    void OnActive() override {}
    void OnRecycle() override;
    void Destroy() override;

    /// The cell of the group that the player's move touched, if any.
    Vector2Int MovedIndex = InvalidIndex;

private:
    void SortByPriority();

    List<Vector2Int> _indices;
    Vector2 _preciseCenter;
};

/// One walk of a match's landing order. Nothing is sorted before the first step.
class Match::LandingOrder : public Object {
public:
    LandingOrder(Ref<Match> match, Ref<BoolGrid> occupiedMap)
        : _match(std::move(match)), _occupiedMap(std::move(occupiedMap)) {}

    /// False once the walk is over.
    bool MoveNext();
    /// `InvalidIndex` before the first step and after the last.
    Vector2Int Current() const { return _current; }

    struct NOT_REFLECTED Iterator {
        LandingOrder* Walk;

        Vector2Int operator*() const { return Walk->Current(); }
        void operator++() {
            if (!Walk->MoveNext()) Walk = nullptr;
        }
        bool operator==(const Iterator& other) const { return Walk == other.Walk; }
    };
    /// Starts the walk; it can be walked once. Hold the walk in a variable: a temporary one is gone before the loop.
    Iterator begin() { return {MoveNext() ? this : nullptr}; }
    Iterator end() { return {nullptr}; }

private:
    Ref<Match> _match;
    Ref<BoolGrid> _occupiedMap;
    /// The next cell of the match to test; -1 before the first step.
    int _next = -1;
    bool _yielded = false;
    bool _ended = false;
    Vector2Int _current = InvalidIndex;
};

}  // namespace App::GamePlay
