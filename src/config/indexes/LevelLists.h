// The shape that the level, grade and star indexes share.
#pragma once

#include "foundation/Prelude.h"

namespace App::Config::Ref {

/// Rows grouped by owner and sorted by level. The row of level n is the n-th, so levels must run from 1 without gaps.
template <class Row>
using LevelLists = Map<int, List<Base::Ref<Row>>>;

/// Compares two rows by a level column, ascending. A missing row is equal to any other.
template <class Row>
class LevelSorter : public Object {
public:
    explicit LevelSorter(int Row::* level) : _level(level) {}

    /// Negative when `x` comes first, positive when `y` does, 0 when either may.
    int Compare(const Base::Ref<Row>& x, const Base::Ref<Row>& y) const {
        if (!x || !y) return 0;
        const int a = (*x).*_level, b = (*y).*_level;
        return a < b ? -1 : (a > b ? 1 : 0);
    }

private:
    int Row::* _level;
};

template <class Row>
LevelLists<Row> GroupByLevel(const Map<int, Base::Ref<Row>>& rows, int Row::* owner, const LevelSorter<Row>& sorter) {
    LevelLists<Row> lists;
    for (const auto& [id, row] : rows) lists.GetOrAdd((*row).*owner).Add(row);
    for (auto& [id, list] : lists) {
        list.Sort([&](const Base::Ref<Row>& x, const Base::Ref<Row>& y) { return sorter.Compare(x, y) < 0; });
    }
    return lists;
}

}  // namespace App::Config::Ref
