// One group of cells whose items merge.
#include "battle/board/merging/Match.h"

namespace App::GamePlay {

namespace {

int Compare(float a, float b) {
    return a < b ? -1 : a > b ? 1 : 0;
}

Vector2Int Sum(const List<Vector2Int>& indices) {
    Vector2Int sum;
    for (const Vector2Int index : indices) sum += index;
    return sum;
}

}  // namespace

// Compares the corners of the bounding box. Cells (2,3), (3,3), (2,4) and (3,4) span (1,1) and
// pass; a line of four spans (3,0) and fails. The cells must be distinct, as only then do four of
// them fill the box.
bool Match::IsSquare(const List<Vector2Int>& indices) {
    if (indices.Count() != 4) return false;
    Vector2Int low = indices.First();
    Vector2Int high = low;
    for (const Vector2Int index : indices) {
        low = {Math::Min(low.x, index.x), Math::Min(low.y, index.y)};
        high = {Math::Max(high.x, index.x), Math::Max(high.y, index.y)};
    }
    return high - low == Vector2Int::One;
}

// The division drops the fraction: columns 2 to 5 sum to 14, and 14 / 4 gives 3. An empty match
// returns early, before it would divide by zero.
Vector2Int Match::CenterTileTile() const {
    if (_indices.IsEmpty()) return Vector2Int::Zero;
    const Vector2Int sum = Sum(_indices);
    return {sum.x / Size(), sum.y / Size()};
}

bool Match::MarkMatched(const MergeMap& mergeMap, Grid<int>& matchedMark, int type) const {
    bool canRepeat = false;
    for (const Vector2Int index : _indices) {
        const auto& face = CellOf(mergeMap, index);
        if (!face) continue;
        if (face->CanRepeatMerge()) {
            canRepeat = true;
        } else {
            // Bits are combined, so a cell marked Horizontal (1) and then Vertical (2) holds 3,
            // the value of Cross.
            CellOf(matchedMark, index) |= type;
        }
    }
    return canRepeat;
}

Ref<Match::LandingOrder> Match::IterateIndicesWithPriority(const Ref<BoolGrid>& occupiedMap) {
    return New<LandingOrder>(this, occupiedMap);
}

void Match::SortByPriority() {
    // The comparison reads this centre, so it has to be set before the sort. It keeps the fraction
    // that CenterTileTile drops.
    _preciseCenter = Vector2(Sum(_indices)) / static_cast<float>(Size());
    _indices.Sort([this](Vector2Int a, Vector2Int b) { return PrioritySorter(a, b) < 0; });
}

bool Match::LandingOrder::MoveNext() {
    if (_next < 0) {
        // The sort waits for this first step, so MovedIndex must be set before the walk starts; a
        // later change has no effect on its order.
        _match->SortByPriority();
        _next = 0;
    }
    const List<Vector2Int>& indices = _match->Indices();
    while (_next < indices.Count()) {
        const Vector2Int index = indices[_next++];
        if (_occupiedMap->Item(index)) continue;
        _yielded = true;
        _current = index;
        return true;
    }
    _current = InvalidIndex;
    // With every cell taken, the walk gives `InvalidIndex` once.
    const bool allTaken = !_yielded && !_ended;
    _ended = true;
    return allTaken;
}

// Row distance decides before column distance. From a moved cell (3,2), the cell (5,2) lands
// before (3,3), although it is farther away.
int Match::PrioritySorter(Vector2Int a, Vector2Int b) const {
    const bool moved = MovedIndex != InvalidIndex;
    const Vector2 center = moved ? Vector2(MovedIndex) : _preciseCenter;
    const Vector2 toA = Vector2(a) - center;
    const Vector2 toB = Vector2(b) - center;
    if (const int byRow = Compare(Math::Abs(toA.y), Math::Abs(toB.y))) return byRow;
    if (const int byColumn = Compare(Math::Abs(toA.x), Math::Abs(toB.x))) return byColumn;
    if (!moved) return 0;
    // Breaks ties between cells on opposite sides of the moved one. In a row of columns 2 to 5
    // with column 3 moved, columns 2 and 4 tie, and 4 wins as the nearer to the centre at 3.5.
    return Compare((Vector2(a) - _preciseCenter).SqrMagnitude(), (Vector2(b) - _preciseCenter).SqrMagnitude());
}

void Match::OnRecycle() {
    _indices.Clear();
    // Without this, the next user of the pooled match would inherit a moved cell from an old one.
    MovedIndex = InvalidIndex;
}

void Match::Destroy() {
    _indices.Clear();
}

}  // namespace App::GamePlay
